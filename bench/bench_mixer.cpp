// Cost of the audio callback: one device buffer (1024 stereo frames, as the
// SDL mixer opens the device) mixed from a number of looping voices.
// "allocs" counts heap allocations per buffer; the callback must show 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/audio/VoiceMixer.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Out of line, so the compiler never pairs a new expression with free().
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr std::size_t kBufferFrames = 1024;

void BM_MixOneDeviceBuffer(benchmark::State& state) {
    // A clip of 0.3 s with a sample pattern the compiler cannot fold away.
    std::vector<std::int16_t> clip(2 * 13230);
    for (std::size_t i = 0; i < clip.size(); ++i)
        clip[i] = std::int16_t((i * 7919) % 20000 - 10000);
    pf::VoiceMixer mixer(2);
    for (int v = 0; v < state.range(0); ++v)
        mixer.Start({clip.data(), clip.size() / 2}, 0.5f, true);
    std::vector<std::int16_t> buffer(2 * kBufferFrames);
    long before = allocations.load();
    for (auto _ : state) {
        mixer.Mix(buffer.data(), kBufferFrames);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["allocs"] =
        benchmark::Counter(double(allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * std::int64_t(kBufferFrames));
}
BENCHMARK(BM_MixOneDeviceBuffer)->Arg(1)->Arg(8)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
