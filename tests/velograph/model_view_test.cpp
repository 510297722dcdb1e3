// The view of the plot: pixel/value maps, the user's zoom and pan, the fit to pictures, rescale.

#include "model_fixtures.h"

#include "velograph/model/plot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velograph::model {
namespace {

// A loader that reports a picture of the given size without reading any file.
class FakeLoader : public ImageLoader {
public:
    explicit FakeLoader(ImageSize size) : size_(size) {}
    ImageResult probe(const std::string&) override { return {nullptr, size_, {}}; }
    ImageResult load(const std::string&) override { return {std::make_shared<DecodedPicture>(), size_, {}}; }

private:
    ImageSize size_;
};

class View : public ::testing::Test {
protected:
    View()
    {
        plot.setPlotArea({50, 20, 400, 200});
        plot.axis(AxisId::X).setRange({0, 10});
        plot.axis(AxisId::Y).setRange({-100, 100});
    }
    Range x() const { return plot.viewRange(AxisId::X); }
    Range y() const { return plot.viewRange(AxisId::Y); }

    Plot plot;
};

TEST_F(View, MapsPixelsOfThePlotAreaToTheAxisRanges)
{
    EXPECT_DOUBLE_EQ(plot.pixelToValue(AxisId::X, 50), 0);
    EXPECT_DOUBLE_EQ(plot.pixelToValue(AxisId::X, 450), 10);
    EXPECT_DOUBLE_EQ(plot.pixelToValue(AxisId::X, 850), 20);  // extrapolates outside the area
    EXPECT_DOUBLE_EQ(plot.pixelToValue(AxisId::Y, 20), 100);  // top of the area is the maximum
    EXPECT_DOUBLE_EQ(plot.pixelToValue(AxisId::Y, 220), -100);
    EXPECT_DOUBLE_EQ(plot.valueToPixel(AxisId::Y, 0), 120);
    for (double p : {-1000.0, 0.0, 77.0, 5000.0})
        EXPECT_NEAR(plot.valueToPixel(AxisId::X, plot.pixelToValue(AxisId::X, p)), p, 1e-9);
}

TEST_F(View, AnAxisWithEqualEndsIsWidenedByHalfAUnitOrAPartInABillion)
{
    struct Case {
        double ends;
        Range shown;
    };
    for (const Case& c : {Case{0, {-0.5, 0.5}}, Case{3, {2.5, 3.5}}, Case{-4e9, {-4e9 - 4, -4e9 + 4}}}) {
        plot.axis(AxisId::X).setRange({c.ends, c.ends});
        EXPECT_EQ(x(), c.shown) << c.ends;
        EXPECT_DOUBLE_EQ(plot.pixelToValue(AxisId::X, 50), c.shown.min) << c.ends;
        EXPECT_DOUBLE_EQ(plot.pixelToValue(AxisId::X, 450), c.shown.max) << c.ends;
        EXPECT_NEAR(plot.valueToPixel(AxisId::X, c.ends), 250, 1e-9) << c.ends;
    }
}

// Ranges whose ends differ by so little that the span halves to nothing, or nearly.
TEST_F(View, ARangeTooNarrowToMapIsWidenedAndEveryValueStaysFinite)
{
    constexpr double tiny = 4.9e-324;
    const Range ranges[] = {{0, tiny}, {tiny, 0}, {-tiny, tiny}, {1e-300, 1e-300 + 1e-310}, {1, std::nextafter(1.0, 2.0)}};
    for (const Range& r : ranges) {
        plot.axis(AxisId::X).setRange(r);
        const Range shown = x();
        EXPECT_EQ(shown.min < shown.max, r.min < r.max) << r.min << " " << r.max;
        EXPECT_LE(shown.min / 2 + shown.max / 2 - (r.min / 2 + r.max / 2), 1e-300);
        for (double v : {0.0, tiny, r.min, r.max, 1.0, -1e308})
            EXPECT_TRUE(std::isfinite(plot.valueToPixel(AxisId::X, v))) << r.min << " " << r.max << " at " << v;
        const double left = plot.pixelToValue(AxisId::X, 50);
        const double right = plot.pixelToValue(AxisId::X, 450);
        EXPECT_TRUE(std::isfinite(left) && std::isfinite(right));
        EXPECT_NE(left, right);
        EXPECT_NEAR(plot.valueToPixel(AxisId::X, r.min / 2 + r.max / 2), 250, 1);
    }
}

TEST_F(View, ZoomKeepsTheValueUnderThePointer)
{
    const double at = plot.pixelToValue(AxisId::X, 150);
    plot.zoom(2, 150, 70);
    EXPECT_NEAR(plot.pixelToValue(AxisId::X, 150), at, 1e-12);
    EXPECT_NEAR(x().span(), 5, 1e-12);
    EXPECT_NEAR(y().span(), 100, 1e-12);
    EXPECT_TRUE(plot.userView());
    plot.resetView();
    EXPECT_EQ(x(), (Range{0, 10}));
}

TEST_F(View, ZoomIsBoundedSoThatValuesStayFiniteAndDistinct)
{
    for (int i = 0; i < 2000; ++i)
        plot.zoom(10, 123, 45);
    EXPECT_LT(plot.pixelToValue(AxisId::X, 100), plot.pixelToValue(AxisId::X, 101));
    for (int i = 0; i < 4000; ++i)
        plot.zoom(0.1, 123, 45);
    for (double p : {-2147483648.0, 0.0, 2147483647.0}) {
        EXPECT_TRUE(std::isfinite(plot.pixelToValue(AxisId::X, p)));
        EXPECT_TRUE(std::isfinite(plot.pixelToValue(AxisId::Y, p)));
    }
    EXPECT_TRUE(std::isfinite(x().span()));
    EXPECT_GT(x().span(), 0);
}

TEST_F(View, PanMovesTheContentWithThePointer)
{
    plot.pan(40, -20);  // content right and up: the view moves left and down
    EXPECT_NEAR(x().min, -1, 1e-12);
    EXPECT_NEAR(y().min, -120, 1e-12);
}

TEST_F(View, ARangeSetByTheProgramEndsTheUsersZoomOfThatAxis)
{
    plot.zoom(2, 100, 100);
    plot.axis(AxisId::X).setMaximum(50);
    EXPECT_EQ(x(), (Range{0, 50}));
    EXPECT_NEAR(y().span(), 100, 1e-12);
}

class PictureFit : public View {
protected:
    void addMap()
    {
        // 800 x 400 pixels at 2 pixels per unit: 400 x 200 data units from (100, 50).
        plot.setImageLoader(std::make_shared<FakeLoader>(ImageSize{800, 400}));
        plot.pictures().add("map", "/tmp/map.png", 100, 50, 2, 2);
    }
};

TEST_F(PictureFit, WithoutBitmapModeEachAxisSpansThePictures)
{
    addMap();
    EXPECT_EQ(x(), (Range{100, 500}));
    EXPECT_EQ(y(), (Range{50, 250}));
}

TEST_F(PictureFit, BitmapModeGivesBothAxesOneScale)
{
    plot.bitmapMode().setOn(true);
    EXPECT_EQ(x(), (Range{0, 10}));  // no picture yet: the set ranges hold
    addMap();
    const double perPixelX = x().span() / 400;
    const double perPixelY = y().span() / 200;
    EXPECT_DOUBLE_EQ(perPixelX, perPixelY);
    EXPECT_LE(x().min, 100);
    EXPECT_GE(x().max, 500);
    EXPECT_LE(y().min, 50);
    EXPECT_GE(y().max, 250);

    // The fit follows a resize, and zooming keeps the equal scale.
    plot.setPlotArea({0, 0, 300, 600});
    EXPECT_DOUBLE_EQ(x().span() / 300, y().span() / 600);
    plot.zoom(3, 10, 10);
    EXPECT_DOUBLE_EQ(x().span() / 300, y().span() / 600);
}

TEST_F(PictureFit, HoldsUntilTheUserZoomsAndResetReturnsToIt)
{
    addMap();
    plot.zoom(2, 250, 120);
    const Range zoomed = x();
    plot.pictures().add("more", "/tmp/more.png", 1000, 0, 1, 1);
    EXPECT_EQ(x(), zoomed);
    plot.resetView();
    EXPECT_EQ(x(), (Range{100, 1800}));
}

TEST(Rescale, OverValuesTooCloseToMapFitsARangeThatMaps)
{
    Plot plot;
    plot.setPlotArea({0, 0, 100, 100});
    const std::vector<double> y = {0, 4.9e-324};
    plot.curves().add("c", 0, 4.9e-324, SpanSamples(y));
    plot.rescale();
    for (AxisId id : {AxisId::X, AxisId::Y}) {
        const Range r = plot.axis(id).range();
        EXPECT_LT(r.min, 0);
        EXPECT_GT(r.max, 4.9e-324);
        for (double v : {0.0, 4.9e-324})
            EXPECT_TRUE(std::isfinite(plot.valueToPixel(id, v)));
        EXPECT_NE(plot.pixelToValue(id, 0), plot.pixelToValue(id, 100));
    }
}

TEST(Rescale, SpansCurvesLimitsWithOffsetsAndMarkersWithHeadRoomOnY)
{
    Plot plot;
    const std::vector<double> y = {1, 2, 3};
    plot.curves().add("c", 0, 1, SpanSamples(y));
    test::addLimit(plot.limits(), {{-5, 1}, {0, 10}}, LimitKind::Upper);
    plot.limits().applyOffset(10);  // the limit now reaches 20
    plot.markers().add(7, -20, 0, 1);
    plot.rescale();
    EXPECT_EQ(plot.axis(AxisId::X).range(), (Range{-5, 7}));
    EXPECT_DOUBLE_EQ(plot.axis(AxisId::Y).range().min, -22);
    EXPECT_DOUBLE_EQ(plot.axis(AxisId::Y).range().max, 22);
}

} // namespace
} // namespace velograph::model

