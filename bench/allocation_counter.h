#pragma once
// Counts the heap allocations of the whole process: linking allocation_counter.cpp replaces the
// global operator new, so a benchmark can say how many allocations an operation makes.

#include <benchmark/benchmark.h>

namespace bench {

// Allocations made so far by operator new, on any thread.
long allocationCount();

// Reports the allocations since `before` as the counter "allocs/iter", averaged per iteration.
void reportAllocations(benchmark::State& state, long before);

} // namespace bench
