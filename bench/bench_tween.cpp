// Cost of the tween engine per frame: advancing many running tweens, and the
// create-then-complete cycle of short tweens. "allocs" counts heap
// allocations per iteration; steady state should show 0.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCount.h"
#include "platform/Runtime.h"
#include "platform/scene/Node.h"

namespace {

constexpr float kFrame = 1.0f / 45.0f;

// A runtime with `count` top-level nodes and the game's tween reservation.
struct Bench {
    explicit Bench(int count) {
        runtime.tweens.Reserve(1000, 500);
        for (int i = 0; i < count; ++i) {
            nodes.push_back(runtime.scene.CreateNode("n"));
        }
    }
    pf::Runtime runtime;
    std::vector<pf::Node*> nodes;
};

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs"] = benchmark::Counter(double(bench::AllocationCount::Now() - before),
                                                  benchmark::Counter::kAvgIterations);
}

// Each node carries one move that loops forever, so every frame moves them all.
void BM_UpdateRunningNodeTweens(benchmark::State& state) {
    Bench scene(int(state.range(0)));
    pf::TweenManager& tweens = scene.runtime.tweens;
    for (pf::Node* node : scene.nodes) tweens.LocalMove(node, {5, 3, 0}, 1).SetLoops(-1);
    tweens.Update(kFrame, kFrame);
    long before = bench::AllocationCount::Now();
    for (auto _ : state) tweens.Update(kFrame, kFrame);
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateRunningNodeTweens)->Arg(1000);

// The same through whole runtime frames (scene pass, scheduler, tweens).
void BM_RuntimeFrameWithRunningTweens(benchmark::State& state) {
    Bench scene(int(state.range(0)));
    for (pf::Node* node : scene.nodes) {
        scene.runtime.tweens.Scale(node, {2, 2, 1}, 0.5f).SetLoops(-1);
    }
    scene.runtime.Frame(kFrame);
    long before = bench::AllocationCount::Now();
    for (auto _ : state) scene.runtime.Frame(kFrame);
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RuntimeFrameWithRunningTweens)->Arg(1000);

// Sequences of two moves and a callback, looping forever.
void BM_UpdateRunningSequences(benchmark::State& state) {
    Bench scene(int(state.range(0)));
    pf::TweenManager& tweens = scene.runtime.tweens;
    int laps = 0;
    for (pf::Node* node : scene.nodes) {
        tweens.NewSequence()
            .Append(tweens.LocalMoveX(node, 4, 0.25f))
            .Append(tweens.LocalMoveY(node, 2, 0.25f))
            .AppendCallback([&laps] { ++laps; })
            .SetLoops(-1);
    }
    tweens.Update(kFrame, kFrame);
    long before = bench::AllocationCount::Now();
    for (auto _ : state) tweens.Update(kFrame, kFrame);
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(laps);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateRunningSequences)->Arg(500);

// One short tween made, played to its end and returned to the pool.
void BM_CreateAndCompleteTween(benchmark::State& state) {
    Bench scene(1);
    pf::TweenManager& tweens = scene.runtime.tweens;
    pf::Node* node = scene.nodes[0];
    int done = 0;
    long before = bench::AllocationCount::Now();
    for (auto _ : state) {
        tweens.LocalMoveX(node, 1, 0.01f).OnComplete([&done] { ++done; });
        tweens.Update(kFrame, kFrame);
    }
    ReportAllocations(state, before);
    if (done != int(state.iterations())) state.SkipWithError("a tween did not complete");
}
BENCHMARK(BM_CreateAndCompleteTween);

// A toast-like timeline: fade, hold, fade, callback; completed by a kill.
void BM_CreateAndCompleteSequence(benchmark::State& state) {
    Bench scene(1);
    pf::TweenManager& tweens = scene.runtime.tweens;
    pf::Node* node = scene.nodes[0];
    float alpha = 1;
    long before = bench::AllocationCount::Now();
    for (auto _ : state) {
        pf::Sequence seq = tweens.NewSequence()
                               .Append(tweens.Counter(0, 1, 0.3f, [&alpha](float a) { alpha = a; }))
                               .AppendInterval(1.5f)
                               .Append(tweens.LocalMoveY(node, 1, 0.3f))
                               .AppendCallback([&alpha] { alpha = 0; });
        tweens.Update(kFrame, kFrame);
        seq.Kill(true);
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(alpha);
}
BENCHMARK(BM_CreateAndCompleteSequence);

}  // namespace

BENCHMARK_MAIN();
