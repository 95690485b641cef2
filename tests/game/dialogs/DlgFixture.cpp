/*
 * Assembles a playable game scene without a window, drives it through queued input and host
 * messages, and reads back what is shown, played and sent. The builders run in a fixed order: the
 * services create the canvas and resources, the panel and the game screen hang their nodes on that
 * canvas, and the registry comes last. The first frame then starts the screen. Input helpers queue
 * an event and run frames, so their effects can be checked as soon as they return. Static game
 * state is reset at both ends of a test, because it would otherwise outlive the scene.
 */
#include "tests/game/dialogs/DlgFixture.h"
#include "tests/game/GameStatics.h"
#include "tests/game/TestScreen.h"

#include <algorithm>

#include "game/bridge/VeltraBridge.h"
#include "game/core/Config.h"
#include "game/core/ResVantor.h"
#include "game/framework/GameApp.h"
#include "game/framework/SoundMgr.h"
#include "game/framework/UIDialog.h"
#include "game/panel/HelpLayer.h"
#include "game/panel/PuzzleProp.h"
#include "game/progression/AwardMgr.h"
#include "game/progression/CoinMgr.h"
#include "game/progression/QuestMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "game/scene/GameResources.h"
#include "game/scene/HelpLayerBuilder.h"
#include "game/scene/PropButtonBuilder.h"
#include "platform/assets/SpriteManifest.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullMixer.h"
#include "platform/core/Random.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"

