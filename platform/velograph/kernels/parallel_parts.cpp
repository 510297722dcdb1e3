#include "parallel_parts.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace velograph::kernels {

namespace {
constexpr std::size_t MaxParts = 4;

// The processors this process may run on: fewer than the machine has when it is pinned.
std::size_t usableProcessors()
{
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::size_t(std::max(1, CPU_COUNT(&set)));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}
} // namespace

std::size_t partsFor(std::size_t count, std::size_t leastEach)
{
    const std::size_t worth = leastEach == 0 ? count : count / leastEach;
    return std::max<std::size_t>(1, std::min({worth, MaxParts, usableProcessors()}));
}

void runParts(std::size_t parts, const std::function<void(std::size_t)>& work)
{
    std::vector<std::thread> threads;
    std::size_t started = 0;  // threads run parts 1 ..= started
    try {
        threads.reserve(parts);
        for (std::size_t k = 1; k < parts; ++k, ++started)
            threads.emplace_back(std::cref(work), k);
    } catch (const std::exception&) {
        // No more threads to be had: this one does the rest.
    }
    if (parts > 0)
        work(0);
    for (std::size_t k = started + 1; k < parts; ++k)
        work(k);
    for (std::thread& t : threads)
        t.join();
}

} // namespace velograph::kernels
