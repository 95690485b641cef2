// The JNI host channel against a real JVM and a Java stand-in of the host
// bridge class (HostBridge.java): calls with their numbers, methods and
// argument arrays with nulls, and messages coming back from Java threads.
#include <gtest/gtest.h>

#ifndef GEMGRID_HAVE_JNI

TEST(JniHostChannelTest, NeedsAJdk) {
    GTEST_SKIP() << "no JDK for the target was found when this build was configured, so the "
                    "JNI host channel is not built; install Debian's default JDK (scripts/setup "
                    "installs default-jdk-headless) and configure again (ARM builds under "
                    "qemu-user have none)";
}

#else

#include <jni.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TestJvm.h"

#include "game/bridge/VeltraBridge.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/host/HostCall.h"
#include "platform/host/jni/JniHostChannel.h"
#include "platform/host/jni/JniText.h"

namespace pf {
namespace {

// The channel takes the name with dots, while the probe's FindClass needs slashes. Both must name
// the same class, or the probe would read records that the channel never wrote.
constexpr const char* kBridgeClass = "gemgrid.hosttest.HostBridge";

JavaVM* Jvm() {
    return TestJvm::Get();
}

// Reads and steers the stand-in's static state.
class HostBridgeProbe {
  public:
    // The class is held by a global reference for the probe's lifetime, because a local one is
    // tied to the current native frame and thread.
    explicit HostBridgeProbe(JNIEnv* env) : env_(env) {
        jclass local = env_->FindClass("gemgrid/hosttest/HostBridge");
        type_ = static_cast<jclass>(env_->NewGlobalRef(local));
        env_->DeleteLocalRef(local);
    }
    ~HostBridgeProbe() { env_->DeleteGlobalRef(type_); }

    void Clear() {
        env_->CallStaticVoidMethod(type_, Method("clear", "()V"));
        Check();
    }
    void Answer(const std::string& method, const std::string& json) {
        CallWithStrings("answer", "(Ljava/lang/String;Ljava/lang/String;)V", method, json);
    }
    // Sends threads * times messages in all. The tests look at the result right after this
    // returns, so the Java side must have finished its threads by then.
    void SendFromThreads(int threads, int times, const std::string& json) {
        jstring text = JniText::ToJava(env_, json);
        env_->CallStaticVoidMethod(type_, Method("sendFromThreads", "(IILjava/lang/String;)V"),
                                   threads, times, text);
        Check();
        env_->DeleteLocalRef(text);
    }
    // Copies the records in call order and leaves them in place, so that a test can still ask for
    // details of call i afterwards.
    std::vector<HostCall> Calls() {
        std::vector<HostCall> calls;
        int count = env_->CallStaticIntMethod(type_, Method("count", "()I"));
        Check();
        for (int i = 0; i < count; ++i) calls.push_back(CallAt(i));
        return calls;
    }
    // The length in UTF-16 units of argument k of call i, as Java sees it.
    int JavaLength(int i, int k) {
        // GetStringLength needs a real string, so i and k must name an argument that was not sent
        // as null.
        auto args = Args(i);
        auto element = static_cast<jstring>(env_->GetObjectArrayElement(args, k));
        int length = env_->GetStringLength(element);
        env_->DeleteLocalRef(element);
        env_->DeleteLocalRef(args);
        return length;
    }
    // Whether the thread that made the last call is still alive to Java: an
    // attached native thread stays so until it is detached.
    bool LastCallerAlive() {
        jboolean alive = env_->CallStaticBooleanMethod(type_, Method("lastCallerAlive", "()Z"));
        Check();
        return alive;
    }
    // Tells a null array from an empty one, which Calls() cannot do, because CallAt turns both
    // into an empty argument list.
    bool ArgsMissing(int i) {
        jobjectArray args = Args(i);
        env_->DeleteLocalRef(args);
        return args == nullptr;
    }

