/*
 * Converts strings between UTF-8 and Java's UTF-16 by way of a std::u16string, and turns a pending
 * Java exception into plain text, reading its description through FromJava.
 */
#include "platform/host/jni/JniText.h"

#include "platform/host/Utf16.h"

namespace pf {

jstring JniText::ToJava(JNIEnv* env, const std::string& utf8) {
    std::u16string utf16 = Utf16::FromUtf8(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), jsize(utf16.size()));
}

std::optional<std::string> JniText::FromJava(JNIEnv* env, jstring text) {
    if (text == nullptr) return std::nullopt;
    jsize length = env->GetStringLength(text);
    std::u16string utf16(size_t(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    return Utf16::ToUtf8(utf16);
}

std::string JniText::TakeException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (thrown == nullptr) return {};
    // Most JNI calls are forbidden while an exception is pending, so it is cleared before the
    // lookups below; the local reference in thrown still holds the object.
    env->ExceptionClear();
    std::string text = "a Java exception";
    jclass type = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    if (toString != nullptr) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (env->ExceptionCheck()) {
            // toString can throw as well. That second exception is dropped, and the generic text
            // stays, as it does when toString returns null.
            env->ExceptionClear();
        } else if (auto utf8 = FromJava(env, described)) {
            text = *utf8;
        }
        env->DeleteLocalRef(described);
    } else {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(thrown);
    return text;
}

}  // namespace pf
