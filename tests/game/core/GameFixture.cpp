/*
 * Builds the game's scene around the real activity, with its services, dialogs, prop buttons and
 * score panel, and plays it through queued input. Services come first because they make the canvas
 * and the resource holder that the activity is wired to. The constructor runs no frame: a test may
 * still change stored state, then calls Boot, which runs the first one. From there DropOn, Tap and
 * BackKey all go through Input, which queues one event and runs one frame. The destructor clears
 * the statics and the host for the next test.
 */
#include "tests/game/core/GameFixture.h"
#include "tests/game/GameStatics.h"
#include "tests/game/TestScreen.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/dialogs/ResDialog.h"
#include "game/framework/ExtNode.h"
#include "game/framework/GameApp.h"
#include "game/framework/SoundMgr.h"
#include "game/panel/PuzzleProp.h"
#include "game/progression/AwardMgr.h"
#include "game/progression/CoinMgr.h"
#include "game/progression/QuestMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "game/scene/AwardDlgTemplate.h"
#include "game/scene/GameOverDlgTemplate.h"
#include "game/scene/GameResources.h"
#include "game/scene/HelpLayerBuilder.h"
#include "game/scene/MarketDlgTemplate.h"
#include "game/scene/PropButtonBuilder.h"
#include "game/scene/PuzzleTableBuilder.h"
#include "game/scene/QuestDlgTemplate.h"
#include "game/scene/ReviveDlgTemplate.h"
#include "game/scene/VantorPauseDlgTemplate.h"
#include "game/scene/WheelDlgTemplate.h"
#include "platform/assets/SpriteManifest.h"
#include "platform/core/Random.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"

