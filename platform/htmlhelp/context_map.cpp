#include "context_map.h"

#include <algorithm>
#include <cstring>

namespace htmlhelp {

namespace {

std::uint32_t readLe32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

} // namespace

ContextMap parseContextMap(std::span<const std::uint8_t> ivb, std::span<const std::uint8_t> strings)
{
    ContextMap map;
    if (ivb.size() < 4)
        return map;
    // The stated count is only believed as far as the file actually reaches.
    const std::size_t stated = readLe32(ivb.data());
    const std::size_t available = std::min(stated, ivb.size() - 4);
    const std::size_t pairs = available / 8;
    for (std::size_t i = 0; i < pairs; ++i) {
        const std::uint8_t* pair = ivb.data() + 4 + 8 * i;
        const std::uint32_t id = readLe32(pair);
        const std::size_t offset = readLe32(pair + 4);
        if (offset >= strings.size())
            continue;
        const auto* begin = reinterpret_cast<const char*>(strings.data() + offset);
        const auto* end = static_cast<const char*>(std::memchr(begin, 0, strings.size() - offset));
        if (!end || end == begin)
            continue;
        map.emplace(id, std::string(begin, end));
    }
    return map;
}

} // namespace htmlhelp
