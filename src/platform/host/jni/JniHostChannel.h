// The host channel of an Android build. Outgoing calls go to the static
// OnMsgByGame(int sequence, String method, String[] args) of the host bridge
// class; the host delivers its messages, from any thread, through the static
// native method OnMsgByNative(String json) that this channel registers on the
// same class, and they wait in the incoming queue for the main thread.
//
// The class is resolved once, by its fully qualified name: on Android
// JniBridgeNames::kAndroidClass, beside the method names. Construct the channel on a thread whose
// class loader sees the app's classes: on Android the thread that ran JNI_OnLoad or any thread that
// came from Java. At most one channel receives messages at a time: the newest one built.
#pragma once

#include <jni.h>

#include <string>

#include "platform/host/HostChannel.h"

namespace pf {

class JniHostChannel : public HostChannel {
  public:
    // className with dots or slashes: "com.gemgrid.host.HostBridge".
    JniHostChannel(JavaVM* vm, const std::string& className);
    ~JniHostChannel() override;

    // False when the class or one of its two methods was not found; calls are
    // then dropped with an error line.
    bool IsReady() const { return onMsgByGame_ != nullptr; }

    void CallStatic(int sequence, const std::string& method, const Args& args) override;

  private:
    // The calling thread's environment, attaching it when it is new to the
    // JVM until the thread ends (JniThread).
    JNIEnv* Env() const;
    bool Resolve(JNIEnv* env);
    jobjectArray MakeArgs(JNIEnv* env, const Args& args) const;

    JavaVM* vm_;
    std::string className_;
    jclass bridge_ = nullptr;
    jclass stringClass_ = nullptr;
    jmethodID onMsgByGame_ = nullptr;
};

}  // namespace pf
