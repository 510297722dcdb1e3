#include "desktop/picture_scans.h"

#include <algorithm>

namespace desktop {

namespace {

constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;

// Markers without a length: the start of the image, restarts and TEM.
bool standsAlone(unsigned char marker)
{
    return marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

} // namespace

std::size_t countJpegScans(std::span<const unsigned char> bytes, std::size_t stopAfter)
{
    if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return 0;
    std::size_t scans = 0;
    std::size_t at = 2;
    while (at < bytes.size() && scans <= stopAfter) {
        // As the decoder does, anything up to the next 0xFF is skipped, and so are fill bytes.
        while (at < bytes.size() && bytes[at] != 0xFF)
            ++at;
        while (at < bytes.size() && bytes[at] == 0xFF)
            ++at;
        if (at >= bytes.size())
            break;
        const unsigned char marker = bytes[at++];
        if (marker == kEndOfImage)
            break;
        if (marker == 0x00 || standsAlone(marker))
            continue;
        if (at + 2 > bytes.size())
            break;
        const std::size_t length = std::size_t{bytes[at]} << 8 | bytes[at + 1];
        at += std::max<std::size_t>(length, 2);
        if (marker != kStartOfScan)
            continue;
        ++scans;
        // The scan's coded data runs to the next marker: a 0xFF that is not a stuffed zero or
        // a restart.
        for (; at + 1 < bytes.size(); ++at)
            if (bytes[at] == 0xFF && bytes[at + 1] != 0x00 && !(bytes[at + 1] >= 0xD0 && bytes[at + 1] <= 0xD7))
                break;
    }
    return scans;
}

std::string pictureRefusal(std::span<const unsigned char> bytes)
{
    if (countJpegScans(bytes) > kMaxJpegScans)
        return "has more than " + std::to_string(kMaxJpegScans) + " scans, more than a picture needs and too many to decode";
    return {};
}

} // namespace desktop
