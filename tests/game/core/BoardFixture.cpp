/*
 * Builds the scene the board tests run in and gives them short ways to fill the board, read it and
 * send it input. The constructor goes from camera, sound and canvas to the resource holder and
 * then the activity, because each stage uses pointers the one before has set, and it ends with a
 * first frame. The helpers then work on the shared `res`, `act` and `board`. Input is queued and
 * takes effect in the frame run right after it, so a gesture is a series of calls, one event per
 * frame.
 */
#include "tests/game/core/BoardFixture.h"
#include "tests/game/GameStatics.h"
#include "tests/game/TestScreen.h"

#include <algorithm>

#include "game/bridge/VeltraBridge.h"
#include "game/core/Config.h"
#include "game/dialogs/ResDialog.h"
#include "game/framework/ExtNode.h"
#include "game/scene/GameResources.h"
#include "game/scene/PuzzleTableBuilder.h"
#include "platform/assets/SpriteManifest.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"

namespace gg::test {
BoardFixture::BoardFixture() : backend(rt, ReferenceScreen()) {
    // A fixed seed makes random draws repeat from run to run. Seed and statics are set before any
    // component exists, so none of them starts from what an earlier test left behind.
    pf::Random::Seed(20240601);
    ResetGameStatics();
    // The game's way to the host, recorded: ads and events asked for on the way.
    pf::HostChannel::SetCurrent(host);
    rt.scene.CreateNode("VeltraBridge")->AddComponent<Veltra::VeltraBridge>();
    pf::SpriteManifest::Load(std::string(GEMGRID_ASSET_DIR) + "/sprites", rt.sprites);
    rt.scene.CreateNode("Main Camera")->AddComponent<pf::Camera>();
    rt.scene.CreateNode("SoundMgr")->AddComponent<SoundMgr>();
    canvas = rt.scene.CreateNode("Canvas");
    canvas->AddComponent<pf::Canvas>();
    canvas->AddComponent<pf::CanvasScaler>();
    templates = std::make_unique<GameTemplates>(rt.sprites);
    BuildResources();
    BuildActivity();
    Frame();
}

void BoardFixture::TearDown() {
    // The count must match exactly, so a test that expects errors also fails when too few are
    // logged.
    EXPECT_EQ(log.Count(pf::LogLevel::Error), expectedErrors);
}

BoardFixture::~BoardFixture() {
    // The scene is still alive here, since members such as `rt` are destroyed only after this body
    // has run.
    ResetGameStatics();
    pf::HostChannel::SetCurrent(nullptr);
}

void BoardFixture::BuildResources() {
    // Wired before it joins the scene: the frame map is built on creation.
    auto node = std::make_unique<pf::Node>("ResVantor");
    res = node->AddComponent<ResVantor>();
    GameResources::Wire(*res, *templates, canvas->GetComponent<pf::Canvas>(), rt.sprites,
                        rt.Mixer());
    rt.scene.AddRoot(std::move(node));
}

void BoardFixture::BuildActivity() {
    pf::Node* frame = RectChild(canvas, "tableFrame", {680, 680}, {0, 120});
    pf::Node* tableLayer = RectChild(frame, "tableLayer", {660, 660}, {0, 0});
    pf::Node* dragLayer = RectChild(canvas, "dragLayer", {720, 300}, {0, -420});
    // The real score panel, its labels and effects, over the board as in the game.
    table = canvas->AddChild(PuzzleTableBuilder::Build(rt.sprites))->GetComponent<PuzzleTable>();

    // The activity is put together outside the scene, so its resources, layers, table and dialogs
    // are all in place when AddRoot hands it over.
    auto node = std::make_unique<pf::Node>("VantorAct");
    act = node->AddComponent<TestAct>();
    act->Res = res;
    act->tableLayer = tableLayer;
    act->dragLayer = dragLayer;
    act->table = table;
    // The dialog layer and its registry with the game's dialogs: a game over shows the revive
    // offer.
    act->DlgMgr = canvas->CreateChild("DlgMgr");
    act->DlgMgr->MakeRect().Stretch();
    dialogs = std::make_unique<DialogTemplates>(rt.sprites);
    node->AddComponent<ResDialog>()->dialogs = dialogs->List();
    act->audioStart = node->AddComponent<pf::AudioSource>();
    act->audioStart->SetClip(rt.Mixer().LoadClip("sounds/start"));
    table->game = act;
    rt.scene.AddRoot(std::move(node));
    board = act->info();
}

void BoardFixture::FillAllBut(const std::vector<GridIndex>& empty) {
    // ROWS bounds x and COLUMNS bounds y, in step with blocks()[x][y]. Keep that pairing in any
    // new loop over the cells.
    for (int x = 0; x < Config::ROWS; ++x) {
        for (int y = 0; y < Config::COLUMNS; ++y) {
            if (std::find(empty.begin(), empty.end(), GridIndex{x, y}) == empty.end()) Fill(x, y);
        }
    }
}

std::vector<std::string> BoardFixture::Rows() const {
    std::vector<std::string> rows;
    // y is the outer loop, so a cell is found at Rows()[y][x], the reverse of Cell(x, y).
    for (int y = 0; y < Config::COLUMNS; ++y) {
        std::string line;
        for (int x = 0; x < Config::ROWS; ++x) {
            CubeBlock* cell = Cell(x, y);
            const auto& tmp = board->tmpBlocks;
            if (cell->IsEmpty()) {
                // A preview cell isn't empty either, so it has to be recognised before the last
                // branch, which would print its colour: "gem_03" gives '3'.
                line += '.';
            } else if (std::find(tmp.begin(), tmp.end(), cell) != tmp.end()) {
                line += 'p';
            } else {
                line += cell->color.back();
            }
        }
        rows.push_back(line);
    }
    return rows;
}

const std::string& BoardFixture::SpriteName(const pf::SpriteRef& sprite) const {
    // The name is returned by reference, so the empty one must outlive the call.
    static const std::string none;
    return sprite ? sprite->name : none;
}

CubeBinder* BoardFixture::AddPiece(CubeType type, int slot, const std::string& color) {
    CubeBinder* piece = CubeBinder::CreateBinder(*res->cubeBlock, type, color);
    ExtNode::AddActor(act->dragLayer, piece, false);
    float w = act->dragLayer->Rect()->Size().x;
    float rest = Config::NONE_CUBE_SCALE;
    piece->GetNode()->SetLocalScale({rest, rest, rest});
    // `slot` sets the position only. With a tray 720 wide, slots 0, 1 and 2 land at x -240, 0 and
    // 240.
    piece->GetNode()->SetLocalPosition({w / 3 * float(slot) - w / 3, 0, 0});
    // The piece is handed the board's answer for its type as the cells stand now, so fill the
    // board before adding a piece whose cover matters.
    piece->SetGame(act, board->CheckInsetCubeType(type));
    return piece;
}

// `slot` is the child index here, which follows the order of adding. A lone piece added with slot
// 2 is TrayPiece(0).
CubeBinder* BoardFixture::TrayPiece(int slot) const {
    pf::Node* node = act->dragLayer->GetChild(slot);
    return node ? node->GetComponent<CubeBinder>() : nullptr;
}

void BoardFixture::HoldAnchorOver(CubeBinder* piece, int x, int y, pf::Vec2 offset) {
    piece->GetNode()->SetLocalScale(pf::Vec3::One());
    // LeftTop is in world units while `offset` is in canvas units, so the offset is scaled first:
    // at a canvas scale of 0.01, {-30, 25} becomes {-0.3, 0.25}. Taking LeftTop away places the
    // node so that its anchor, not its centre, meets the cell.
    pf::Vec3 s = res->CanvasScale();
    pf::Vec3 target = Cell(x, y)->GetNode()->WorldPosition() +
                      pf::Vec3{offset.x * s.x, offset.y * s.y, 0} - piece->LeftTop();
    piece->GetNode()->SetWorldPosition(target);
}

pf::Vec2 BoardFixture::ScreenOf(pf::Vec3 world) const {
    return pf::Camera::Main()->WorldToScreenPoint(world).XY();
}

void BoardFixture::Input(pf::InputEvent::Type type, pf::Vec2 screen) {
    rt.QueueInput({type, screen, pf::Key::Escape, false});
    Frame();
}

// Counts over the whole history since the fixture was made, so repeated sounds add up across the
// steps of a test.
int BoardFixture::PlayedCount(const std::string& clip) {
    const auto& history = backend.Mixer().History();
    return int(std::count_if(history.begin(), history.end(),
                             [&](const auto& p) { return p.clip == "sounds/" + clip; }));
}

}  // namespace gg::test
