/*
 * Carries game calls to a static Java method and host messages back through a registered native
 * method. The constructor resolves the class and methods once and then makes the channel the live
 * one; CallStatic uses those references, and DeliverFromHost queues into whichever channel is
 * live. Failures are logged and the call or message is dropped, with no error returned to the
 * caller.
 */
#include "platform/host/jni/JniHostChannel.h"

#include <algorithm>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/host/jni/JniBridgeNames.h"
#include "platform/host/jni/JniText.h"
#include "platform/host/jni/JniThread.h"

namespace pf {
namespace {

// Guards live, which the constructor, the destructor and host threads all touch.
std::mutex liveMutex;
JniHostChannel* live = nullptr;  // the channel that receives host messages

// The host's way in; any thread. Queues only, the main thread handles it.
void JNICALL DeliverFromHost(JNIEnv* env, jclass, jstring json) {
    std::optional<std::string> text = JniText::FromJava(env, json);
    if (!text) {
        Log::Error("JniHostChannel: the host delivered a null message; ignored");
        return;
    }
    // Held until Post has returned, so the destructor cannot get past clearing live while a
    // message is being queued.
    std::lock_guard lock(liveMutex);
    if (live == nullptr) {
        Log::Error("JniHostChannel: a host message arrived while no channel is open; dropped");
        return;
    }
    live->Post(std::move(*text));
}

std::string SlashName(std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

}  // namespace

JniHostChannel::JniHostChannel(JavaVM* vm, const std::string& className)
    : vm_(vm), className_(className) {
    JNIEnv* env = vm_ ? Env() : nullptr;
    if (env == nullptr) {
        Log::Error("JniHostChannel: no JVM to reach " + className_ +
                   "; host calls will be dropped");
        return;
    }
    if (!Resolve(env)) return;
    // Reached only after a full Resolve. The newest channel takes over from an earlier one.
    std::lock_guard lock(liveMutex);
    live = this;
}

JniHostChannel::~JniHostChannel() {
    {
        std::lock_guard lock(liveMutex);
        // A newer channel may have taken over already; it must stay live.
        if (live == this) live = nullptr;
    }
    // The native method stays registered: a newer channel may be using it.
    JNIEnv* env = vm_ ? Env() : nullptr;
    if (env == nullptr) return;
    if (bridge_) env->DeleteGlobalRef(bridge_);
    if (stringClass_) env->DeleteGlobalRef(stringClass_);
}

JNIEnv* JniHostChannel::Env() const {
    return JniThread::Env(vm_);
}

bool JniHostChannel::Resolve(JNIEnv* env) {
    // FindClass wants slashes: com.gemgrid.host.HostBridge becomes com/gemgrid/host/HostBridge.
    jclass local = env->FindClass(SlashName(className_).c_str());
    if (local == nullptr) {
        Log::Error("JniHostChannel: host bridge class " + className_ + " not found (" +
                   JniText::TakeException(env) + "); host calls will be dropped");
        return false;
    }
    // Local references are bound to one thread and native frame, so a global one is kept for later
    // calls. It also keeps the class loaded, on which the method ID depends.
    bridge_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    jclass text = env->FindClass("java/lang/String");
    stringClass_ = static_cast<jclass>(env->NewGlobalRef(text));
    env->DeleteLocalRef(text);
    jmethodID call = env->GetStaticMethodID(bridge_, JniBridgeNames::kGameMethod,
                                            JniBridgeNames::kGameSignature);
    if (call == nullptr) {
        Log::Error("JniHostChannel: " + className_ +
                   " needs 'static void OnMsgByGame(int, String, String[])' (" +
                   JniText::TakeException(env) + "); host calls will be dropped");
        return false;
    }
    JNINativeMethod entry{const_cast<char*>(JniBridgeNames::kNativeMethod),
                          const_cast<char*>(JniBridgeNames::kNativeSignature),
                          reinterpret_cast<void*>(&DeliverFromHost)};
    if (env->RegisterNatives(bridge_, &entry, 1) != JNI_OK) {
        Log::Error("JniHostChannel: " + className_ +
                   " needs 'static native void OnMsgByNative(String)' (" +
                   JniText::TakeException(env) + "); host calls will be dropped");
        return false;
    }
    // Stored last, so a failed lookup or registration never gets as far as setting it.
    onMsgByGame_ = call;
    return true;
}

jobjectArray JniHostChannel::MakeArgs(JNIEnv* env, const Args& args) const {
    jobjectArray array = env->NewObjectArray(jsize(args.size()), stringClass_, nullptr);
    if (array == nullptr) return nullptr;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!args[i]) continue;  // stays null
        jstring element = JniText::ToJava(env, *args[i]);
        // The array is given up as a whole; the caller's local frame releases it and its elements.
        if (element == nullptr) return nullptr;
        env->SetObjectArrayElement(array, jsize(i), element);
        env->DeleteLocalRef(element);
    }
    return array;
}

void JniHostChannel::CallStatic(int sequence, const std::string& method, const Args& args) {
    std::string call = "call " + std::to_string(sequence) + " \"" + method + "\"";
    JNIEnv* env = IsReady() ? Env() : nullptr;
    if (env == nullptr) {
        Log::Error("JniHostChannel: host bridge class " + className_ + " is not available; " +
                   call + " dropped");
        return;
    }
    // The frame bounds the local references of one call, which would otherwise pile up on a native
    // thread that never returns to Java. MakeArgs deletes each element as it goes, so a long
    // argument list does not need a larger frame.
    if (env->PushLocalFrame(8) != JNI_OK) {
        Log::Error("JniHostChannel: out of JVM memory; " + call + " dropped (" +
                   JniText::TakeException(env) + ")");
        return;
    }
    jstring name = JniText::ToJava(env, method);
    jobjectArray array = name ? MakeArgs(env, args) : nullptr;
    if (array != nullptr)
        env->CallStaticVoidMethod(bridge_, onMsgByGame_, jint(sequence), name, array);
    // Runs even when the name or array could not be made, so those failures and an exception from
    // the host all reach the one message below.
    std::string thrown = JniText::TakeException(env);
    env->PopLocalFrame(nullptr);
    if (!thrown.empty()) Log::Error("JniHostChannel: " + call + " failed in the host: " + thrown);
}

}  // namespace pf
