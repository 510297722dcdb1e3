// What a paint may do past the painter, decided once from the device and the painter's state:
// each of the four answers against a table of devices, ratios, transforms, clips and modes.
#include "velograph/view/raster_target.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QRegion>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace velograph::view;

namespace {

struct TargetCase {
    std::string name;
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    double ratio = 1.0;
    std::function<void(QPainter&)> set = [](QPainter&) {};
    // The answers expected.
    bool direct = true;
    QImage::Format picture = QImage::Format_ARGB32_Premultiplied;
    bool textures = true;
    bool keptPictures = true;
};

void PrintTo(const TargetCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<TargetCase> cases()
{
    constexpr auto Invalid = QImage::Format_Invalid;
    constexpr auto Rgb32 = QImage::Format_RGB32;
    const std::function<void(QPainter&)> nothing = [](QPainter&) {};
    return {
        {"Premultiplied"},
        {"Rgb32AsOffscreenBackingStore", Rgb32, 1.0, nothing, true, Rgb32},
        {"StraightAlphaTakesTexturesOnly", QImage::Format_ARGB32, 1.0, nothing, false, Invalid, true},
        {"SixteenBitTakesNothingDirect", QImage::Format_RGB16, 1.0, nothing, false, Invalid, false},
        {"WholeRatio", QImage::Format_ARGB32_Premultiplied, 2.0},
        {"FractionalRatioIsNotWritten", QImage::Format_ARGB32_Premultiplied, 1.5, nothing, false},
        {"WholeShift", QImage::Format_ARGB32_Premultiplied, 1.0, [](QPainter& p) { p.translate(3, 2); }, true, Invalid, true,
            false},
        {"HalfPixelShift", QImage::Format_ARGB32_Premultiplied, 1.0, [](QPainter& p) { p.translate(0.5, 0); }, false,
            Invalid, true, false},
        {"Rotated", QImage::Format_ARGB32_Premultiplied, 1.0, [](QPainter& p) { p.rotate(30); }, false, Invalid, false,
            false},
        {"OneClipRectangle", QImage::Format_ARGB32_Premultiplied, 1.0, [](QPainter& p) { p.setClipRect(QRect(5, 5, 20, 20)); },
            true, Invalid},
        {"TwoClipRectangles", QImage::Format_ARGB32_Premultiplied, 1.0,
            [](QPainter& p) { p.setClipRegion(QRegion(0, 0, 10, 10) + QRegion(20, 20, 10, 10)); }, false, Invalid},
        {"HalfOpacity", QImage::Format_ARGB32_Premultiplied, 1.0, [](QPainter& p) { p.setOpacity(0.5); }, false,
            QImage::Format_ARGB32_Premultiplied, false},
        {"PlusComposition", QImage::Format_ARGB32_Premultiplied, 1.0,
            [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Plus); }, false,
            QImage::Format_ARGB32_Premultiplied, false},
    };
}

class Target : public ::testing::TestWithParam<TargetCase> {};

TEST_P(Target, AnswersWhatTheDeviceAllows)
{
    const TargetCase& c = GetParam();
    QImage image(QSize(40, 30) * c.ratio, c.format);
    image.setDevicePixelRatio(c.ratio);
    image.fill(Qt::black);
    QPainter p(&image);
    c.set(p);
    const RasterTarget t = RasterTarget::of(p);
    EXPECT_EQ(t.direct(p).has_value(), c.direct);
    EXPECT_EQ(t.pictureFormat(), c.picture);
    EXPECT_EQ(t.texturesFillExactly(), c.textures);
    EXPECT_EQ(t.takesKeptPictures(), c.keptPictures);
    EXPECT_EQ(t.pixelRatio, c.ratio);
    EXPECT_TRUE(t.linesDirect());
    EXPECT_FALSE(RasterTarget::of(p, Rendering::Reference).linesDirect());
}

INSTANTIATE_TEST_SUITE_P(Devices, Target, ::testing::ValuesIn(cases()),
    [](const ::testing::TestParamInfo<TargetCase>& p) { return p.param.name; });

// A recording is not drawn by the raster engine: nothing is written or copied past the painter,
// but a kept picture still goes through it.
TEST(Target, RecordingTakesOnlyPicturesThroughThePainter)
{
    QPicture picture;
    QPainter p(&picture);
    const RasterTarget t = RasterTarget::of(p);
    EXPECT_FALSE(t.direct(p));
    EXPECT_EQ(t.pictureFormat(), QImage::Format_Invalid);
    EXPECT_FALSE(t.texturesFillExactly());
    EXPECT_TRUE(t.takesKeptPictures());
}

// The direct writes keep to the item's clip, read when it draws, and to the image.
TEST(Target, DirectWritesStayInTheClipSetAfterwards)
{
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    const RasterTarget t = RasterTarget::of(p);
    p.setClipRect(QRect(10, 5, 8, 12));
    const auto direct = t.direct(p);
    ASSERT_TRUE(direct);
    for (double x : {5.5, 12.5, 35.5})
        direct->blendColumn(x, -10, 50, qRgb(255, 255, 255));
    p.end();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            EXPECT_EQ(image.pixel(x, y) == qRgb(255, 255, 255), x == 12 && y >= 5 && y < 17) << x << ", " << y;
}

} // namespace
