#include "huge_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace velograph::model {

namespace {
constexpr std::size_t HugePage = std::size_t(2) << 20;
// Below this a store spans too few huge pages to save misses.
constexpr std::size_t Smallest = 2 * HugePage;
} // namespace

void adviseHugePages([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (!data || bytes < Smallest)
        return;
    // Only whole huge pages of the range: the pages around it may belong to other allocations.
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(HugePage - 1);
    if (begin < end)
        static_cast<void>(madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE));
#endif
}

void reserveAdvised(std::vector<double>& values, std::size_t count)
{
    if (values.capacity() >= count)
        return;
    std::vector<double> room;
    room.reserve(count);
    adviseHugePages(room.data(), count * sizeof(double));
    room.assign(values.begin(), values.end());
    values.swap(room);
}

std::vector<double> advisedValues(std::size_t count)
{
    std::vector<double> values;
    reserveAdvised(values, count);
    values.resize(count);
    return values;
}

} // namespace velograph::model
