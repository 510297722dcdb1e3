#pragma once
// The frame of a plot (background, plot area, grid, border, axes with their labels, titles and
// footnotes) kept as a picture between paints, so that a paint after new points costs one copy of
// it instead of laying out and drawing every text again.

#include "keep_on_repeat.h"

#include <QImage>
#include <QLineF>
#include <QRgb>
#include <QSize>

#include <array>
#include <cstdint>
#include <vector>

namespace velograph::view {

// Everything the frame's picture depends on; a picture is reused only for an equal key.
struct FrameKey {
    const void* plot = nullptr;
    std::uint64_t revision = 0;        // the plot's count of changes other than new points
    QSize devicePixels;
    double pixelRatio = 0.0;
    QImage::Format format = QImage::Format_Invalid;
    std::array<QRgb, 5> colours{};     // the frame's colours as the palette resolves them
    std::array<double, 12> maps{};     // v0, v1, p0, p1 of X, Y and Y1
    std::array<double, 4> area{};      // the plot area: left, top, width, height

    bool operator==(const FrameKey&) const = default;
};

// The frame as a picture, and the axes' ticks in it: they touch the plot area's edge, where the
// data's clipped edge may cover them, and are drawn again over the data.
struct FramePicture {
    QImage image;
    std::vector<QLineF> ticks;
    // For each row of the image, the first row of equal pixels. Most rows of a frame repeat
    // others (the plot area between grid lines, the margins between labels), so a copy that
    // reads only the rows that differ costs little more than its writes.
    std::vector<int> sourceRows;
};

// For each row of `image`, the first row with the same pixels.
std::vector<int> firstEqualRows(const QImage& image);

class FrameCache {
public:
    // The picture for `key`: the one kept, or a new one that `paint(FramePicture&)` fills when the
    // same key comes twice in a row (see KeepOnRepeat). Null otherwise: the caller then draws the
    // frame itself.
    template <class Paint>
    const FramePicture* picture(const FrameKey& key, Paint paint)
    {
        switch (policy_.next(key)) {
        case KeepOnRepeat<FrameKey>::Step::Use:
            return &picture_;
        case KeepOnRepeat<FrameKey>::Step::Draw:
            return nullptr;
        case KeepOnRepeat<FrameKey>::Step::Make:
            break;
        }
        if (!remake(key)) {
            policy_.lost();
            return nullptr;
        }
        paint(picture_);
        picture_.sourceRows = firstEqualRows(picture_.image);
        policy_.kept(key);
        return &picture_;
    }
    void clear() { policy_.forget(); }

private:
    // Storage for a picture of `key`'s size and format; false when there is none.
    bool remake(const FrameKey& key);

    KeepOnRepeat<FrameKey> policy_;
    FramePicture picture_;
};

} // namespace velograph::view