  private:
    // The stand-in never throws here; a Java exception is a broken test.
    void Check() {
        if (!env_->ExceptionCheck()) return;
        env_->ExceptionDescribe();
        env_->ExceptionClear();
        ADD_FAILURE() << "the Java stand-in threw";
    }
    jmethodID Method(const char* name, const char* signature) {
        return env_->GetStaticMethodID(type_, name, signature);
    }
    void CallWithStrings(const char* name, const char* sig, const std::string& a,
                         const std::string& b) {
        jstring ja = JniText::ToJava(env_, a);
        jstring jb = JniText::ToJava(env_, b);
        env_->CallStaticVoidMethod(type_, Method(name, sig), ja, jb);
        Check();
        env_->DeleteLocalRef(ja);
        env_->DeleteLocalRef(jb);
    }
    // Returns a new local reference, or null, and the caller has to delete it.
    jobjectArray Args(int i) {
        auto args = static_cast<jobjectArray>(
            env_->CallStaticObjectMethod(type_, Method("argsAt", "(I)[Ljava/lang/String;"), i));
        Check();
        return args;
    }
    // Rebuilds a call in the form in which it was sent, so that whole lists can be compared with
    // ==. A null element becomes nullopt and stays distinct from "", and a null method name
    // becomes the visible text "<null>".
    HostCall CallAt(int i) {
        HostCall call;
        call.sequence = env_->CallStaticIntMethod(type_, Method("sequenceAt", "(I)I"), i);
        Check();
        auto method = static_cast<jstring>(
            env_->CallStaticObjectMethod(type_, Method("methodAt", "(I)Ljava/lang/String;"), i));
        Check();
        call.method = JniText::FromJava(env_, method).value_or("<null>");
        env_->DeleteLocalRef(method);
        jobjectArray args = Args(i);
        // GetArrayLength must not be given null, so a missing array counts as length 0.
        jsize length = args ? env_->GetArrayLength(args) : 0;
        for (jsize k = 0; k < length; ++k) {
            auto element = static_cast<jstring>(env_->GetObjectArrayElement(args, k));
            call.args.push_back(JniText::FromJava(env_, element));
            // Released on each pass, because this native thread does not return to Java, which
            // would otherwise free the references, and they would pile up with the number of
            // arguments.
            env_->DeleteLocalRef(element);
        }
        env_->DeleteLocalRef(args);
        return call;
    }

    JNIEnv* env_;
    jclass type_ = nullptr;
};

class JniHostChannelTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(Jvm(), nullptr) << "JNI_CreateJavaVM failed with class path "
                                  << TestJvm::ClassPath();
        ASSERT_EQ(Jvm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8), JNI_OK);
        probe = std::make_unique<HostBridgeProbe>(env);
        probe->Clear();
        channel = std::make_shared<JniHostChannel>(Jvm(), kBridgeClass);
        ASSERT_TRUE(channel->IsReady());
    }
    void TearDown() override {
        // Drops the process-wide reference that a test may have set, so the channel closes with
        // the fixture and cannot receive the next test's messages.
        HostChannel::SetCurrent(nullptr);
        std::string printed = TestJvm::TakeOutput();
        EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
    }

    LogCapture log;
    JNIEnv* env = nullptr;
    std::unique_ptr<HostBridgeProbe> probe;
    std::shared_ptr<JniHostChannel> channel;
};

