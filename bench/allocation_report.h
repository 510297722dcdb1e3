#pragma once
// The allocations a benchmark makes, counted by the allocation_counter library it links.

#include "allocation_counter.h"

#include <benchmark/benchmark.h>

namespace bench {

using tools::allocationCount;

// Reports the allocations since `before` as the counter "allocs/iter", averaged per iteration.
inline void reportAllocations(benchmark::State& state, long before)
{
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(allocationCount() - before), benchmark::Counter::kAvgIterations);
}

} // namespace bench
