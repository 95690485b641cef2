// Strings across JNI, as real UTF-8 on our side and UTF-16 on Java's.
#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace pf {

class JniText {
  public:
    // A new local reference; null when the JVM is out of memory.
    static jstring ToJava(JNIEnv* env, const std::string& utf8);
    // None for a null reference.
    static std::optional<std::string> FromJava(JNIEnv* env, jstring text);
    // The pending exception's toString(), cleared; empty when none is pending.
    static std::string TakeException(JNIEnv* env);
};

}  // namespace pf