TEST_F(JniHostChannelTest, CallsReachTheHostWithTheirNumbersMethodsAndNullArguments) {
    // This is 13 bytes in UTF-8 but 9 units in Java. JNI's own modified UTF-8 would write the
    // emoji as two three-byte surrogates instead of these four bytes, so a conversion built on it
    // would not give the same text back.
    const std::string emoji = "\xF0\x9F\x98\x80 ready\xEF\xBC\x8C";
    // The last call has a negative number and puts a null and an empty string in one array, so a
    // mix-up of the two shows in the comparison.
    std::vector<HostCall> sent = {{1, "AppLogo", {}},
                                  {2, "AppAnaly", {"GameOverPlay", std::nullopt}},
                                  {3, "AppToast", {"金币不足", "0"}},
                                  {-7, "AppAnaly", {std::nullopt, emoji, ""}}};
    for (const HostCall& call : sent) channel->CallStatic(call.sequence, call.method, call.args);
    EXPECT_EQ(probe->Calls(), sent);
    EXPECT_FALSE(probe->ArgsMissing(0));    // an empty array, not a missing one
    EXPECT_EQ(probe->JavaLength(3, 1), 9);  // a surrogate pair, " ready", the comma
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(JniHostChannelTest, TheGamesBridgeTalksToTheHostThroughIt) {
    HostChannel::SetCurrent(channel);
    Runtime runtime;
    runtime.scene.CreateNode("VeltraBridge")->AddComponent<gg::Veltra::VeltraBridge>();
    // The number is read before the first frame, which sends AppLogo with it. The later calls
    // count up from there, so the test does not depend on how many calls were numbered earlier in
    // the process.
    int first = gg::Veltra::VeltraBridge::Sequence();
    runtime.Frame(1.0f / 45);
    auto* plat = gg::Veltra::VeltraBridge::Plat();
    probe->Answer("AdRewardShow", R"({"Method":"CbAdRewardRst","IsOk":1})");
    int earned = 0;
    plat->AdRewardShow(
        "Revive", "Revive", [&] { ++earned; }, nullptr);
    plat->AppAnaly("GameOverPlay", std::nullopt);
    plat->AppGameExit();
    EXPECT_EQ(earned, 0);  // the answer waits in the queue for the main thread
    runtime.Frame(1.0f / 45);
    EXPECT_EQ(earned, 1);
    std::vector<HostCall> expected = {{first, "AppLogo", {}},
                                      {first + 1, "AdRewardShow", {"Revive", "Revive"}},
                                      {first + 2, "AppAnaly", {"GameOverPlay", std::nullopt}},
                                      {first + 3, "AppGameExit", {}}};
    EXPECT_EQ(probe->Calls(), expected);
    // Call 3 is AppGameExit, which has no arguments and must still pass an empty array.
    EXPECT_FALSE(probe->ArgsMissing(3));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(JniHostChannelTest, MessagesFromManyJavaThreadsAllArriveIntact) {
    const std::string message = R"({"Method":"CbAdNativeShow","Scene":"金币","Width":720})";
    probe->SendFromThreads(4, 50, message);
    // Drains the channel directly, with no runtime involved. Four threads sending 50 messages each
    // give 200, and as all have the same text, a lost or damaged one shows whatever order they
    // arrive in.
    std::vector<std::string> got = channel->Drain();
    ASSERT_EQ(got.size(), 200u);
    for (const std::string& text : got) EXPECT_EQ(text, message);
}

TEST_F(JniHostChannelTest, ANativeThreadThatCalledTheHostIsDetachedWhenItEnds) {
    // The new thread is unknown to the JVM until the channel attaches it for the call. The join
    // comes before the check because the detaching happens as the thread ends.
    std::thread caller([this] { channel->CallStatic(1, "AppLogo", {}); });
    caller.join();
    ASSERT_EQ(probe->Calls().size(), 1u);
    EXPECT_FALSE(probe->LastCallerAlive());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(JniHostChannelTest, AnExceptionInTheHostIsLoggedAndTheNextCallGoesThrough) {
    channel->CallStatic(10, "Throw", {"x"});
    channel->CallStatic(11, "AppLogo", {});
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("host refused Throw"));
    EXPECT_EQ(probe->Calls().size(), 2u);
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniHostChannelTest, AMissingHostClassDropsEveryCallWithAnErrorLine) {
    // A second channel beside the fixture's open one. The two errors are counted over opening it
    // and making one call, and the exception from the failed class lookup must not stay pending.
    JniHostChannel missing(Jvm(), "gemgrid.hosttest.NoSuchBridge");
    EXPECT_FALSE(missing.IsReady());
    missing.CallStatic(1, "AppLogo", {});
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("NoSuchBridge"));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(probe->Calls().empty());
}

TEST_F(JniHostChannelTest, AMessageAfterTheChannelClosedIsDroppedWithAnErrorLine) {
    // The fixture holds the only reference here, since this test never made the channel current,
    // so the reset closes it. The one message then sent from Java must give exactly one error
    // line.
    channel.reset();
    probe->SendFromThreads(1, 1, R"({"Method":"CbAdSplashClose"})");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("no channel is open"));
}

}  // namespace
}  // namespace pf

#endif
