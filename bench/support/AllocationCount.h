// Heap allocations made by the benchmark's process so far: linking this in
// replaces the global operator new with one that counts, so a benchmark can
// report allocations per iteration (hot paths must show 0).
#pragma once

namespace bench {

class AllocationCount {
  public:
    static long Now();
};

}  // namespace bench
