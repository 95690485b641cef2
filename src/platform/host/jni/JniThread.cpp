#include "platform/host/jni/JniThread.h"

namespace pf {
namespace {

// Lives as long as its thread; its destructor runs when the thread ends.
class Attachment {
  public:
    ~Attachment() {
        // The JVM may be gone already, or somebody detached the thread:
        // GetEnv then says so and there is nothing to undo.
        JNIEnv* env = nullptr;
        if (vm_ && vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
            vm_->DetachCurrentThread();
        }
    }

    void Attached(JavaVM* vm) { vm_ = vm; }

  private:
    JavaVM* vm_ = nullptr;
};

thread_local Attachment attachment;

}  // namespace

JNIEnv* JniThread::Env(JavaVM* vm) {
    JNIEnv* env = nullptr;
    jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    if (got != JNI_EDETACHED) return nullptr;
#ifdef __ANDROID__
    jint attached = vm->AttachCurrentThread(&env, nullptr);
#else
    jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    if (attached != JNI_OK) return nullptr;
    attachment.Attached(vm);
    return env;
}

}  // namespace pf