namespace velograph::model {
namespace {

TEST(Settings, StoredSettingsAreAppliedWithoutCountingAsTheProgramsOwn)
{
    PlotSettings settings;
    settings.texts[2] = {"Y-Axis", "Lucida Console"};
    settings.axes[0] = {0.19, 21, "%x\\n%X"};
    settings.axes[2] = {-10, 10, "%x"};
    Plot plot;
    plot.apply(settings);
    EXPECT_EQ(plot.texts().item(2).text(), "Y-Axis");
    EXPECT_EQ(plot.texts().item(2).fontFamily(), "Lucida Console");
    EXPECT_EQ(plot.axis(AxisId::X).range(), (Range{0.19, 21}));
    EXPECT_EQ(plot.axis(AxisId::X).format(), "%x\\n%X");
    EXPECT_EQ(plot.viewRange(AxisId::X), (Range{0.19, 21}));
    // The Y1 axis shows once a program uses it, not because the stored settings give it a range.
    EXPECT_FALSE(plot.y1Used());
    plot.axis(AxisId::Y1).setMaximum(20);
    EXPECT_TRUE(plot.y1Used());
}

} // namespace
} // namespace velograph::model

namespace velograph::model {
namespace {

TEST(BitmapModeSwitch, RefitsPicturesButKeepsAZoomWithoutThem)
{
    Plot plot;
    plot.setPlotArea({0, 0, 200, 100});
    plot.zoom(2, 100, 50);
    plot.setBitmapModeByUser(true);
    EXPECT_TRUE(plot.userView());

    plot.setImageLoader(std::make_shared<FakeLoader>(ImageSize{100, 100}));
    plot.pictures().add("map", "/m.png", 0, 0, 1, 1);
    plot.zoom(2, 100, 50);
    plot.bitmapMode().setOn(false);
    EXPECT_FALSE(plot.userView());
    EXPECT_EQ(plot.viewRange(AxisId::X), (Range{0, 100}));
}

} // namespace
} // namespace velograph::model