namespace gg::test {
namespace {

// The rect fills its parent, so content and dialog layer take on the activity's 720 x 1280.
pf::Node* Stretched(pf::Node* parent, const std::string& name) {
    pf::Node* node = parent->CreateChild(name);
    node->MakeRect().Stretch();
    return node;
}

}  // namespace

// Owns the dialog prefabs. The registry gets only their addresses, so this object has to live as
// long as dialogs can be opened. Being defined in this file, the type is complete only here, which
// is why the fixture's constructor and destructor belong here too.
struct GameFixture::DialogTemplates {
    explicit DialogTemplates(pf::SpriteRegistry& sprites)
        : revive(sprites),
          gameOver(sprites),
          pause(sprites),
          market(sprites),
          award(sprites),
          quest(sprites),
          wheel(sprites) {}
    ReviveDlgTemplate revive;
    GameOverDlgTemplate gameOver;
    VantorPauseDlgTemplate pause;
    MarketDlgTemplate market;
    AwardDlgTemplate award;
    QuestDlgTemplate quest;
    WheelDlgTemplate wheel;
};

GameFixture::GameFixture() : backend(rt, ReferenceScreen()) {
    pf::Random::Seed(20240602);
    ResetGameStatics();
    // The host is in place before BuildServices makes the bridge, so calls from the bridge's very
    // start are recorded.
    pf::HostChannel::SetCurrent(host);
    pf::SpriteManifest::Load(std::string(GEMGRID_ASSET_DIR) + "/sprites", rt.sprites);
    templates = std::make_unique<GameTemplates>(rt.sprites);
    BuildServices();
    BuildDialogs();
    BuildActivity();
    // The board object can be had before the first frame, but its cells are only to be used after
    // Boot.
    board = act->info();
}

GameFixture::~GameFixture() {
    ResetGameStatics();
    pf::HostChannel::SetCurrent(nullptr);
}

void GameFixture::TearDown() {
    EXPECT_EQ(log.Count(pf::LogLevel::Error), expectedErrors);
}

void GameFixture::BuildServices() {
    rt.scene.CreateNode("Main Camera")->AddComponent<pf::Camera>();
    bridge = rt.scene.CreateNode("VeltraBridge")->AddComponent<Veltra::VeltraBridge>();
    rt.scene.CreateNode("GameApp")->AddComponent<GameApp>();
    rt.scene.CreateNode("SoundMgr")->AddComponent<SoundMgr>();
    rt.scene.CreateNode("QuestMgr")->AddComponent<QuestMgr>();
    rt.scene.CreateNode("AwardMgr")->AddComponent<AwardMgr>();
    rt.scene.CreateNode("CoinMgr")->AddComponent<CoinMgr>();
    canvas = rt.scene.CreateNode("Canvas");
    canvas->AddComponent<pf::Canvas>();
    canvas->AddComponent<pf::CanvasScaler>();
    // Wired before it joins the scene: the frame map is built on creation.
    auto node = std::make_unique<pf::Node>("ResVantor");
    res = node->AddComponent<ResVantor>();
    GameResources::Wire(*res, *templates, canvas->GetComponent<pf::Canvas>(), rt.sprites,
                        rt.Mixer());
    rt.scene.AddRoot(std::move(node));
}

void GameFixture::BuildDialogs() {
    dialogs = std::make_unique<DialogTemplates>(rt.sprites);
    auto node = std::make_unique<pf::Node>("ResDialog");
    // A new dialog needs both a member in DialogTemplates and an entry in this list; without the
    // entry the registry doesn't know it.
    node->AddComponent<ResDialog>()->dialogs = {
        &dialogs->revive.Prefab(), &dialogs->gameOver.Prefab(), &dialogs->pause.Prefab(),
        &dialogs->market.Prefab(), &dialogs->award.Prefab(),    &dialogs->quest.Prefab(),
        &dialogs->wheel.Prefab()};
    rt.scene.AddRoot(std::move(node));
}

void GameFixture::BuildActivity() {
    // The whole tree is put together apart from the scene and joins the canvas in the last line,
    // so the activity has every field set by the time it can run.
    auto node = std::make_unique<pf::Node>("VantorAct");
    node->MakeRect().SetSize({720, 1280});
    act = node->AddComponent<VantorAct>();
    act->Res = res;
    act->audioStart = node->AddComponent<pf::AudioSource>();
    act->audioStart->SetClip(rt.Mixer().LoadClip("sounds/start"));
    content = Stretched(node.get(), "content");
    act->content = content;
    BuildContent(content);
    act->DlgMgr = Stretched(node.get(), "DlgMgr");
    canvas->AddChild(std::move(node));
}

void GameFixture::BuildContent(pf::Node* area) {
    // Centred 120 above the middle, the 680 high frame spans y -220 to 460. The 300 high tray at
    // -420 spans -570 to -270, so the two don't overlap and a press on a piece can't land on the
    // board.
    frame = RectChild(area, "tableFrame", {680, 680}, {0, 120});
    act->tableLayer = RectChild(frame, "tableLayer", {660, 660}, {0, 0});
    act->tableLayer->AddComponent<pf::CanvasGroup>();
    act->dragLayer = RectChild(area, "dragLayer", {720, 300}, {0, -420});
    // The flag chooses between hammer (true) and refresh (false), for the buttons here and for the
    // moving icons below.
    pf::Node* hammer = area->AddChild(PropButtonBuilder::Build(rt.sprites, true));
    pf::Node* refresh = area->AddChild(PropButtonBuilder::Build(rt.sprites, false));
    hammer->SetLocalPosition({-280, -600, 0});
    refresh->SetLocalPosition({280, -600, 0});
    pf::Node* icoHammer = area->AddChild(PropButtonBuilder::BuildMoveIcon(rt.sprites, true));
    pf::Node* icoRefresh = area->AddChild(PropButtonBuilder::BuildMoveIcon(rt.sprites, false));
    icoHammer->SetLocalPosition({0, -200, 0});
    icoRefresh->SetLocalPosition({0, -200, 0});
    act->helpLayer =
        area->AddChild(HelpLayerBuilder::Build(rt.sprites, {}))->GetComponent<HelpLayer>();
    table = area->AddChild(PuzzleTableBuilder::Build(rt.sprites))->GetComponent<PuzzleTable>();
    // The buttons and icons are siblings of the panel under `area`, not its children, so they are
    // connected by hand.
    table->btnHammer = hammer->GetComponent<PuzzleProp>();
    table->btnRefresh = refresh->GetComponent<PuzzleProp>();
    table->icoMoveHammer = icoHammer;
    table->icoMoveRefresh = icoRefresh;
    act->table = table;
    // Found by name inside the built panel, unlike tranBottom, which is made here; the name must
    // stay the same as in the builder.
    act->tranTop = table->GetNode()->Find("tranTop");
    act->tranBottom = RectChild(area, "tranBottom", {720, 160}, {0, -560});
    act->tranBottom->AddComponent<pf::CanvasGroup>();
}

void GameFixture::Boot(bool tutorial) {
    // A help index equal to HELP_COUNT means that every help step is done. It must be stored
    // before the frame, because that frame is the game's start-up. With `tutorial` the stored
    // index is left as it is.
    if (!tutorial) StoragePuzzle::SetHelpIndex(Config::HELP_COUNT);
    Frame();
}

// Both corners are included: FillRect(0, 0, 2, 1) fills six cells. If x0 is above x1, or y0 above
// y1, nothing is filled.
void GameFixture::FillRect(int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) Fill(x, y);
    }
}

std::vector<std::string> GameFixture::Rows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < Config::COLUMNS; ++y) {
        std::string line;
        // Anything not empty prints '#', so colours can't be told apart here.
        for (int x = 0; x < Config::ROWS; ++x) line += Cell(x, y)->IsEmpty() ? '.' : '#';
        rows.push_back(line);
    }
    return rows;
}

