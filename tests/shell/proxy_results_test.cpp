// What the proxies make of the control's answers: results in the type they promise, objects
// wrapped, and an answer of another type an error that names the object and member.

#include "recording_object.h"
#include "shell/proxies.h"
#include "velograph/dispatch/error.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using velograph::Variant;

class ProxyResults : public ::testing::Test {
protected:
    Recorder rec;
    Velograph Velograph1{rec.root()};
};

TEST_F(ProxyResults, ResultsComeBackInThePromisedType)
{
    rec.answer("CurveList.Count", Variant(std::int32_t{1}));
    rec.answer("CurveList.Item.WithinLimits", Variant(true));
    rec.answer("CurveList.Item.Data.PointCount", Variant(std::int16_t{20}));
    rec.answer("MarkerList.Item.X", Variant(1.3));
    rec.answer("TextList.Item.Text", Variant("Y-Axis"));
    rec.answer("Axes.BitmapMode.On", Variant(false));
    rec.answer("ColorList.Item.Color", Variant(std::int32_t{-2147483631}));

    EXPECT_EQ(Velograph1.CurveList().Count(), 1);
    EXPECT_TRUE(Velograph1.CurveList().Item(I2{0}).WithinLimits());
    EXPECT_EQ(Velograph1.CurveList().Item(I2{0}).Data().PointCount(), 20);
    EXPECT_EQ(Velograph1.MarkerList().Item(I4{0}).X(), 1.3);
    EXPECT_EQ(Velograph1.TextList().Item(I4{2}).Text(), "Y-Axis");
    EXPECT_FALSE(Velograph1.Axes().BitmapMode().On());
    EXPECT_EQ(Velograph1.ColorList().Item(I4{1}).Color(), I4::bits(0x80000011u));
}

TEST_F(ProxyResults, AnAnswerOfAnotherTypeIsAnErrorNamingTheMember)
{
    struct Case {
        const char* path;
        Variant answer;
        std::function<void()> use;
        const char* message;
    };
    const Case cases[] = {
        {"CurveList.Count", Variant(2.0), [&] { Velograph1.CurveList().Count(); },
            "CurveList.Count: returned R8 where I4 was expected"},
        {"CurveList.Item.WithinLimits", Variant(std::int16_t{1}),
            [&] { Velograph1.CurveList().Item(I2{0}).WithinLimits(); },
            "Curve.WithinLimits: returned I2 where Boolean was expected"},
        {"Axes.XAxis.PixelToValue", Variant("1"),
            [&] {
                I4 x{0};
                Velograph1.Axes().XAxis().PixelToValue(x);
            },
            "Axis.PixelToValue: returned String where R8 was expected"},
        // Last, since it takes the X axis away from the cases above.
        {"Axes.XAxis", Variant(), [&] { Velograph1.Axes().XAxis(); },
            "Axes.XAxis: returned Empty where Axis was expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        rec.answer(c.path, c.answer);
        try {
            c.use();
            ADD_FAILURE() << "no error";
        } catch (const velograph::Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(ProxyResults, AByReferenceArgumentLeftAsAnotherTypeIsAnError)
{
    rec.answer("Axes.XAxis.PixelToValue", [](std::span<Variant> args) {
        args[0].target() = Variant(2.5);
        return Variant(1.0);
    });
    I4 x{3};
    EXPECT_THROW(Velograph1.Axes().XAxis().PixelToValue(x), velograph::Error);
}

TEST_F(ProxyResults, AnEmptyReferenceIsAnErrorOnFirstUse)
{
    Limit UpperMask;
    EXPECT_FALSE(UpperMask);
    try {
        UpperMask.Data();
        ADD_FAILURE() << "no error";
    } catch (const velograph::Error& e) {
        EXPECT_STREQ(e.what(), "Nothing.Data: the reference holds no object");
    }
}

} // namespace
} // namespace shell
