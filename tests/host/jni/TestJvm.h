// The one JVM of a JNI test process (a JVM cannot be created again once
// destroyed), with the host classes of this build on its class path and
// -Xcheck:jni on, and what it printed.
#pragma once

#include <jni.h>

#include <string>

namespace pf {

class TestJvm {
  public:
    // Null when JNI_CreateJavaVM failed.
    static JavaVM* Get();
    // What the JVM printed since the last call, -Xcheck:jni's warnings about
    // misuse of JNI included.
    static std::string TakeOutput();
    // The class path: the compiled stand-in, the real host classes, the probes.
    static std::string ClassPath();
};

}  // namespace pf