void GameFixture::DealTray(const std::vector<CubeType>& types) {
    // The old pieces go first so that the new ones get child indexes 0, 1, 2 in the order given,
    // which is how TrayPiece finds them.
    ExtNode::ClearChildren(act->dragLayer, true);
    float w = act->dragLayer->Rect()->Size().x;
    for (int slot = 0; slot < int(types.size()); ++slot) {
        CubeBinder* piece =
            CubeBinder::CreateBinder(*res->cubeBlock, types[size_t(slot)], "gem_03");
        ExtNode::AddActor(act->dragLayer, piece, false);
        float rest = Config::NONE_CUBE_SCALE;
        piece->GetNode()->SetLocalScale({rest, rest, rest});
        piece->GetNode()->SetLocalPosition({w / 3 * float(slot) - w / 3, 0, 0});
        piece->SetGame(act, board->CheckInsetCubeType(types[size_t(slot)]));
    }
}

CubeBinder* GameFixture::TrayPiece(int slot) const {
    pf::Node* node = act->dragLayer->GetChild(slot);
    return node ? node->GetComponent<CubeBinder>() : nullptr;
}

// Drags a tray piece so that its anchor ends on cell (x, y), in four frames: press, a short move,
// the move to the target, release. A piece that lands is freed at the end of the release's frame,
// so don't use `piece` after that.
void GameFixture::DropOn(CubeBinder* piece, int x, int y) {
    pf::Camera* camera = pf::Camera::Main();
    // Start and target are both worked out before the press, because the press lifts the piece
    // away from its resting place.
    pf::Vec2 at = camera->WorldToScreenPoint(piece->GetNode()->WorldPosition()).XY();
    // The finger that holds the lifted piece's anchor over the cell's centre.
    pf::Node* tray = act->dragLayer;
    pf::Vec3 want = tray->WorldToLocal(Cell(x, y)->GetNode()->WorldPosition() - piece->LeftTop());
    // The game holds a piece at (finger y + 260) * 1.05, so this solves for the finger. A wanted y
    // of 630 needs the finger at 630 / 1.05 - 260 = 340.
    pf::Vec3 finger = tray->LocalToWorld({want.x, want.y / 1.05f - 260, 0});
    pf::Vec2 to = camera->WorldToScreenPoint(finger).XY();
    Press(at);
    Input({pf::InputEvent::Type::PointerMove, at + pf::Vec2{0, 40}, pf::Key::Escape, false});
    Input({pf::InputEvent::Type::PointerMove, to, pf::Key::Escape, false});
    Input({pf::InputEvent::Type::PointerUp, to, pf::Key::Escape, false});
}

void GameFixture::Press(pf::Vec2 at) {
    Input({pf::InputEvent::Type::PointerDown, at, pf::Key::Escape, false});
}

void GameFixture::Input(pf::InputEvent event) {
    rt.QueueInput(event);
    Frame();
}

void GameFixture::DismissDialogs() {
    pf::Node* layer = act->DlgMgr;
    for (int i = 0; i < layer->ChildCount(); ++i) {
        auto* dlg = layer->GetChild(i)->GetComponent<UIDialog>();
        if (dlg != nullptr && dlg->IsShowing()) dlg->Dismiss();
    }
    // Dismiss only begins the closing; the second that follows gives its animation time to end
    // before the test goes on.
    Step(1);
}

void GameFixture::Tap(const std::string& name) {
    pf::Node* node = canvas->FindDeep(name);
    // A failed ASSERT leaves only this function, so the test itself carries on after a missing
    // node.
    ASSERT_NE(node, nullptr) << name;
    pf::Vec2 at = pf::Camera::Main()->WorldToScreenPoint(node->WorldPosition()).XY();
    Press(at);
    Input({pf::InputEvent::Type::PointerUp, at, pf::Key::Escape, false});
}

void GameFixture::BackKey() {
    Input({pf::InputEvent::Type::Key, {}, pf::Key::Escape, false});
}

int GameFixture::Count(const std::vector<pf::HostCall>& calls, const std::string& method,
                       const std::optional<std::string>& firstArg) {
    return int(std::count_if(calls.begin(), calls.end(), [&](const pf::HostCall& c) {
        if (c.method != method) return false;
        // Without `firstArg` the method name alone decides. With it, a call that has no arguments
        // doesn't match, and the empty check must come before args[0] is read.
        return !firstArg || (!c.args.empty() && c.args[0] == firstArg);
    }));
}

int GameFixture::Played(const std::string& clip) {
    const auto& history = backend.Mixer().History();
    return int(std::count_if(history.begin(), history.end(),
                             [&](const auto& p) { return p.clip == "sounds/" + clip; }));
}

}  // namespace gg::test
