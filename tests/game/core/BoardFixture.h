// A headless scene holding the board's real cells: camera, a 720 x 1280
// canvas, the board layer inside its frame, the tray, the score panel, the
// dialog layer with the game's dialogs, the bridge to a recording host, the
// resource holder wired to assets/, a sound manager and the game's activity
// without its start-up. No error line is expected unless the test says so.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/CubeBinder.h"
#include "game/core/CubeBlock.h"
#include "game/core/GamePlayer.h"
#include "game/core/ResVantor.h"
#include "game/core/VantorAct.h"
#include "game/framework/SoundMgr.h"
#include "game/panel/PuzzleTable.h"
#include "game/scene/DialogTemplates.h"
#include "game/scene/GameTemplates.h"
#include "platform/Runtime.h"
#include "platform/audio/NullMixer.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/host/RecordingHost.h"
#include "platform/ui/Image.h"

namespace gg::test {

// Never starts a game by itself: the board tests set up what they need.
class TestAct : public VantorAct {
  protected:
    void OnCreate() override {}
};

class BoardFixture : public ::testing::Test {
  protected:
    BoardFixture();
    ~BoardFixture() override;
    void TearDown() override;

    // --- the board -----------------------------------------------------------
    CubeBlock* Cell(int x, int y) const { return board->blocks()[x][y]; }
    void Fill(int x, int y, const std::string& color = "gem_02") {
        Cell(x, y)->SetInset(color, true);
    }
    // Fills every cell except those listed.
    void FillAllBut(const std::vector<GridIndex>& empty);
    // One text per screen row from the top: '.' empty, '0'-'5' a filled
    // cell's colour, 'p' a preview cell.
    std::vector<std::string> Rows() const;
    bool CoverOn(int x, int y) const { return Cell(x, y)->cover->GetNode()->ActiveSelf(); }
    const std::string& SpriteName(const pf::Image* image) const {
        return SpriteName(image->GetSprite());
    }
    const std::string& SpriteName(const pf::SpriteRef& sprite) const;

    // --- pieces --------------------------------------------------------------
    // A piece handed to the game in tray slot `slot`, as a deal makes it.
    CubeBinder* AddPiece(CubeType type, int slot = 1, const std::string& color = "gem_03");
    CubeBinder* TrayPiece(int slot) const;
    int TrayCount() const { return act->dragLayer->ChildCount(); }
    // Lifts the piece to drag scale and puts its anchor point on the centre
    // of cell (x, y), moved by `offset` canvas units.
    void HoldAnchorOver(CubeBinder* piece, int x, int y, pf::Vec2 offset = {});

    // --- input and time ------------------------------------------------------
    pf::Vec2 ScreenOf(pf::Vec3 world) const;
    void Press(pf::Vec2 screen) { Input(pf::InputEvent::Type::PointerDown, screen); }
    void Move(pf::Vec2 screen) { Input(pf::InputEvent::Type::PointerMove, screen); }
    void Release(pf::Vec2 screen) { Input(pf::InputEvent::Type::PointerUp, screen); }
    void Step(double seconds) { backend.Step(seconds); }
    void Frame() { backend.Frame(); }
    pf::NullMixer& Mixer() { return backend.Mixer(); }
    int PlayedCount(const std::string& clip);

    pf::LogCapture log;
    // Error lines the test expects.
    int expectedErrors = 0;
    std::shared_ptr<pf::RecordingHost> host = std::make_shared<pf::RecordingHost>();
    pf::Runtime rt;
    pf::HeadlessBackend backend;
    std::unique_ptr<GameTemplates> templates;
    // The game's dialogs in the activity's registry, as the game scene holds them.
    std::unique_ptr<DialogTemplates> dialogs;
    pf::Node* canvas = nullptr;
    ResVantor* res = nullptr;
    PuzzleTable* table = nullptr;
    TestAct* act = nullptr;
    GamePlayer* board = nullptr;

  private:
    void Input(pf::InputEvent::Type type, pf::Vec2 screen);
    void BuildResources();
    void BuildActivity();
};

}  // namespace gg::test
