// Cost of the audio callback: one device buffer (1024 stereo frames, as the
// SDL mixer opens the device) mixed from a number of looping voices.
// "allocs" counts heap allocations per buffer; the callback must show 0.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "AllocationCount.h"
#include "platform/audio/VoiceMixer.h"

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
    long before = bench::AllocationCount::Now();
    for (auto _ : state) {
        mixer.Mix(buffer.data(), kBufferFrames);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["allocs"] = benchmark::Counter(double(bench::AllocationCount::Now() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * std::int64_t(kBufferFrames));
}
BENCHMARK(BM_MixOneDeviceBuffer)->Arg(1)->Arg(8)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
