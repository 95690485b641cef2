// Pointer handling over a busy UI: raycasts and drags through a canvas of
// ~600 nodes, and frames of a UI whose graphics are idle. Reports heap
// allocations per iteration, which must be 0 in steady state.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "platform/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

class Dragger : public pf::Component, public pf::IDragHandler {
  public:
    void OnDrag(pf::PointerEventData& e) override { moved += e.delta.Length(); }
    float moved = 0;
};

// The image makes each box something a raycast can meet, and the returned node lets the caller
// nest more boxes inside it.
pf::Node* Box(pf::Node* parent, float x, float y, float w, float h) {
    pf::Node* node = parent->CreateChild("box");
    pf::RectTransform& rect = node->MakeRect();
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({w, h});
    node->AddComponent<pf::Image>();
    return node;
}

// 20 rows of 10 cells, each cell a button with an icon and a label.
void BuildScene(pf::Runtime& rt) {
    rt.scene.CreateNode("Main Camera")->AddComponent<pf::Camera>();
    pf::Node* canvas = rt.scene.CreateNode("Canvas");
    canvas->AddComponent<pf::Canvas>();
    canvas->AddComponent<pf::CanvasScaler>();
    pf::Node* panel = Box(canvas, 0, 0, 720, 1280);
    panel->AddComponent<Dragger>();
    for (int row = 0; row < 20; ++row) {
        // Rows sit at -600 to 540 in steps of 60 and are 56 high, so a gap of 4 lies between
        // neighbours.
        pf::Node* line = Box(panel, 0, -600 + row * 60.0f, 700, 56);
        for (int col = 0; col < 10; ++col) {
            // Columns run from -315 to 315 in steps of 70; with cells 64 wide, a gap of 6 remains.
            pf::Node* cell = Box(line, -315 + col * 70.0f, 0, 64, 50);
            cell->AddComponent<pf::Button>();
            // The icon covers the middle of its button, so it opts out of raycasts to keep it from
            // taking the hit.
            Box(cell, 0, 0, 40, 40)->GetComponent<pf::Image>()->SetRaycastTarget(false);
            cell->CreateChild("label")->AddComponent<pf::Text>()->SetText("7");
        }
    }
    // One frame runs here so that the scene's first-frame work stays out of the measured loops.
    rt.Frame(1.0f / 45);
}

void BM_RaycastAt(benchmark::State& state) {
    pf::Runtime rt;
    BuildScene(rt);
    float x = 0;
    // A raycast before the count starts keeps one-time allocations out of the result.
    rt.events.RaycastAt({10, 10});
    long before = bench::AllocationCount::Now();
    for (auto _ : state) {
        // Sweeps 7, 14, up to 707, then wraps to 0, so the ray crosses cells as well as the gaps
        // between them.
        x = x > 700 ? 0 : x + 7;
        benchmark::DoNotOptimize(rt.events.RaycastAt({x, 640}));
    }
    // Dividing as doubles keeps rare allocations visible: one in 1000 iterations reports 0.001,
    // not 0.
    state.counters["allocs/iter"] =
        double(bench::AllocationCount::Now() - before) / double(state.iterations());
}
BENCHMARK(BM_RaycastAt);

void BM_DragMove(benchmark::State& state) {
    pf::Runtime rt;
    BuildScene(rt);
    rt.events.PointerDown({360, 640});
    // The press and this first move of 60 come before the count, so the loop measures only moves
    // that continue the drag.
    rt.events.PointerMove({360, 700});
    float y = 700;
    long before = bench::AllocationCount::Now();
    for (auto _ : state) {
        // Climbs by 3 from 700 to 1201, then jumps back to 100, which makes one long move per
        // sweep.
        y = y > 1200 ? 100 : y + 3;
        rt.events.PointerMove({360, y});
    }
    state.counters["allocs/iter"] =
        double(bench::AllocationCount::Now() - before) / double(state.iterations());
    rt.events.PointerUp({360, y});
}
BENCHMARK(BM_DragMove);

void BM_IdleUIFrame(benchmark::State& state) {
    pf::Runtime rt;
    BuildScene(rt);
    rt.Frame(1.0f / 45);
    long before = bench::AllocationCount::Now();
    for (auto _ : state) rt.Frame(1.0f / 45);
    state.counters["allocs/iter"] =
        double(bench::AllocationCount::Now() - before) / double(state.iterations());
}
BENCHMARK(BM_IdleUIFrame);

}  // namespace

BENCHMARK_MAIN();
