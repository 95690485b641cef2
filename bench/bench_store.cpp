// Cost of a durable put (a put and the save that commits it), of a frame's puts sharing one
// commit, of a put that changes nothing, and of a read on the SQLite store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/store/SqliteStore.h"

namespace {

// A store in a fresh temporary directory, removed afterwards.
struct TempStore {
    TempStore() : dir(MakeDir()), store(dir) {}
    ~TempStore() {
        std::error_code error;
        std::filesystem::remove_all(dir, error);
    }
    static std::filesystem::path MakeDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-store-XXXXXX");
        return mkdtemp(pattern.data()) ? pattern : std::string("bench-store");
    }
    std::filesystem::path dir;
    pf::SqliteStore store;
};

void BM_SqliteStoreDurablePut(benchmark::State& state) {
    TempStore temp;
    int value = 0;
    for (auto _ : state) {
        temp.store.SetInt("PuzzleCoin", ++value);
        temp.store.Save();
    }
    if (!temp.store.IsPersistent()) state.SkipWithError("store is not writing to disk");
}
BENCHMARK(BM_SqliteStoreDurablePut);

// A drop that clears lines writes about this many keys in its frame.
void BM_SqliteStoreFrameOfEightPuts(benchmark::State& state) {
    TempStore temp;
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (int key = 0; key < 8; ++key) temp.store.SetInt("key" + std::to_string(key), value);
        temp.store.Save();
    }
    if (!temp.store.IsPersistent()) state.SkipWithError("store is not writing to disk");
}
BENCHMARK(BM_SqliteStoreFrameOfEightPuts);

void BM_SqliteStoreUnchangedPut(benchmark::State& state) {
    TempStore temp;
    temp.store.SetInt("PuzzleCoin", 7);
    temp.store.Save();
    for (auto _ : state) {
        temp.store.SetInt("PuzzleCoin", 7);
        temp.store.Save();
    }
}
BENCHMARK(BM_SqliteStoreUnchangedPut);

void BM_SqliteStoreRead(benchmark::State& state) {
    TempStore temp;
    for (int i = 0; i < 100; ++i) temp.store.SetInt("key" + std::to_string(i), i);
    temp.store.SetInt("PuzzleCoin", 7);
    for (auto _ : state) benchmark::DoNotOptimize(temp.store.GetInt("PuzzleCoin", 0));
}
BENCHMARK(BM_SqliteStoreRead);

}  // namespace

BENCHMARK_MAIN();
