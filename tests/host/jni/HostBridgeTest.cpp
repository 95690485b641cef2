// The game's JNI channel against the real Java side of the host SDK
// (android/host: HostBridge, its dispatch, the logging host), found by the
// Android build's own class name: the game's operations reach the services
// with their texts intact, and the logging host's answers come back through
// the native OnMsgByNative to the game's bridge.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "TestJvm.h"
#include "game/bridge/VeltraBridge.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/host/jni/JniBridgeNames.h"
#include "platform/host/jni/JniHostChannel.h"
#include "platform/host/jni/JniText.h"

namespace pf {
namespace {

using gg::Veltra::VeltraBridge;
using Layout = std::tuple<std::string, int, int>;

// Steers the test's HostProbe.java, which sets up the real logging host.
class HostProbe {
  public:
    // FindClass returns a local reference, so it is turned into a global one that later calls can
    // use, and the local one is released at once.
    explicit HostProbe(JNIEnv* env) : env_(env) {
        jclass local = env_->FindClass("gemgrid/hosttest/HostProbe");
        type_ = static_cast<jclass>(env_->NewGlobalRef(local));
        env_->DeleteLocalRef(local);
    }
    // The global reference keeps the Java class loaded until it is deleted, so the probe must be
    // destroyed while the JVM and this thread's env_ are still usable.
    ~HostProbe() { env_->DeleteGlobalRef(type_); }

    // The signature stands for a String, an int and a boolean returning void, and has to match the
    // Java method exactly. The jstring stays alive until the call has returned.
    void UseLoggingHost(const std::string& appId, int screenWidth, bool noFill) {
        jstring id = JniText::ToJava(env_, appId);
        env_->CallStaticVoidMethod(type_, Method("useLoggingHost", "(Ljava/lang/String;IZ)V"), id,
                                   screenWidth, jboolean(noFill));
        Check();
        env_->DeleteLocalRef(id);
    }
    void BreakToasts() {
        env_->CallStaticVoidMethod(type_, Method("breakToasts", "()V"));
        Check();
    }
    std::string Lines() {
        auto text = static_cast<jstring>(
            env_->CallStaticObjectMethod(type_, Method("lines", "()Ljava/lang/String;")));
        Check();
        // The text is copied into a C++ string before its reference goes. A null from Java reads
        // as no lines.
        std::string lines = JniText::FromJava(env_, text).value_or("");
        env_->DeleteLocalRef(text);
        return lines;
    }
    int Exits() {
        int exits = env_->CallStaticIntMethod(type_, Method("exits", "()I"));
        Check();
        return exits;
    }

  private:
    // Runs straight after each Java call, because JNI allows very few functions while an exception
    // is pending. Clearing it lets the test go on, and ADD_FAILURE still marks the test as failed.
    void Check() {
        if (!env_->ExceptionCheck()) return;
        env_->ExceptionDescribe();
        env_->ExceptionClear();
        ADD_FAILURE() << "HostProbe threw";
    }
    jmethodID Method(const char* name, const char* signature) {
        return env_->GetStaticMethodID(type_, name, signature);
    }

    JNIEnv* env_;
    jclass type_ = nullptr;
};

// Joins the real Java side to a game runtime in one process. A test calls StartGame, runs a frame
// to start the bridge, calls operations through Plat(), and runs another frame to receive the
// answers. What the host did is read from the probe's lines, and what the game received from
// banners, natives and the test's own callbacks.
class HostBridgeTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(TestJvm::Get(), nullptr)
            << "JNI_CreateJavaVM failed with class path " << TestJvm::ClassPath();
        // A JNIEnv belongs to one thread, and GetEnv succeeds only if this thread is already
        // attached to the JVM. The probe keeps this pointer, so it may be used only from the
        // test's thread.
        ASSERT_EQ(TestJvm::Get()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8), JNI_OK);
        probe = std::make_unique<HostProbe>(env);
    }
    void TearDown() override {
        // The current channel is shared by the whole process, so it is cleared before this
        // fixture's members go and the next test starts without it.
        HostChannel::SetCurrent(nullptr);
        std::string printed = TestJvm::TakeOutput();
        // Text that the JVM printed can fail a test whose own checks all passed.
        EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
    }

    // The logging host of a build, and the game's bridge on the real class; it
    // starts, and tells the host, with the next frame.
    void StartGame(const std::string& appId, int screenWidth, bool noFill) {
        // The order matters: the logging host is in place before the channel opens, and the
        // channel is current before the bridge exists, since the bridge's first frame already
        // calls the host.
        probe->UseLoggingHost(appId, screenWidth, noFill);
        channel = std::make_shared<JniHostChannel>(TestJvm::Get(), JniBridgeNames::kAndroidClass);
        ASSERT_TRUE(channel->IsReady());
        HostChannel::SetCurrent(channel);
        runtime.screen.SetAppIdentifier(appId);
        runtime.scene.CreateNode("VeltraBridge")->AddComponent<VeltraBridge>();
        VeltraBridge::Ins()->CBAdBannerShow.Add(
            this, [this](const std::string& s, int w, int h) { banners.emplace_back(s, w, h); });
        VeltraBridge::Ins()->CBAdNativeShow.Add(
            this, [this](const std::string& s, int w, int h) { natives.emplace_back(s, w, h); });
    }
    // One frame: the host's answers so far reach the bridge.
    void Frame() { runtime.Frame(1.0f / 45); }
    static gg::Veltra::IVeltraBridge* Plat() { return VeltraBridge::Plat(); }

    LogCapture log;
    JNIEnv* env = nullptr;
    std::unique_ptr<HostProbe> probe;
    std::shared_ptr<JniHostChannel> channel;
    Runtime runtime;
    std::vector<Layout> banners;
    std::vector<Layout> natives;
};

