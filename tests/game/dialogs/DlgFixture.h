// The game scene around the dialogs, on the headless backend with the
// recording host: camera, canvas, sound manager, application root, bridge,
// resources, the quest, coin and award managers, the real game screen with
// its board, tray and score panel (both power-ups), the dialog layer, and
// the dialog registry holding the templates of the game's dialogs.
//
// The screen has started and its first game is dealt when a test begins;
// no error line is expected unless the test says so.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/VantorAct.h"
#include "game/dialogs/GameOverDlg.h"
#include "game/dialogs/ResDialog.h"
#include "game/dialogs/ReviveDlg.h"
#include "game/panel/PuzzleTable.h"
#include "game/scene/GameOverDlgTemplate.h"
#include "game/scene/GameTemplates.h"
#include "game/scene/MarketDlgTemplate.h"
#include "game/scene/ReviveDlgTemplate.h"
#include "game/scene/VantorPauseDlgTemplate.h"
#include "platform/Runtime.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/host/RecordingHost.h"

namespace gg::test {

class DlgFixture : public ::testing::Test {
  protected:
    DlgFixture();
    ~DlgFixture() override;
    void TearDown() override;

    // --- time and input -------------------------------------------------------
    void Step(double seconds) { backend.Step(seconds); }
    void Frame() { backend.Frame(); }
    // Press and release on the centre of the active node of that name.
    void Tap(const std::string& name);
    void PressBack();
    // One host message through the bridge, then one frame.
    void Send(const std::string& json);

    // --- what left for the host -------------------------------------------------
    std::vector<pf::HostCall> Calls() { return host->TakeCalls(); }
    // The arguments of that method's calls; takes every call so far.
    std::vector<std::vector<std::optional<std::string>>> CallsOf(const std::string& method) {
        return Of(Calls(), method);
    }
    static std::vector<std::vector<std::optional<std::string>>> Of(
        const std::vector<pf::HostCall>& calls, const std::string& method);
    int PlayedCount(const std::string& clip);

    // Frames until `done` holds, at most `limit` seconds; false if it never did.
    bool StepUntil(const std::function<bool()>& done, double limit = 3);

    // --- the game -------------------------------------------------------------
    // The game ends now; its revive dialog follows 1.3 s later.
    void EndGame() { act->OnGameOver(); }
    // The game ends and the frame its revive dialog shows in has run.
    ReviveDlg* ReachRevive();
    // Then the revive is skipped and the game-over dialog shows.
    GameOverDlg* ReachGameOver();
    template <typename T>
    T* ShowDlg() {
        T* dlg = ResDialog::ShowDlg<T>();
        EXPECT_NE(dlg, nullptr);
        return dlg;
    }
    // The text of the label of that name.
    std::string TextOf(const std::string& name) const;
    void SetScore(int score) { table->UpdateScore(score, true); }
    // The names of the showing dialogs, bottom to top.
    std::vector<std::string> Showing() const;
    bool IsShowing(const std::string& dialog) const;
    pf::Node* Find(const std::string& name) const;

    pf::LogCapture log;
    pf::Runtime rt;
    pf::HeadlessBackend backend;
    std::shared_ptr<pf::RecordingHost> host = std::make_shared<pf::RecordingHost>();
    std::unique_ptr<GameTemplates> templates;
    std::unique_ptr<ReviveDlgTemplate> reviveTemplate;
    std::unique_ptr<GameOverDlgTemplate> gameOverTemplate;
    std::unique_ptr<VantorPauseDlgTemplate> pauseTemplate;
    std::unique_ptr<MarketDlgTemplate> marketTemplate;
    pf::Node* canvas = nullptr;
    pf::Node* dlgLayer = nullptr;
    PuzzleTable* table = nullptr;
    VantorAct* act = nullptr;
    ResDialog* registry = nullptr;
    // Error lines the test expects; -1 leaves them unchecked.
    int expectedErrors = 0;

  private:
    void BuildServices();
    void BuildPanel();
    void BuildActivity();
    void BuildRegistry();
};

}  // namespace gg::test
