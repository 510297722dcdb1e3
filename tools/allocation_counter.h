#pragma once
// Counts the heap allocations of the whole process: linking the allocation_counter library
// replaces the global operator new and delete, so that a benchmark or a test can say how many
// allocations an operation makes.

namespace tools {

// Allocations made so far by operator new, on any thread.
long allocationCount();

} // namespace tools
