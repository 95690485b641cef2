/*
 * Builds the game scene in code and holds the templates that the scene points into. Build puts the
 * holder in the scene, assembles the canvas detached, adds the service nodes and the camera, and
 * adds the canvas last. A Context carries the runtime, the sprites and two pointers through these
 * steps: MakeCanvas and AddScreen set the pointers, and AddServices reads them to connect
 * ResVantor with the canvas and the act. AddPlayField and AddOverlays store the nodes they make in
 * the act. SceneWiring::Check runs once everything is in place.
 */
#include "game/scene/GameScene.h"
#include "game/scene/SceneWiring.h"

#include "game/bridge/VeltraBridge.h"
#include "game/core/ResVantor.h"
#include "game/core/VantorAct.h"
#include "game/dialogs/ResDialog.h"
#include "game/framework/CameraAdjustO.h"
#include "game/framework/CanvasAdjustM.h"
#include "game/framework/GameApp.h"
#include "game/framework/MonoPoolMgr.h"
#include "game/framework/ResVeltra.h"
#include "game/framework/SaveNotice.h"
#include "game/framework/SoundMgr.h"
#include "game/framework/ToastMgr.h"
#include "game/framework/UIDlgMgr.h"
#include "game/framework/UISafeArea.h"
#include "game/framework/UITapMask.h"
#include "game/panel/HelpLayer.h"
#include "game/panel/PuzzleProp.h"
#include "game/panel/PuzzleTable.h"
#include "game/scene/BoardBuilder.h"
#include "game/scene/BottomBarBuilder.h"
#include "game/scene/DialogTemplates.h"
#include "game/scene/ExtTemplate.h"
#include "game/scene/GameResources.h"
#include "game/scene/GameTemplates.h"
#include "game/scene/HelpLayerBuilder.h"
#include "game/scene/PropButtonBuilder.h"
#include "game/scene/PuzzleTableBuilder.h"
#include "game/scene/SceneLayout.h"
#include "game/scene/ToastTemplate.h"
#include "platform/Runtime.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {

// Lives on Build's stack, so nothing may keep a reference to it after Build returns.
struct GameScene::Context {
    pf::Runtime& rt;
    pf::SpriteRegistry& sprites;
    GameScene& self;
    // Null until MakeCanvas sets it. It stays valid when the canvas is later moved into the scene,
    // since only the ownership moves.
    pf::Canvas* canvas = nullptr;
    // Null until AddScreen sets it; AddServices uses it without a test, so the canvas must be
    // built first.
    VantorAct* act = nullptr;
};

namespace {

pf::Node* Stretched(pf::Node& parent, const char* name) {
    pf::Node* node = parent.CreateChild(name);
    node->MakeRect().Stretch();
    return node;
}

// The board, the tray and the tutorial keep the reference layout standing on
// the bottom bar; a taller screen adds its room above the board.
pf::Node* FieldOf(pf::Node& content) {
    pf::Node* field = content.CreateChild("playField");
    pf::RectTransform& rect = field->MakeRect();
    // Anchors and pivot are both at the bottom centre: with a reference height of 1280 in content
    // 1560 high, the field fills 0 to 1280 and the other 280 lie above it.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta(SceneLayout::kReference);
    return field;
}

// Built detached and wired, then added: its creation step sees its settings.
template <typename T>
T* AddRootWith(pf::Runtime& rt, const char* name, const std::function<void(T&)>& wire) {
    auto node = std::make_unique<pf::Node>(name);
    T* component = node->AddComponent<T>();
    // The callback may add further components to the same node, as GameApp's does; they too are in
    // place before the node joins the scene.
    wire(*component);
    rt.scene.AddRoot(std::move(node));
    return component;
}

}  // namespace

GameScene::GameScene() = default;
GameScene::~GameScene() = default;

// Addresses of these prefabs go to the resource holders and dialog managers, so this must run
// before those are wired, and the holders must not be replaced while the scene uses them.
void GameScene::MakeTemplates(pf::SpriteRegistry& sprites) {
    templates_ = std::make_unique<GameTemplates>(sprites);
    dialogs_ = std::make_unique<DialogTemplates>(sprites);
    toast_ = std::make_unique<ToastTemplate>(sprites);
}

GameScene* GameScene::Build(pf::Runtime& rt, pf::SpriteRegistry& sprites) {
    auto holder = std::make_unique<pf::Node>("GameScene");
    GameScene* self = holder->AddComponent<GameScene>();
    self->MakeTemplates(sprites);
    rt.scene.AddRoot(std::move(holder));
    Context ctx{rt, sprites, *self};
    // Built first because AddServices needs ctx.act and ctx.canvas, but kept out of the scene
    // until the services and the camera are there.
    std::unique_ptr<pf::Node> canvas = MakeCanvas(ctx);
    AddServices(rt, ctx);
    rt.scene.AddRoot(std::move(canvas));
    SceneWiring::Check();
    return self;
}

