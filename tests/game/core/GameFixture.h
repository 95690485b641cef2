// A headless game scene with the real activity: camera and 720 x 1280
// canvas, the activity over the canvas with its content (board frame and
// board layer, tray, power-up buttons, tutorial layer, score panel, bottom
// bar) and dialog layer, the resource holder wired to assets/, the sound
// manager, the application root, the progression managers, the dialog
// registry with the game's dialog templates, and the bridge on a recording
// host.
//
// Nothing runs until Boot(): a test sets the application identifier or the
// store first. The tutorial is marked done unless a test says otherwise. No
// error line is expected unless the test says so.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bridge/VeltraBridge.h"
#include "game/core/CubeBinder.h"
#include "game/core/CubeBlock.h"
#include "game/core/GamePlayer.h"
#include "game/core/ResVantor.h"
#include "game/core/VantorAct.h"
#include "game/panel/HelpLayer.h"
#include "game/panel/PuzzleTable.h"
#include "game/scene/GameTemplates.h"
#include "platform/Runtime.h"
#include "platform/audio/NullMixer.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/host/RecordingHost.h"

namespace gg::test {

class GameFixture : public ::testing::Test {
  protected:
    GameFixture();
    ~GameFixture() override;
    // Checks that no more error lines were logged than the test expects.
    void TearDown() override;

    // Starts the activity (its first frame); start-up host calls are kept.
    void Boot(bool tutorial = false);

    // --- the board and the tray ----------------------------------------------
    CubeBlock* Cell(int x, int y) const { return board->blocks()[x][y]; }
    void Fill(int x, int y) { Cell(x, y)->SetInset("gem_02", true); }
    void FillRect(int x0, int y0, int x1, int y1);
    // Filled cells as text, one string per screen row from the top.
    std::vector<std::string> Rows() const;
    // Replaces the tray by these pieces, in slot order.
    void DealTray(const std::vector<CubeType>& types);
    CubeBinder* TrayPiece(int slot) const;
    int TrayCount() const { return act->dragLayer->ChildCount(); }
    // Drags the tray piece by the finger and releases it with its anchor on
    // cell (x, y), through the event system.
    void DropOn(CubeBinder* piece, int x, int y);

    // --- host, input, time ---------------------------------------------------
    std::vector<pf::HostCall> Calls() { return host->TakeCalls(); }
    // Calls of `method`, with that first argument when one is given.
    static int Count(const std::vector<pf::HostCall>& calls, const std::string& method,
                     const std::optional<std::string>& firstArg = std::nullopt);
    void Send(const std::string& json) { bridge->OnMsgByNative(json); }
    void BackKey();
    // Press and release on the centre of the first node of that name.
    void Tap(const std::string& name);
    void Step(double seconds) { backend.Step(seconds); }
    void Frame() { backend.Frame(); }
    int Played(const std::string& clip);
    template <typename T>
    bool Showing() const;
    // Dismisses every showing dialog and lets the exits play.
    void DismissDialogs();

    pf::LogCapture log;
    int expectedErrors = 0;
    pf::Runtime rt;
    pf::HeadlessBackend backend;
    std::shared_ptr<pf::RecordingHost> host = std::make_shared<pf::RecordingHost>();
    std::unique_ptr<GameTemplates> templates;
    struct DialogTemplates;
    std::unique_ptr<DialogTemplates> dialogs;
    pf::Node* canvas = nullptr;
    pf::Node* frame = nullptr;
    pf::Node* content = nullptr;
    Veltra::VeltraBridge* bridge = nullptr;
    ResVantor* res = nullptr;
    VantorAct* act = nullptr;
    PuzzleTable* table = nullptr;
    GamePlayer* board = nullptr;

  private:
    void BuildServices();
    void BuildDialogs();
    void BuildActivity();
    void BuildContent(pf::Node* area);
    void Press(pf::Vec2 at);
    void Input(pf::InputEvent event);
};

template <typename T>
bool GameFixture::Showing() const {
    pf::Node* layer = act->DlgMgr;
    for (int i = 0; i < layer->ChildCount(); ++i) {
        auto* dlg = layer->GetChild(i)->GetComponent<T>();
        if (dlg != nullptr && dlg->IsShowing()) return true;
    }
    return false;
}

}  // namespace gg::test
