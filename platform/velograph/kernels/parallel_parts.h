#pragma once
// Long passes over memory shared among a few processors: one core reaches only a share of the
// memory's speed, and a copy of 10M values runs several times faster on four.

#include <cstddef>
#include <functional>

namespace velograph::kernels {

// How many parts a pass over `count` items is worth sharing among: 1 below `leastEach` items a
// part, and never more than this process may run on at once nor than four.
std::size_t partsFor(std::size_t count, std::size_t leastEach);

// Runs work(0) .. work(parts - 1) at once, work(0) on the calling thread and each other on a
// thread of its own (on the calling thread, after the others, when its thread cannot start),
// and returns when all are done. `work` must not throw.
void runParts(std::size_t parts, const std::function<void(std::size_t)>& work);

} // namespace velograph::kernels
