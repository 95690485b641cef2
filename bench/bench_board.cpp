// Cost of the board's fit test (all fifteen shapes, as every deal runs it)
// on an empty, a half-full and a nearly full board, and of a whole deal of
// three pieces (fit test, picks, building the pieces, and the next frame
// that frees the previous tray).
#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/Config.h"
#include "game/core/CubeBlock.h"
#include "game/core/GamePlayer.h"
#include "game/core/ResVantor.h"
#include "game/core/VantorAct.h"
#include "game/dialogs/ResDialog.h"
#include "game/panel/PuzzleTable.h"
#include "game/scene/DialogTemplates.h"
#include "game/scene/GameResources.h"
#include "game/scene/GameTemplates.h"
#include "game/scene/PuzzleTableBuilder.h"
#include "platform/Runtime.h"
#include "platform/assets/AssetDir.h"
#include "platform/assets/SpriteManifest.h"
#include "platform/audio/NullMixer.h"
#include "platform/core/Random.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace {

// No start-up: the cases drive the board model themselves.
class BenchAct : public gg::VantorAct {
  protected:
    void OnCreate() override {}
};

enum Fill { kEmpty = 0, kHalf = 1, kNearlyFull = 2 };

// A headless board scene: canvas, board and tray layers, the score panel, the
// dialog layer with the game's dialogs (a game over shows the revive offer),
// the resource holder wired to assets/, and an activity without its start-up.
struct BenchBoard {
    explicit BenchBoard(Fill fill) {
        rt.SetMixer(std::make_unique<pf::NullMixer>(rt.clock, pf::AssetDir::Default()));
        pf::SpriteManifest::Load(pf::AssetDir::Default() / "sprites", rt.sprites);
        rt.scene.CreateNode("Main Camera")->AddComponent<pf::Camera>();
        pf::Node* canvas = rt.scene.CreateNode("Canvas");
        canvas->AddComponent<pf::Canvas>();
        canvas->AddComponent<pf::CanvasScaler>();
        templates = std::make_unique<gg::GameTemplates>(rt.sprites);
        auto resNode = std::make_unique<pf::Node>("ResVantor");
        auto* res = resNode->AddComponent<gg::ResVantor>();
        gg::GameResources::Wire(*res, *templates, canvas->GetComponent<pf::Canvas>(), rt.sprites,
                                rt.Mixer());
        rt.scene.AddRoot(std::move(resNode));
        auto actNode = std::make_unique<pf::Node>("VantorAct");
        act = actNode->AddComponent<BenchAct>();
        act->Res = res;
        act->tableLayer = canvas->CreateChild("tableLayer");
        act->tableLayer->MakeRect().SetSize({660, 660});
        act->dragLayer = canvas->CreateChild("dragLayer");
        act->dragLayer->MakeRect().SetSize({720, 300});
        act->table = canvas->AddChild(gg::PuzzleTableBuilder::Build(rt.sprites))
                         ->GetComponent<gg::PuzzleTable>();
        act->table->game = act;
        act->DlgMgr = canvas->CreateChild("DlgMgr");
        act->DlgMgr->MakeRect().Stretch();
        dialogs = std::make_unique<gg::DialogTemplates>(rt.sprites);
        actNode->AddComponent<gg::ResDialog>()->dialogs = dialogs->List();
        rt.scene.AddRoot(std::move(actNode));
        act->info()->ResetPlay(false);
        // The first frame wakes the activity; the board is filled after it.
        rt.Frame(kFrame);
        FillBoard(fill);
    }

    // Half: a fixed scatter of 40 cells. Nearly full: all but a few single
    // holes, so most shapes scan every anchor and fail.
    void FillBoard(Fill fill) {
        if (fill == kEmpty) return;
        pf::Random::Seed(99);
        const auto& blocks = act->info()->blocks();
        int filled = 0;
        while (fill == kHalf && filled < 40) {
            gg::CubeBlock* cell = blocks[pf::Random::RangeInt(0, 9)][pf::Random::RangeInt(0, 9)];
            if (cell->HasBlock()) continue;
            cell->SetInset("gem_02", true);
            ++filled;
        }
        if (fill != kNearlyFull) return;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                if ((x * 5 + y * 3) % 13 != 0) blocks[x][y]->SetInset("gem_03", true);
    }

    int Filled() const {
        int n = 0;
        for (const auto& line : act->info()->blocks())
            for (const gg::CubeBlock* cell : line) n += cell->HasBlock();
        return n;
    }

    static constexpr float kFrame = 1.0f / 45.0f;
    pf::Runtime rt;
    std::unique_ptr<gg::GameTemplates> templates;
    std::unique_ptr<gg::DialogTemplates> dialogs;
    BenchAct* act = nullptr;
};

void BM_CheckInsetCubeTypeAllShapes(benchmark::State& state) {
    BenchBoard scene(Fill(state.range(0)));
    gg::GamePlayer& board = *scene.act->info();
    int fits = 0;
    for (auto _ : state) {
        fits = 0;
        for (int t = 0; t < gg::Config::CUBE_TYPE_SIZE; ++t)
            fits += board.CheckInsetCubeType(gg::CubeType(t));
        benchmark::DoNotOptimize(fits);
    }
    state.counters["fitting"] = fits;
    state.counters["filled"] = scene.Filled();
}
BENCHMARK(BM_CheckInsetCubeTypeAllShapes)->Arg(kEmpty)->Arg(kHalf)->Arg(kNearlyFull);

void BM_WholeDeal(benchmark::State& state) {
    BenchBoard scene(Fill(state.range(0)));
    gg::GamePlayer& board = *scene.act->info();
    for (auto _ : state) {
        board.AddDragCubs(true, gg::Config::DRAG_CUBE_TYPE_COUNT);
        scene.rt.Frame(BenchBoard::kFrame);
    }
    state.counters["gameOver"] = scene.act->isOver();
    state.counters["filled"] = scene.Filled();
}
BENCHMARK(BM_WholeDeal)->Arg(kEmpty)->Arg(kHalf)->Arg(kNearlyFull);

}  // namespace

BENCHMARK_MAIN();
