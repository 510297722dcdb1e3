// The programs' statements, through the proxies, on a real control: every member is reached
// with the kind of use the control answers and the argument types it takes, and lands in the
// plot as meant.

#include "shell/proxies.h"
#include "velograph/dispatch/control.h"
#include "velograph/dispatch/error.h"
#include "velograph/model/plot.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace shell {
namespace {

using velograph::Variant;
using velograph::model::AxisId;

class ProxyOnControl : public ::testing::Test {
protected:
    std::shared_ptr<velograph::model::Plot> plot = std::make_shared<velograph::model::Plot>();
    Velograph Velograph1{velograph::dispatch::makeControlObject(plot)};
};

TEST_F(ProxyOnControl, MaskAndMeasuredCurve)
{
    Velograph1.Ticker().Interval(I2{500});
    Velograph1.Ticker().Enabled(true);
    const std::array<double, 6> UpperX{0.02, 0.2, 0.25, 0.75, 0.8, 0.97};
    const std::array<double, 6> UpperY{-37, -31, 49, 49, -31, -37};
    const std::array<double, 6> LowerX{0.02, 0.25, 0.3, 0.7, 0.75, 0.98};
    const std::array<double, 6> LowerY{-43, -49, 31, 31, -49, -43};
    Limit UpperMask = Velograph1.LimitList().Add("upper", UpperX, UpperY, I4{-1}, I4{1}, true, true);
    UpperMask.ShowName(false);
    UpperMask.Data().FillOpacity(I4{130});
    UpperMask.Data().ColorSetting().Color(I4::bits(0x80000011u));
    UpperMask.Data().FillOutside(true);
    Velograph1.LimitList().Add("lower", LowerX, LowerY, I4{-1}, I4{2}, true, true);

    std::vector<Variant> Samples(500, Variant(0.0));
    ASSERT_EQ(Velograph1.CurveList().Count(), 0);
    Curve MeasuredCurve = Velograph1.CurveList().Add("Curve1", 0.0, 0.002, Samples, I4{-1});
    EXPECT_FALSE(MeasuredCurve.WithinLimits());  // 0 is above the upper mask's -37 at x = 0.02
    for (std::size_t i = 0; i < Samples.size(); ++i) {
        Samples[i] = Variant(i >= 125 && i < 375 ? 40.0 : -40.0);
    }
    MeasuredCurve = Velograph1.CurveList().Item(I2{0});
    MeasuredCurve.Data().SetData(0.0, 0.002, Samples, I4{-1});
    EXPECT_TRUE(MeasuredCurve.WithinLimits());
    const double d = UpperMask.Data().OffsetTo(MeasuredCurve.Data());
    Velograph1.LimitList().ApplyOffset(-d);
    Velograph1.Axes().Rescale();

    EXPECT_EQ(plot->ticker().interval(), 500);
    EXPECT_TRUE(plot->ticker().enabled());
    ASSERT_EQ(plot->limits().count(), 2u);
    const auto& upper = *plot->limits().limits()[0];
    EXPECT_EQ(upper.name(), "upper");
    EXPECT_FALSE(upper.showName());
    EXPECT_EQ(upper.data().fillOpacity(), 130);
    EXPECT_EQ(upper.data().color().value(), 0x80000011u);
    EXPECT_TRUE(upper.data().fillOutside());
    EXPECT_EQ(plot->curves().count(), 1u);
    EXPECT_EQ(Velograph1.CurveList().Item(I2{0}).Data().PointCount(), 500);
}

TEST_F(ProxyOnControl, BandsLevelsAndTheMainSwitch)
{
    std::vector<double> X(51), Y(51, 1.0);
    for (std::size_t i = 0; i < X.size(); ++i) {
        X[i] = static_cast<double>(i);
    }
    Curve curve = Velograph1.CurveList().Add("one", 0.0, 1.0, Y, I4{-1});
    curve.Data().Level(I2{-50});
    LimitList own = curve.LimitList();
    own.Add("T1lo", X, Y, I4{-1}, I4{2}, true, true).Data().Level(I2{-50});
    Velograph1.Options().MainSwitch().On(true);
    Velograph1.Axes().XAxis().Maximum(I2{50});
    curve.Data().Mode(I4{2});

    EXPECT_EQ(plot->curves().curves()[0]->data().level(), -50);
    EXPECT_EQ(plot->curves().curves()[0]->limits().count(), 1u);
    EXPECT_EQ(plot->limits().count(), 0u);
    EXPECT_TRUE(plot->mainSwitch().on());
    EXPECT_EQ(plot->axis(AxisId::X).range().max, 50.0);
}

TEST_F(ProxyOnControl, MarkersArrowsAndPointer)
{
    Marker m = Velograph1.MarkerList().Add(1.3, 2.6, I4{0xFF0000}, I4{12});
    m.Arrow().Length(I2{1});
    Velograph1.Axes().XAxis().Minimum(I2{0});
    Velograph1.Axes().XAxis().Maximum(14.3);
    Velograph1.Axes().XAxis().Grid(I4{0});
    Velograph1.TextList().Item(I4{0}).Visible(false);

    I4 x{100};
    const double px = Velograph1.Axes().XAxis().PixelToValue(x);
    EXPECT_EQ(x, I4{100});
    EXPECT_TRUE(std::isfinite(px));
    ASSERT_EQ(Velograph1.MarkerList().Count(), 1);
    Marker first = Velograph1.MarkerList().Item(I4{0});
    EXPECT_EQ(first.X(), 1.3);
    EXPECT_EQ(first.Y(), 2.6);
    first.Arrow().Angle(0.5);
    first.Arrow().Length(1.0 / 3.0);
    first.Arrow().Direction(I4{2});
    first.Arrow().Tangent(true);

    const auto& arrow = plot->markers().markers()[0]->arrow();
    EXPECT_EQ(arrow.angle(), 0.5);
    EXPECT_EQ(arrow.length(), 1.0 / 3.0);
    EXPECT_TRUE(arrow.tangent());
    EXPECT_EQ(plot->axis(AxisId::X).range(), (velograph::model::Range{0.0, 14.3}));
    EXPECT_EQ(plot->axis(AxisId::X).grid(), 0);
    EXPECT_FALSE(Velograph1.TextList().Item(I4{0}).Visible());
}

TEST_F(ProxyOnControl, ReadBackCopiesIntoTheCallersArrays)
{
    std::array<Variant, 20> y;
    for (std::size_t i = 0; i < y.size(); ++i) {
        y[i] = Variant(static_cast<double>(i) * 1.5);
    }
    Velograph1.CurveList().Add("One", 0.0, 1.0, y, I4{-1});
    CurveData data = Velograph1.CurveList().Item(I2{0}).Data();
    I4 n{data.PointCount()};
    std::vector<double> X(static_cast<std::size_t>(n.value) + 1, -1.0), Y(X.size(), -1.0);
    data.CopyX(I4{0}, n, X);
    data.CopyY(I4{0}, n, Y);
    EXPECT_EQ(n, I4{20});
    EXPECT_EQ(X[19], 19.0);
    EXPECT_EQ(Y[19], 28.5);
    EXPECT_EQ(X[20], -1.0);  // never past what was copied

    I4 many{50};
    std::vector<double> small(5);
    data.CopyX(I4{18}, many, small);
    EXPECT_EQ(many, I4{2});
}

TEST_F(ProxyOnControl, MapSettingsAndBitmapMode)
{
    class SizeOnlyLoader : public velograph::model::ImageLoader {
    public:
        velograph::model::ImageResult probe(const std::string&) override { return {nullptr, {700, 500}, {}}; }
        velograph::model::ImageResult load(const std::string&) override
        {
            return {std::make_shared<velograph::model::DecodedPicture>(), {700, 500}, {}};
        }
    };
    plot->setImageLoader(std::make_shared<SizeOnlyLoader>());

    Velograph1.TextList().Item(I4{4}).Text("km");
    Velograph1.ColorList().Item(I4{6}).Color(I4{65535});
    Velograph1.Axes().YAxis().Minimum(I2{0});
    Velograph1.Axes().BitmapMode().On(I2{1});
    EXPECT_TRUE(Velograph1.Axes().BitmapMode().On());
    Velograph1.Axes().BitmapMode().On(I2{0});
    EXPECT_FALSE(Velograph1.Axes().BitmapMode().On());
    double x = 0, y = 0, sx = 0.14333, sy = 0.14333;
    Velograph1.BitmapList().Add("Europe", "..\\..\\europe.png", x, y, sx, sy);

    EXPECT_EQ(Velograph1.TextList().Item(I4{4}).Text(), "km");
    EXPECT_EQ(Velograph1.ColorList().Item(I4{6}).Color(), I4{65535});
    EXPECT_EQ(plot->axis(AxisId::Y).range().min, 0.0);
    ASSERT_EQ(Velograph1.BitmapList().Count(), 1);
    EXPECT_EQ(plot->pictures().pictures()[0].sx, 0.14333);
}

TEST_F(ProxyOnControl, TheControlsErrorsReachTheCaller)
{
    try {
        Velograph1.CurveList().Item(I2{3});
        ADD_FAILURE() << "no error";
    } catch (const velograph::Error& e) {
        EXPECT_EQ(e.object(), "CurveList");
        EXPECT_EQ(e.member(), "Item");
    }
}

} // namespace
} // namespace shell
