// The calling thread's JNI environment. A native thread that is new to the
// JVM is attached here and detached again when the thread ends: an attached
// thread that exits without detaching keeps DestroyJavaVM waiting for it
// forever, and Android aborts the app when such a thread exits.
#pragma once

#include <jni.h>

namespace pf {

class JniThread {
  public:
    // Null when the thread cannot be attached.
    static JNIEnv* Env(JavaVM* vm);
};

}  // namespace pf
