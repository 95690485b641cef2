/*
 * Verifies that the built game scene has the singletons, node references and list sizes listed
 * below. Check runs four groups of tests and joins their results into one bool, while each test
 * names its own missing piece through PF_CHECK. The groups are ordered by dependency: the panel
 * and tutorial tests read through VantorAct::Ins, so they run only after the activity test has
 * passed. The scene is only read, not changed.
 */
#include "game/scene/SceneWiring.h"

#include "game/bridge/VeltraBridge.h"
#include "game/core/Config.h"
#include "game/core/ResVantor.h"
#include "game/core/VantorAct.h"
#include "game/dialogs/ResDialog.h"
#include "game/framework/GameApp.h"
#include "game/framework/MonoPoolMgr.h"
#include "game/framework/ResVeltra.h"
#include "game/framework/SoundMgr.h"
#include "game/panel/HelpItem.h"
#include "game/panel/HelpLayer.h"
#include "game/panel/PuzzleProp.h"
#include "game/panel/PuzzleTable.h"
#include "game/progression/AwardMgr.h"
#include "game/progression/CoinMgr.h"
#include "game/progression/QuestMgr.h"
#include "platform/core/Check.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Image.h"

namespace gg {

bool SceneWiring::Check() {
    // Each part is checked even after a failure, so a Release log lists every hole.
    bool services = CheckServices();
    // Kept in a variable of its own, so it runs even when the services test failed; inside the &&
    // chain it would be skipped.
    bool activity = CheckActivity();
    // The && order protects the later tests: CheckPanel dereferences VantorAct::Ins->table and
    // CheckTutorial its helpLayer, both proven non-null by CheckActivity. A failed panel test also
    // skips the tutorial test.
    return services && activity && CheckPanel() && CheckTutorial();
}

// The &= evaluates its right side whatever ok holds, so one missing service does not hide the
// next; with && the tests after a failure would not run.
bool SceneWiring::CheckServices() {
    bool ok = PF_CHECK(Veltra::VeltraBridge::Ins() != nullptr, "add the VeltraBridge node first");
    ok &= PF_CHECK(GameApp::Ins != nullptr, "add the GameApp node");
    ok &= PF_CHECK(ResVeltra::Ins != nullptr, "add ResVeltra to the GameApp node");
    ok &= PF_CHECK(ResVantor::Ins != nullptr, "add the ResVantor node");
    ok &= PF_CHECK(pf::Camera::Main() != nullptr, "add the main camera");
    ok &= PF_CHECK(CoinMgr::Ins != nullptr, "add the CoinMgr to the top bar");
    ok &= PF_CHECK(AwardMgr::Ins != nullptr, "add the AwardMgr to the bottom bar");
    ok &= PF_CHECK(QuestMgr::Ins != nullptr, "add the QuestMgr to the bottom bar");
    ok &= PF_CHECK(SoundMgr::Ins() != nullptr, "add the SoundMgr node");
    ok &= PF_CHECK(MonoPoolMgr::Ins() != nullptr, "add the MonoPoolMgr node");
    ok &= PF_CHECK(ResDialog::Ins() != nullptr, "add the ResDialog to the game screen");
    return ok;
}

bool SceneWiring::CheckActivity() {
    const VantorAct* act = VantorAct::Ins;
    // Returns at once, since the tests below read their fields through act.
    if (!PF_CHECK(act != nullptr, "add the VantorAct screen to the canvas")) return false;
    bool ok = PF_CHECK(act->tableLayer != nullptr, "set VantorAct.tableLayer");
    ok &= PF_CHECK(act->dragLayer != nullptr, "set VantorAct.dragLayer");
    ok &= PF_CHECK(act->helpLayer != nullptr, "set VantorAct.helpLayer");
    ok &= PF_CHECK(act->table != nullptr, "set VantorAct.table (the score panel)");
    ok &= PF_CHECK(act->DlgMgr != nullptr, "set VantorAct.DlgMgr (the dialog layer)");
    return ok;
}

bool SceneWiring::CheckPanel() {
    const PuzzleTable& table = *VantorAct::Ins->table;
    bool ok = PF_CHECK(table.btnHammer != nullptr, "set PuzzleTable.btnHammer");
    ok &= PF_CHECK(table.btnRefresh != nullptr, "set PuzzleTable.btnRefresh");
    ok &= PF_CHECK(table.scoreFly != nullptr, "set PuzzleTable.scoreFly");
    ok &= PF_CHECK(table.scoreTipLayer != nullptr, "set PuzzleTable.scoreTipLayer");
    ok &= PF_CHECK(table.scoreTipScore != nullptr, "set PuzzleTable.scoreTipScore");
    ok &= PF_CHECK(table.icoMoveHammer != nullptr && table.icoMoveRefresh != nullptr,
                   "set PuzzleTable.icoMoveHammer and icoMoveRefresh");
    // One praise a clear of two, three and four or more lines.
    ok &= PF_CHECK(table.scoreTipText.size() == Config::EXTRA_ADD_SCORE.size() - 2,
                   "give PuzzleTable.scoreTipText one image a praise");
    // The size test does not see null entries, so each image is tested as well.
    for (const pf::Image* praise : table.scoreTipText) {
        ok &= PF_CHECK(praise != nullptr, "fill PuzzleTable.scoreTipText");
    }
    // btnHammer is dereferenced next, so any failure so far ends the test here.
    if (!ok) return false;
    ok &= PF_CHECK(table.btnHammer->clearTip != nullptr, "set the hammer's clearTip frame");
    ok &= PF_CHECK(table.btnHammer->animBomb != nullptr, "set the hammer's animBomb");
    return ok;
}

bool SceneWiring::CheckTutorial() {
    const HelpLayer& help = *VantorAct::Ins->helpLayer;
    bool ok = PF_CHECK(help.hand != nullptr, "set HelpLayer.hand");
    ok &= PF_CHECK(help.helpItems.size() == size_t(Config::HELP_COUNT),
                   "give HelpLayer.helpItems one item a tutorial step");
    for (const HelpItem* item : help.helpItems) {
        ok &= PF_CHECK(item != nullptr, "fill HelpLayer.helpItems");
        // ok is already false here; the skip keeps the next test from dereferencing null, and the
        // remaining items are still checked.
        if (item == nullptr) continue;
        ok &= PF_CHECK(item->startNode != nullptr && item->targetNode != nullptr,
                       "set each HelpItem's startNode and targetNode");
    }
    return ok;
}

}  // namespace gg
