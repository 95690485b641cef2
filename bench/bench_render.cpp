// Cost of drawing: a full software render of a screen of sprites and labels
// (what a changed frame, a screenshot or the driver pays), a retained frame
// in which one sprite moves (what a drag frame pays: only its damage), and
// an idle frame whose updates run but which is not drawn.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/assets/AssetDir.h"
#include "platform/assets/SpriteManifest.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SceneRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/Text.h"

namespace {

// 150 sprites on a grid and 10 labels on a 720 x 1280 canvas.
void BuildScreen(pf::Runtime& rt, pf::SpriteRegistry& sprites,
                 const std::vector<std::string>& names) {
    rt.scene.CreateNode("Main Camera")->AddComponent<pf::Camera>();
    pf::Node* canvas = rt.scene.CreateNode("Canvas");
    canvas->AddComponent<pf::Canvas>();
    canvas->AddComponent<pf::CanvasScaler>();
    for (int i = 0; i < 160; ++i) {
        pf::Node* node = canvas->CreateChild("n" + std::to_string(i));
        pf::RectTransform& rect = node->MakeRect();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition({36.0f + float(i % 10) * 72, 40.0f + float(i / 10) * 78});
        rect.SetSizeDelta({70, 70});
        if (i < 150) {
            node->AddComponent<pf::Image>()->SetSprite(
                names.empty() ? nullptr : sprites.Find(names[size_t(i) % names.size()]));
        } else {
            auto* text = node->AddComponent<pf::Text>();
            text->SetText("<color=#FFD24A>得分</color> " + std::to_string(i * 37));
            text->SetFontSize(28);
        }
    }
}

class Screen {
  public:
    Screen() : backend(rt, {}) {
        names = pf::SpriteManifest::Load(pf::AssetDir::Default() / "sprites", sprites);
        BuildScreen(rt, sprites, names);
        backend.Frame();
        backend.Render();  // textures and labels made once, as after a first frame
    }
    pf::SpriteRegistry sprites;
    std::vector<std::string> names;
    pf::Runtime rt;
    pf::HeadlessBackend backend;
};

void BM_RenderFullFrame(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) benchmark::DoNotOptimize(screen.backend.Render());
}
BENCHMARK(BM_RenderFullFrame)->Unit(benchmark::kMillisecond);

// The window's renderer on a software surface: the picture kept on it.
void BM_RetainedFrameOneSpriteMoves(benchmark::State& state) {
    Screen screen;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, screen.rt.screen.Width(), screen.rt.screen.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    pf::SceneRenderer::Options options;
    options.assetDir = pf::AssetDir::Default();
    options.surfaceFormat = SDL_PIXELFORMAT_RGBA32;
    {
        pf::SceneRenderer scene(renderer, options);
        scene.Draw(screen.rt);
        pf::Node* moving = screen.rt.scene.FindByName("n44");
        int step = 0;
        for (auto _ : state) {
            ++step;
            moving->Rect()->SetAnchoredPosition({300.0f + float(step % 40) * 3, 400});
            scene.Draw(screen.rt);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RetainedFrameOneSpriteMoves)->Unit(benchmark::kMillisecond);

void BM_IdleFrameUpdatesOnly(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        screen.backend.Frame();
        benchmark::DoNotOptimize(screen.rt.scene.ConsumeChanged());
    }
}
BENCHMARK(BM_IdleFrameUpdatesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
