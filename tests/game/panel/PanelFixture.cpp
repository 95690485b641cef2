/*
 * Adds the power-up buttons, the smash effect and the tutorial layer to the board scene, and turns
 * board cells into pointer positions. The constructor only builds and wires; Create then runs the
 * creation calls, which read stored values, so a test stores the counts it wants before calling
 * it.
 */
#include "tests/game/panel/PanelFixture.h"

#include "game/dialogs/MarketDlg.h"
#include "game/dialogs/ResDialog.h"
#include "game/framework/GameApp.h"
#include "game/progression/QuestMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "game/scene/HelpLayerBuilder.h"
#include "game/scene/PropButtonBuilder.h"
#include "platform/scene/Camera.h"

namespace gg::test {
namespace {

// Beside the tray, clear of the board: a frame raised 150 above one of
// these buttons still lies below the board.
constexpr pf::Vec2 kHammerAt{-250, -580};
constexpr pf::Vec2 kRefreshAt{250, -580};

PuzzleProp* AddButton(pf::Node* canvas, pf::SpriteRegistry& sprites, bool isHammer, pf::Vec2 at) {
    pf::Node* node = canvas->AddChild(PropButtonBuilder::Build(sprites, isHammer));
    node->SetLocalPosition({at.x, at.y, 0});
    return node->GetComponent<PuzzleProp>();
}

}  // namespace

PanelFixture::PanelFixture() {
    rt.scene.CreateNode("GameApp")->AddComponent<GameApp>();
    rt.scene.CreateNode("QuestMgr")->AddComponent<QuestMgr>();
    HelpLayerBuilder::Layout layout;
    // Taken from the live scene, so that the guide lines up with the board and the tray.
    layout.boardCenter = act->tableLayer->Parent()->LocalPosition().XY();
    layout.traySlot = act->dragLayer->LocalPosition().XY();
    help = canvas->AddChild(HelpLayerBuilder::Build(rt.sprites, layout))->GetComponent<HelpLayer>();
    act->helpLayer = help;
    hammer = AddButton(canvas, rt.sprites, true, kHammerAt);
    refresh = AddButton(canvas, rt.sprites, false, kRefreshAt);
    table->btnHammer = hammer;
    table->btnRefresh = refresh;
    pf::Node* smash = canvas->AddChild(PropButtonBuilder::BuildSmash(rt.sprites));
    hammer->animBomb = smash->GetComponent<pf::Image>();
    Frame();
}

void PanelFixture::Create(int helpIndex) {
    // Stored before the creation calls, because the tutorial layer decides from it whether to
    // show.
    StoragePuzzle::SetHelpIndex(helpIndex);
    // The activity's creation order: the tutorial layer, then the panel.
    help->OnCreate(act);
    table->OnCreate(act);
    Frame();
}

bool PanelFixture::Drop(CubeBinder* piece, int x, int y) {
    HoldAnchorOver(piece, x, y);
    act->OnBinderTouchEnd(rt.events.Pointer(), piece);
    // An accepted piece is either waiting to be destroyed or already under another parent; a
    // refused one is still in the tray.
    return piece->GetNode()->IsDestroyPending() || piece->GetNode()->Parent() != act->dragLayer;
}

void PanelFixture::Tap(const pf::Node* node) {
    pf::Vec2 at = ScreenOfNode(node);
    Press(at);
    Release(at);
}

pf::Vec2 PanelFixture::FingerFor(int x, int y) const {
    // The hammer's frame floats 150 canvas units above the finger, so the finger goes that far
    // below the cell. The canvas scale turns the units into world distance.
    float lift = 150 * res->CanvasScale().y;
    return ScreenOf(Cell(x, y)->GetNode()->WorldPosition() - pf::Vec3{0, lift, 0});
}

void PanelFixture::DragHammerTo(int x, int y) {
    pf::Vec2 from = ScreenOfNode(hammer->GetNode());
    pf::Vec2 to = FingerFor(x, y);
    Press(from);
    Move((from + to) * 0.5f);
    Move(to);
}

MarketDlg* PanelFixture::ShowingMarket() const {
    // A market can exist and be hidden, so finding one is not enough.
    MarketDlg* market = act->DlgMgr->GetComponentInChildren<MarketDlg>();
    return market && market->IsShowing() ? market : nullptr;
}

}  // namespace gg::test