namespace gg::test {
namespace {

// The node is in the scene before the component is added, which suits managers that need no wiring
// first. ResVantor, the game screen and the registry are filled while detached instead.
template <typename T>
T* AddManager(pf::Runtime& rt, const char* name) {
    return rt.scene.CreateNode(name)->AddComponent<T>();
}

}  // namespace

DlgFixture::DlgFixture() : backend(rt, ReferenceScreen()) {
    // A fixed seed makes the random draws repeat, so each run deals the same first game.
    pf::Random::Seed(20240601);
    ResetGameStatics();
    // Installed before anything is built, so calls made during start-up already reach the
    // recorder.
    pf::HostChannel::SetCurrent(host);
    StoragePuzzle::SetHelpIndex(Config::HELP_COUNT);  // the tutorial is done
    pf::SpriteManifest::Load(std::string(GEMGRID_ASSET_DIR) + "/sprites", rt.sprites);
    BuildServices();
    BuildPanel();
    BuildActivity();
    BuildRegistry();
    Frame();  // the screen starts: the first game is dealt
    // Drops the start-up calls, so the first Calls() of a test holds nothing it did not cause.
    host->TakeCalls();
}

// Members are destroyed after this body, so the channel is detached and the statics are reset
// while the host and the scene still exist.
DlgFixture::~DlgFixture() {
    pf::HostChannel::SetCurrent(nullptr);
    ResetGameStatics();
}

// A wrong count alone would not say what went wrong, so on a mismatch each error line is added as
// a failure of its own. A negative expectedErrors skips the check.
void DlgFixture::TearDown() {
    if (expectedErrors < 0) return;
    int errors = log.Count(pf::LogLevel::Error);
    EXPECT_EQ(errors, expectedErrors);
    if (errors == expectedErrors) return;
    for (const auto& line : log.Lines()) {
        if (line.level == pf::LogLevel::Error) ADD_FAILURE() << line.text;
    }
}

void DlgFixture::BuildServices() {
    rt.scene.CreateNode("Main Camera")->AddComponent<pf::Camera>();
    AddManager<SoundMgr>(rt, "SoundMgr");
    AddManager<GameApp>(rt, "GameApp");
    AddManager<Veltra::VeltraBridge>(rt, "VeltraBridge");
    AddManager<QuestMgr>(rt, "QuestMgr");
    AddManager<CoinMgr>(rt, "CoinMgr");
    AddManager<AwardMgr>(rt, "AwardMgr");
    canvas = rt.scene.CreateNode("Canvas");
    canvas->AddComponent<pf::Canvas>();
    canvas->AddComponent<pf::CanvasScaler>();
    // Reads the sprite registry, so the manifest has to be loaded by now. The fixture keeps
    // ownership; Wire receives a reference.
    templates = std::make_unique<GameTemplates>(rt.sprites);
    // Wired before it joins the scene: the frame map is built on creation.
    auto res = std::make_unique<pf::Node>("ResVantor");
    GameResources::Wire(*res->AddComponent<ResVantor>(), *templates,
                        canvas->GetComponent<pf::Canvas>(), rt.sprites, rt.Mixer());
    rt.scene.AddRoot(std::move(res));
}

// Sets by hand the fields the score panel needs. The power-up buttons are children of the panel,
// while their moving icons and the smash picture hang on the canvas. BuildActivity passes the
// finished table to the game screen, so this has to run first.
void DlgFixture::BuildPanel() {
    pf::Node* panel = RectChild(canvas, "PuzzleTable", {720, 160}, {0, 540});
    table = panel->AddComponent<PuzzleTable>();
    table->lblScore = RectChild(panel, "lblScore", {200, 60}, {-200, 0})->AddComponent<pf::Text>();
    table->lblBest = RectChild(panel, "lblBest", {200, 60}, {200, 0})->AddComponent<pf::Text>();
    // The flag selects the power-up, true for the hammer and false for the refresh, here and in
    // BuildMoveIcon.
    pf::Node* hammer = panel->AddChild(PropButtonBuilder::Build(rt.sprites, true));
    hammer->SetLocalPosition({-280, -620, 0});
    pf::Node* refresh = panel->AddChild(PropButtonBuilder::Build(rt.sprites, false));
    refresh->SetLocalPosition({280, -620, 0});
    table->btnHammer = hammer->GetComponent<PuzzleProp>();
    table->btnRefresh = refresh->GetComponent<PuzzleProp>();
    table->icoMoveHammer = canvas->AddChild(PropButtonBuilder::BuildMoveIcon(rt.sprites, true));
    table->icoMoveRefresh = canvas->AddChild(PropButtonBuilder::BuildMoveIcon(rt.sprites, false));
    pf::Node* smash = canvas->AddChild(PropButtonBuilder::BuildSmash(rt.sprites));
    table->btnHammer->animBomb = smash->GetComponent<pf::Image>();
}

void DlgFixture::BuildActivity() {
    pf::Node* frame = RectChild(canvas, "tableFrame", {680, 680}, {0, 120});
    pf::Node* tableLayer = RectChild(frame, "tableLayer", {660, 660}, {0, 0});
    pf::Node* dragLayer = RectChild(canvas, "dragLayer", {720, 300}, {0, -420});
    HelpLayerBuilder::Layout layout;
    pf::Node* help = canvas->AddChild(HelpLayerBuilder::Build(rt.sprites, layout));
    // Created after the board, tray and help layer: later siblings draw on top, so dialogs cover
    // the game.
    dlgLayer = canvas->CreateChild("DlgMgr");
    dlgLayer->MakeRect().Stretch();

    auto node = std::make_unique<pf::Node>("VantorAct");
    act = node->AddComponent<VantorAct>();
    // Ins is set once ResVantor has joined the scene, so BuildServices must have run before this.
    act->Res = ResVantor::Ins;
    act->tableLayer = tableLayer;
    act->dragLayer = dragLayer;
    act->table = table;
    act->DlgMgr = dlgLayer;
    act->helpLayer = help->GetComponent<HelpLayer>();
    act->audioStart = node->AddComponent<pf::AudioSource>();
    act->audioStart->SetClip(rt.Mixer().LoadClip("sounds/start"));
    // Joins the scene last, when the fields are filled, so the screen never starts with a missing
    // layer or table.
    rt.scene.AddRoot(std::move(node));
}

void DlgFixture::BuildRegistry() {
    reviveTemplate = std::make_unique<ReviveDlgTemplate>(rt.sprites);
    gameOverTemplate = std::make_unique<GameOverDlgTemplate>(rt.sprites);
    pauseTemplate = std::make_unique<VantorPauseDlgTemplate>(rt.sprites);
    marketTemplate = std::make_unique<MarketDlgTemplate>(rt.sprites);
    auto node = std::make_unique<pf::Node>("ResDialog");
    registry = node->AddComponent<ResDialog>();
    // The registry stores addresses of prefabs that the templates own, which is why the templates
    // are fixture members and not locals here.
    registry->dialogs = {&reviveTemplate->Prefab(), &gameOverTemplate->Prefab(),
                         &pauseTemplate->Prefab(), &marketTemplate->Prefab()};
    rt.scene.AddRoot(std::move(node));
}

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more after the last. With a limit of 0 at most one frame runs. Time is counted in simulated
// frame lengths, not by the clock.
bool DlgFixture::StepUntil(const std::function<bool()>& done, double limit) {
    for (double t = 0; t <= limit; t += backend.GetOptions().frameSeconds) {
        if (done()) return true;
        Frame();
    }
    return done();
}

ReviveDlg* DlgFixture::ReachRevive() {
    EndGame();
    // The default limit of 3 s leaves room for the 1.3 s before the dialog appears. If it never
    // shows, the expectation fails but the test goes on, and GetDlg still returns the clone.
    EXPECT_TRUE(StepUntil([this] { return IsShowing("ReviveDlg"); }));
    return ResDialog::GetDlg<ReviveDlg>();
}

GameOverDlg* DlgFixture::ReachGameOver() {
    ReachRevive();
    // Goes through the real skip button, which needs the revive dialog to be active, so
    // ReachRevive has to come first.
    Tap("OnBtnSkip");
    EXPECT_TRUE(StepUntil([this] { return IsShowing("GameOverDlg"); }));
    return ResDialog::GetDlg<GameOverDlg>();
}

// A missing node or label gives a marked text instead of a crash, so a failed comparison names it:
// "<no label timerLabel>".
std::string DlgFixture::TextOf(const std::string& name) const {
    pf::Node* node = Find(name);
    auto* label = node ? node->GetComponent<pf::Text>() : nullptr;
    return label ? label->GetText() : "<no label " + name + ">";
}

pf::Node* DlgFixture::Find(const std::string& name) const {
    return rt.scene.FindByName(name);
}

// Press and release run in separate frames, at a point taken once before the press, so a button
// that moves or shrinks in between is still released at the same place. The assertions leave only
// this helper; the calling test continues.
void DlgFixture::Tap(const std::string& name) {
    pf::Node* node = Find(name);
    ASSERT_NE(node, nullptr) << name;
    ASSERT_TRUE(node->ActiveInHierarchy()) << name;
    pf::Vec2 at = pf::Camera::Main()->WorldToScreenPoint(node->WorldPosition()).XY();
    rt.QueueInput({pf::InputEvent::Type::PointerDown, at, pf::Key::Escape, false});
    Frame();
    rt.QueueInput({pf::InputEvent::Type::PointerUp, at, pf::Key::Escape, false});
    Frame();
}

void DlgFixture::PressBack() {
    rt.QueueInput({pf::InputEvent::Type::Key, {}, pf::Key::Escape, false});
    Frame();
}

void DlgFixture::Send(const std::string& json) {
    Veltra::VeltraBridge::Ins()->OnMsgByNative(json);
    Frame();
}

// Filters a batch already taken, so one recording can be checked for several methods. CallsOf
// empties the recording, and a second CallsOf would find nothing from before.
std::vector<std::vector<std::optional<std::string>>> DlgFixture::Of(
    const std::vector<pf::HostCall>& calls, const std::string& method) {
    std::vector<std::vector<std::optional<std::string>>> args;
    for (const pf::HostCall& call : calls) {
        if (call.method == method) args.push_back(call.args);
    }
    return args;
}

// Counts since the fixture was built, so a test compares the number before and after a step.
int DlgFixture::PlayedCount(const std::string& clip) {
    const auto& history = backend.Mixer().History();
    return int(std::count_if(history.begin(), history.end(),
                             [&](const auto& p) { return p.clip == "sounds/" + clip; }));
}

// Looks at direct children of the dialog layer only and skips those without a UIDialog. Child
// order is drawing order, which makes the last name the topmost dialog.
std::vector<std::string> DlgFixture::Showing() const {
    std::vector<std::string> names;
    for (int i = 0; i < dlgLayer->ChildCount(); ++i) {
        auto* dlg = dlgLayer->GetChild(i)->GetComponent<UIDialog>();
        if (dlg != nullptr && dlg->IsShowing()) names.push_back(dlg->Name());
    }
    return names;
}

bool DlgFixture::IsShowing(const std::string& dialog) const {
    std::vector<std::string> names = Showing();
    return std::find(names.begin(), names.end(), dialog) != names.end();
}

}  // namespace gg::test