TEST_F(HostBridgeTest, EveryOperationReachesItsServiceAndTheAnswersReachTheGame) {
    StartGame("com.gemgrid.vivo", 1080, false);
    // The first frame starts the bridge, which tells the host. The second gives the host's answers
    // a turn to be delivered.
    Frame();
    Frame();
    // The banner is 112 high per 720 of width, so a 1080 screen gives 1080 * 112 / 720 = 168. The
    // native ad below has 300 per 720, which gives 450.
    EXPECT_EQ(banners, (std::vector<Layout>{{"Banner", 1080, 168}}));
    int earned = 0;
    Plat()->AdRewardShow(
        "Revive", "Revive", [&] { ++earned; }, nullptr);
    Plat()->AdNativeShow("Quest");
    Plat()->AppToast("金币不足", 0);
    // An explicit nullopt reaches Java as null, while the call below that leaves the argument out
    // arrives as an empty string. The expected lines keep the two apart.
    Plat()->AppAnaly("GameOverPlay", std::nullopt);
    Plat()->AppAnaly("privacy");
    Plat()->AdNativeHide("Quest");
    Plat()->AppGameExit();
    EXPECT_EQ(earned, 0);  // answers wait in the queue for the main thread
    Frame();
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(natives, (std::vector<Layout>{{"Quest", 1080, 450}}));
    std::string lines = probe->Lines();
    // Each text is searched for on its own, so the order of the lines is not checked.
    for (const char* expected :
         {"the game is up", "rewarded video \"Revive\" (Revive) watched to the end",
          "toast \"金币不足\" (time 0)", "analytics \"GameOverPlay\" null",
          "analytics \"privacy\" \"\"", "opens the privacy policy", "native ad \"Quest\" hidden",
          "the player leaves the game"}) {
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << " in\n" << lines;
    }
    EXPECT_EQ(probe->Exits(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(HostBridgeTest, AnOppoBuildHasItsSplashClosedOnceTheGameIsUp) {
    bool closed = false;
    StartGame("com.gemgrid.nearme.gamecenter", 720, false);
    // Set before the first frame, so that the callback is there whenever the splash answer is
    // delivered.
    VeltraBridge::Ins()->CbAdSplashClose = [&] { closed = true; };  // as the game's OPPO start
    Frame();
    Frame();
    EXPECT_TRUE(closed);
    EXPECT_NE(probe->Lines().find("splash ad shown and closed"), std::string::npos);
}

TEST_F(HostBridgeTest, WithNoFillAdsFailAndTheGameShowsItsNoFillToast) {
    StartGame("com.gemgrid.vivo", 720, true);
    Frame();
    int ok = 0, failed = 0;
    Plat()->AdInterstitialShow(
        "RePlay", [&] { ++ok; }, [&] { ++failed; });
    // This call passes no failure callback, so failed can count only the interstitial and ends at
    // 1, while ok would count a success of either ad.
    Plat()->AdRewardShow(
        "Market", "Video", [&] { ++ok; }, nullptr);
    Plat()->AdNativeShow("Market");
    Frame();
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(banners.empty());
    EXPECT_TRUE(natives.empty());
    std::string toast = std::string("toast \"") + VeltraBridge::kNoFillToast + "\" (time 0)";
    EXPECT_NE(probe->Lines().find(toast), std::string::npos) << probe->Lines();
}

TEST_F(HostBridgeTest, CallsTheHostCannotUseAreLoggedThereAndTheGameGoesOn) {
    StartGame("com.gemgrid.vivo", 720, false);
    Frame();
    // An empty line means that the case has no text to look for in the logging host's output.
    struct Case {
        std::string method;
        HostChannel::Args args;
        std::string line;
    };
    // The rows cover an unknown method, a missing scene that reads as "", a null toast text with a
    // time that is no number and becomes 0, and a missing second argument that reads as null. The
    // native ad is 720x300 because the game was started 720 wide.
    std::vector<Case> cases = {
        {"AdBogus", {"x"}, ""},  // logged by java.util.logging, answered by nobody
        {"AdNativeShow", {}, "CbAdNativeShow \"\" 720x300"},
        {"AppToast", {std::nullopt, "soon"}, "toast \"\" (time 0)"},
        {"AppAnaly", {"more"}, "analytics \"more\" null"},
    };
    for (const Case& c : cases) {
        // Goes straight to the channel, because the bridge's typed operations could not send such
        // arguments.
        channel->CallStatic(50, c.method, c.args);
        if (!c.line.empty()) {
            EXPECT_NE(probe->Lines().find(c.line), std::string::npos) << c.method;
        }
    }
    // Toasts are broken only after the table has run, since one of its rows expects a toast line.
    probe->BreakToasts();
    channel->CallStatic(60, "AppToast", {"金币不足", "0"});
    channel->CallStatic(61, "AppLogo", {});
    EXPECT_NE(probe->Lines().find("the game is up"), std::string::npos);
    // A Java exception left pending would upset the next JNI call on this thread, so none may
    // remain after the broken toast.
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace pf