void GameScene::AddServices(pf::Runtime& rt, Context& ctx) {
    rt.scene.CreateNode(kBridgeName)->AddComponent<Veltra::VeltraBridge>();
    AddRootWith<GameApp>(rt, "GameApp", [&ctx](GameApp& app) {
        auto* res = app.GetNode()->AddComponent<ResVeltra>();
        res->layToast = &ctx.self.toast_->Prefab();
        res->sMenu = ctx.rt.Mixer().LoadClip("sounds/menu");
        app.GetNode()->AddComponent<SaveNotice>();
    });
    // The act receives its resource holder here, while its own node is still detached.
    ctx.act->Res = AddRootWith<ResVantor>(rt, "ResVantor", [&ctx](ResVantor& res) {
        GameResources::Wire(res, *ctx.self.templates_, ctx.canvas, ctx.sprites, ctx.rt.Mixer());
    });
    rt.scene.CreateNode("SoundMgr")->AddComponent<SoundMgr>();
    rt.scene.CreateNode("MonoPoolMgr")->AddComponent<MonoPoolMgr>();
    // Before the canvas: a root canvas lays itself out in the main camera's view.
    pf::Node* camera = rt.scene.CreateNode("Main Camera");
    camera->AddComponent<pf::Camera>();
    camera->AddComponent<CameraAdjustO>();
}

std::unique_ptr<pf::Node> GameScene::MakeCanvas(Context& ctx) {
    auto canvas = std::make_unique<pf::Node>(kCanvasName);
    ctx.canvas = canvas->AddComponent<pf::Canvas>();
    auto* scaler = canvas->AddComponent<pf::CanvasScaler>();
    scaler->referenceResolution = SceneLayout::kReference;
    canvas->AddComponent<CanvasAdjustM>();
    pf::Node* background = Stretched(*canvas, "background");
    ExtTemplate::AddImage(background, ctx.sprites.Find("bg_main"));
    AddScreen(*canvas, ctx);
    return canvas;
}

void GameScene::AddScreen(pf::Node& canvas, Context& ctx) {
    pf::Node* screen = Stretched(canvas, "VantorAct");
    screen->AddComponent<UISafeArea>();
    ctx.act = screen->AddComponent<VantorAct>();
    ctx.act->audioStart = screen->AddComponent<pf::AudioSource>();
    ctx.act->audioStart->SetClip(ctx.rt.Mixer().LoadClip("sounds/start"));
    pf::Node* content = Stretched(*screen, "content");
    ctx.act->content = content;
    // Both calls write into ctx.act, so it must be set by now. The overlays come after the content
    // so that they show above it.
    AddPlayField(*content, ctx);
    AddOverlays(*screen, ctx);
}

void GameScene::AddPlayField(pf::Node& content, Context& ctx) {
    VantorAct& act = *ctx.act;
    pf::Node& field = *FieldOf(content);
    BoardBuilder::Parts board = BoardBuilder::BuildBoard(field, ctx.sprites);
    act.dragLayer = field.AddChild(BoardBuilder::BuildTray());
    // The panel stays detached at first so that its table can be passed to the bottom bar; the
    // table pointer remains good once AddChild takes the panel.
    std::unique_ptr<pf::Node> panel = PuzzleTableBuilder::Build(ctx.sprites);
    PuzzleTable* table = panel->GetComponent<PuzzleTable>();
    BottomBarBuilder::Parts bottom = BottomBarBuilder::Build(content, ctx.sprites, *table);
    act.tranTop = content.AddChild(std::move(panel))->Find("tranTop");
    act.tableLayer = board.tableLayer;
    act.tranBottom = bottom.bar;
    act.table = table;
    table->btnHammer = bottom.hammer;
    table->btnRefresh = bottom.refresh;
    // Both icons start at the same prize spot; the first pass stores the hammer's icon, the second
    // the refresh one's.
    for (bool hammer : {true, false}) {
        pf::Node* icon = content.AddChild(PropButtonBuilder::BuildMoveIcon(ctx.sprites, hammer));
        icon->Rect()->SetAnchoredPosition(SceneLayout::kPrizeAt);
        (hammer ? table->icoMoveHammer : table->icoMoveRefresh) = icon;
    }
    pf::Node* smash = content.AddChild(PropButtonBuilder::BuildSmash(ctx.sprites));
    bottom.hammer->animBomb = smash->GetComponent<pf::Image>();
    HelpLayerBuilder::Layout help{SceneLayout::kBoardCenter, SceneLayout::kStride,
                                  SceneLayout::kTrayCenter};
    // Over the tray, so that the hand shows above the piece it points at.
    pf::Node* layer = field.AddChild(HelpLayerBuilder::Build(ctx.sprites, help));
    act.helpLayer = layer->GetComponent<HelpLayer>();
}

void GameScene::AddOverlays(pf::Node& screen, Context& ctx) {
    pf::Node* dialogs = Stretched(screen, "DlgMgr");
    ctx.act->DlgMgr = dialogs;
    // Both components get the same prefab pointers, which refer to templates held by dialogs_.
    std::vector<const pf::Prefab*> list = ctx.self.dialogs_->List();
    screen.AddComponent<ResDialog>()->dialogs = list;
    screen.AddComponent<UIDlgMgr>()->dialogs = list;
    // Sibling order decides what lies on top: dialogs, then toasts, then the tap mask.
    Stretched(screen, "toastLayer")->AddComponent<ToastMgr>();
    // Active at first so that it registers; its first frame step hides it.
    pf::Node* mask = Stretched(screen, "UITapMask");
    mask->AddComponent<pf::Image>()->SetColor(pf::Color::Clear());
    mask->AddComponent<UITapMask>();
}

}  // namespace gg
