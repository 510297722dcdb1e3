// Scans are counted as a decoder meets them, and a JPEG of too many is refused before decoding.

#include "desktop/picture_scans.h"

#include "repeated_scan_jpeg.h"

#include <gtest/gtest.h>

#include <vector>

namespace desktop {
namespace {

using Bytes = std::vector<unsigned char>;

TEST(PictureScans, CountsScansAsADecoderMeetsThem)
{
    // A scan header: the marker, length 8, one component, spectral range, approximation.
    const Bytes scan{0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00};
    auto jpeg = [](std::initializer_list<Bytes> parts) {
        Bytes out{0xFF, 0xD8};
        for (const Bytes& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const Bytes comment{0xFF, 0xFE, 0x00, 0x06, 0xFF, 0xDA, 0xFF, 0xDA}; // a scan marker inside a segment
    const Bytes codedData{0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD3, 0x56};    // a stuffed zero, a restart
    const Bytes endOfImage{0xFF, 0xD9};
    const struct {
        const char* what;
        Bytes bytes;
        std::size_t scans;
    } cases[] = {
        {"not a JPEG", Bytes{0x89, 'P', 'N', 'G', 0xFF, 0xDA}, 0},
        {"nothing after the start", jpeg({}), 0},
        {"one scan", jpeg({scan, codedData, endOfImage}), 1},
        {"markers inside a segment and inside coded data", jpeg({comment, scan, codedData, scan, codedData}), 2},
        {"fill bytes and stray bytes before markers", jpeg({{0x00, 0x17, 0xFF, 0xFF}, scan, {0xFF, 0xFF}, scan}), 2},
        {"nothing counted past the end of the image", jpeg({scan, endOfImage, scan, scan}), 1},
        {"a scan header cut short", jpeg({scan, {0xFF, 0xDA, 0x00}}), 1},
        {"a DC scan and five copies of an AC scan", tools::jpegWithRepeatedScan(40, 24, 5), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(countJpegScans(c.bytes), c.scans);
    }
}

TEST(PictureScans, AJpegOfMoreScansThanTheBoundIsRefused)
{
    const auto within = tools::jpegWithRepeatedScan(4096, 4096, kMaxJpegScans - 1);
    const auto past = tools::jpegWithRepeatedScan(4096, 4096, kMaxJpegScans);
    EXPECT_EQ(pictureRefusal(within), "");
    EXPECT_EQ(countJpegScans(past), kMaxJpegScans + 1);
    EXPECT_EQ(pictureRefusal(past).find("has more than 100 scans"), 0u) << pictureRefusal(past);
    // Counting stops just past the bound, however many there are.
    EXPECT_EQ(countJpegScans(tools::jpegWithRepeatedScan(64, 64, 20000)), kMaxJpegScans + 1);
}

} // namespace
} // namespace desktop
