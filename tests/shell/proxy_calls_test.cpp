// The proxies cross the object model with the member numbers of the table and exactly the
// argument types their callers give.

#include "call_table.h"
#include "recording_object.h"
#include "shell/proxies.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace shell {
namespace {

using velograph::Variant;

class ProxyCalls : public ::testing::Test {
protected:
    Recorder rec;
    Recorder other{"Limit"};
    Velograph Velograph1{rec.root()};
};

TEST_F(ProxyCalls, SettingsGoAcrossInTheTypeTheCallerChose)
{
    Velograph1.Ticker().Interval(I2{500});
    Velograph1.Ticker().Enabled(true);
    Velograph1.Axes().XAxis().Maximum(I2{50});
    Velograph1.Axes().XAxis().Maximum(14.3);
    Velograph1.Axes().YAxis().Minimum(I4{0});
    Velograph1.Axes().YAxis().Grid(I4{0});
    Velograph1.Options().MainSwitch().On(true);
    Velograph1.Axes().BitmapMode().On(I2{1});
    Velograph1.ColorList().Item(I4{6}).Color(I4{65535});
    Velograph1.TextList().Item(I4{4}).Text("km");
    Velograph1.TextList().Item(I4{0}).Visible(false);

    EXPECT_TRUE(callsMatch(rec.lines(Recorder::Lines::Leaves), {
        "put Velograph.Ticker.Interval = I2 500",
        "put Velograph.Ticker.Enabled = B true",
        "put Velograph.Axes.XAxis.Maximum = I2 50",
        "put Velograph.Axes.XAxis.Maximum = R8 14.3",
        "put Velograph.Axes.YAxis.Minimum = I4 0",
        "put Velograph.Axes.YAxis.Grid = I4 0",
        "put Velograph.Options.MainSwitch.On = B true",
        "put Velograph.Axes.BitmapMode.On = I2 1",
        "get Velograph.ColorList.Item(I4 6)",
        "put Velograph.ColorList.Item.Color = I4 65535",
        "get Velograph.TextList.Item(I4 4)",
        "put Velograph.TextList.Item.Text = S \"km\"",
        "get Velograph.TextList.Item(I4 0)",
        "put Velograph.TextList.Item.Visible = B false",
    }));
}

TEST_F(ProxyCalls, EveryStepOfAChainIsFetchedAfresh)
{
    Velograph1.Axes().XAxis().Grid(I4{0});
    EXPECT_TRUE(callsMatch(rec.lines(), {
        "get Velograph.Axes",
        "get Velograph.Axes.XAxis",
        "put Velograph.Axes.XAxis.Grid = I4 0",
    }));
}

TEST_F(ProxyCalls, SystemColoursGoAsTheirBitPattern)
{
    Limit UpperMask = Velograph1.LimitList().Item(I4{0});
    UpperMask.Data().ColorSetting().Color(I4::bits(0x80000011u));
    UpperMask.Data().FillOpacity(I4{130});
    UpperMask.Data().FillOutside(true);
    UpperMask.ShowName(false);

    EXPECT_TRUE(callsMatch(rec.lines(Recorder::Lines::Leaves), {
        "get Velograph.LimitList.Item(I4 0)",
        "put Velograph.LimitList.Item.Data.Color.Color = I4 -2147483631",
        "put Velograph.LimitList.Item.Data.FillOpacity = I4 130",
        "put Velograph.LimitList.Item.Data.FillOutside = B true",
        "put Velograph.LimitList.Item.ShowName = B false",
    }));
}

TEST_F(ProxyCalls, ArraysGoAsViewsOfTheCallersStorage)
{
    std::array<Variant, 3> Samples{1.5, -2.0, 0.25};
    const std::vector<double> X{0.02, 0.2, 0.25};
    const std::vector<double> Y{-37.0, -31.0, 49.0};
    const void* seen = nullptr;
    rec.answer("LimitList.Add", [&](std::span<Variant> args) {
        seen = args[1].doubles().data;
        return Variant(other.root());
    });

    Curve MeasuredCurve = Velograph1.CurveList().Add("Curve1", 0.0, 0.002, Samples, I4{-1});
    MeasuredCurve.Data().SetData(0.0, 0.002, Samples, I4{-1});
    Velograph1.LimitList().Add("upper", X, Y, I4{-1}, I4{1}, true, true);

    EXPECT_EQ(seen, X.data());
    EXPECT_TRUE(callsMatch(rec.lines(Recorder::Lines::Leaves), {
        "call Velograph.CurveList.Add(S \"Curve1\", R8 0, R8 0.002, V[3]{R8 1.5, R8 -2, R8 0.25}, I4 -1)",
        "call Velograph.CurveList.Add.Data.SetData(R8 0, R8 0.002, V[3]{R8 1.5, R8 -2, R8 0.25}, I4 -1)",
        "call Velograph.LimitList.Add(S \"upper\", A[3]{0.02, 0.2, 0.25}, A[3]{-37, -31, 49}, I4 -1, I4 1, "
        "B true, B true)",
    }));
}

TEST_F(ProxyCalls, ObjectsGoAsReferences)
{
    Limit UpperMask = Velograph1.LimitList().Item(I4{0});
    Curve MeasuredCurve = Velograph1.CurveList().Item(I2{0});
    rec.answer("LimitList.Item.Data.OffsetTo", Variant(2.5));

    const double d = UpperMask.Data().OffsetTo(MeasuredCurve.Data());
    Velograph1.LimitList().ApplyOffset(-d);

    EXPECT_TRUE(callsMatch(rec.lines(Recorder::Lines::Leaves), {
        "get Velograph.LimitList.Item(I4 0)",
        "get Velograph.CurveList.Item(I2 0)",
        "call Velograph.LimitList.Item.Data.OffsetTo(Object Velograph.CurveList.Item.Data)",
        "call Velograph.LimitList.ApplyOffset(R8 -2.5)",
    }));
}

TEST_F(ProxyCalls, ByReferenceArgumentsComeBackAsTheControlLeftThem)
{
    rec.answer("Axes.XAxis.PixelToValue", [](std::span<Variant> args) {
        Variant& pixel = args[0].target();
        const double value = pixel.i4() * 0.5;
        pixel = Variant(std::int32_t{pixel.i4() + 1});
        return Variant(value);
    });
    // Copies two points and says so, though three were asked for.
    rec.answer("CurveList.Item.Data.CopyX", [](std::span<Variant> args) {
        const auto& out = args[2].target().doubles();
        EXPECT_TRUE(out.writable);
        double* write = const_cast<double*>(out.data);
        write[0] = 7.0;
        write[1] = 8.0;
        args[1].target() = Variant(std::int32_t{2});
        return Variant();
    });
    rec.answer("BitmapList.Add", [](std::span<Variant> args) {
        for (std::size_t i = 2; i < 6; ++i) {
            args[i].target() = Variant(args[i].target().r8() + 1.0);
        }
        return Variant();
    });

    I4 x{40};
    EXPECT_EQ(Velograph1.Axes().XAxis().PixelToValue(x), 20.0);
    EXPECT_EQ(x, I4{41});

    I4 n{3};
    std::vector<double> X(4, 0.0);
    Velograph1.CurveList().Item(I2{0}).Data().CopyX(I4{0}, n, X);
    EXPECT_EQ(n, I4{2});
    EXPECT_EQ(X, (std::vector<double>{7.0, 8.0, 0.0, 0.0}));

    double px = 0, py = 0, sx = 0.14333, sy = 0.14333;
    Velograph1.BitmapList().Add("Europe", "..\\..\\europe.png", px, py, sx, sy);
    EXPECT_EQ(px, 1.0);
    EXPECT_EQ(sy, 1.14333);

    EXPECT_TRUE(callsMatch(rec.lines(Recorder::Lines::Leaves), {
        "call Velograph.Axes.XAxis.PixelToValue(&I4 40)",
        "get Velograph.CurveList.Item(I2 0)",
        "call Velograph.CurveList.Item.Data.CopyX(I4 0, &I4 3, &A[4]{0, 0, 0, 0})",
        "call Velograph.BitmapList.Add(S \"Europe\", S \"..\\..\\europe.png\", &R8 0, &R8 0, &R8 0.14333, "
        "&R8 0.14333)",
    }));
}

TEST_F(ProxyCalls, MarkersAndArrows)
{
    Marker m = Velograph1.MarkerList().Add(1.3, 2.6, I4{0xFF0000}, I4{12});
    m.Arrow().Length(I2{1});
    m.Arrow().Length(1.0 / 3.0);
    m.Arrow().Angle(0.5);
    m.Arrow().Direction(I4{2});
    m.Arrow().Tangent(true);
    Velograph1.Axes().Rescale();

    EXPECT_TRUE(callsMatch(rec.lines(Recorder::Lines::Leaves), {
        "call Velograph.MarkerList.Add(R8 1.3, R8 2.6, I4 16711680, I4 12)",
        "put Velograph.MarkerList.Add.Arrow.Length = I2 1",
        "put Velograph.MarkerList.Add.Arrow.Length = R8 0.3333333333333333",
        "put Velograph.MarkerList.Add.Arrow.Angle = R8 0.5",
        "put Velograph.MarkerList.Add.Arrow.Direction = I4 2",
        "put Velograph.MarkerList.Add.Arrow.Tangent = B true",
        "call Velograph.Axes.Rescale()",
    }));
}

// A caller cannot pass a type it did not write: a plain int is neither a boolean nor "a number"
// whose type the member would have to guess.
template <class T>
concept AcceptsIntForFlag = requires(T t) { t.Visible(0); };
template <class T>
concept AcceptsIntForNumber = requires(T t) { t.Maximum(50); };
template <class T>
concept AcceptsBoolForNumber = requires(T t) { t.Length(true); };
static_assert(!AcceptsIntForFlag<TextItem>);
static_assert(!AcceptsIntForNumber<Axis>);
static_assert(!AcceptsBoolForNumber<Arrow>);
static_assert(I4::bits(0x80000011u).value == -2147483631);

} // namespace
} // namespace shell
