// The whole game scene on the headless backend with the recording host, as
// the program builds it, driven through the event system with a finger.
//
// Each test launches the game itself (Launch), usually past the tutorial;
// Restart tears the runtime down and launches again on the same stored
// values, as a second start of the app would. No error line is expected
// unless the test says so.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayerFinger.h"
#include "platform/Runtime.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/host/RecordingHost.h"
#include "platform/store/MemoryStore.h"

namespace hostsim {
class HostSimulator;
}

namespace gg::test {

class SceneFixture : public ::testing::Test {
  protected:
    using Json = nlohmann::ordered_json;
    using Args = std::vector<std::optional<std::string>>;

    struct LaunchOptions {
        // Tutorial steps already done; 3 skips the tutorial.
        int helpIndex = 3;
        std::string appId;
        // A sprite left out of the registry, as if the art lacked it.
        std::string missingSprite;
        // The window in pixels.
        int width = 720;
        int height = 1280;
        // The desktop host simulator with its overlay, made before the
        // screen size is known as the app makes it, instead of the
        // recording host.
        bool simulator = false;
    };

    SceneFixture();
    ~SceneFixture() override;
    void TearDown() override;

    // --- the app ---------------------------------------------------------------
    void Launch(const LaunchOptions& options);
    void Launch() { Launch(LaunchOptions{}); }
    void Restart();
    pf::Runtime& Rt() { return *rt_; }

    // --- time and input --------------------------------------------------------
    void Step(double seconds) { backend_->Step(seconds); }
    void Frame() { backend_->Frame(); }
    // Frames until `done` holds, at most `limit` seconds; false if it never did.
    bool StepUntil(const std::function<bool()>& done, double limit = 5);
    // Press and release on the centre of the active node of that name.
    void Tap(const std::string& name);
    // One pointer event at a screen point (origin bottom-left), then one frame.
    void Press(pf::Vec2 screen) { Input(int(pf::InputEvent::Type::PointerDown), screen); }
    void Move(pf::Vec2 screen) { Input(int(pf::InputEvent::Type::PointerMove), screen); }
    void Release(pf::Vec2 screen) { Input(int(pf::InputEvent::Type::PointerUp), screen); }
    // The centre of the active node of that name on the screen.
    pf::Vec2 CenterOf(const std::string& name);
    // Press and release at a screen point (origin at the bottom-left).
    void TapAt(pf::Vec2 screen);
    // Pressed and let go, one frame each.
    void Back();
    // The back key's press (down) or release alone, then one frame.
    void BackKey(bool down);
    // One host message through the host channel, then one frame.
    void Send(const Json& message);
    void SendRaw(const std::string& text);
    std::optional<bool> DragPiece(int slot, int x, int y) { return finger_->DragPiece(slot, x, y); }
    std::optional<int> DragHammer(int x, int y) { return finger_->DragHammer(x, y); }

    // --- what the game shows ----------------------------------------------------
    Json State();
    std::vector<std::string> Dialogs() {
        return State()["dialogs"].get<std::vector<std::string>>();
    }
    bool Showing(const std::string& dialog);
    std::string TextOf(const std::string& name);
    // The label at `path` below the active node `parent` (say a dialog).
    std::string TextIn(const std::string& parent, const std::string& path);
    bool IsActive(const std::string& name);
    // Places one tray piece where it fits, through the finger; false when none fits.
    bool PlayOneMove();
    // First-fit moves until the game is over, collecting award prizes on the
    // way; false if it never ended.
    bool PlayUntilOver(int maxMoves = 400);
    // Plays until the award bar pays out; false if it never did.
    bool PlayToPayout();
    // Plays to the end and waits for the revive offer.
    void ReachRevive();
    bool Screenshot(const std::string& path) { return backend_->SavePng(path); }

    // --- the host ------------------------------------------------------------
    // Every call since the last Calls or CallsOf.
    std::vector<pf::HostCall> Calls() { return host_->TakeCalls(); }
    std::vector<Args> CallsOf(const std::string& method);
    // Answers the last rewarded-video request.
    void AnswerReward(bool earned);
    // The simulator of a launch with `simulator`, else null.
    hostsim::HostSimulator* Simulator() { return simulator_.get(); }

    // --- stored values -----------------------------------------------------------
    pf::MemoryStore& Stored() { return *stored_; }

    pf::LogCapture log;
    // Error lines the test expects; -1 leaves them unchecked.
    int expectedErrors = 0;

  private:
    void Input(int type, pf::Vec2 screen);
    void LoadSprites(const std::string& missing);
    void Shutdown();

    std::shared_ptr<pf::MemoryStore> stored_ = std::make_shared<pf::MemoryStore>();
    std::shared_ptr<pf::RecordingHost> host_;
    std::shared_ptr<hostsim::HostSimulator> simulator_;
    std::unique_ptr<pf::Runtime> rt_;
    std::unique_ptr<pf::HeadlessBackend> backend_;
    std::unique_ptr<app::PlayerFinger> finger_;
    LaunchOptions options_;
};

}  // namespace gg::test
