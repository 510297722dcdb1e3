// The recording stand-in: what it records, what it answers, and how a difference reads.

#include "call_table.h"
#include "recording_object.h"
#include "velograph/dispatch/error.h"

#include <gtest/gtest.h>

#include <array>

namespace shell {
namespace {

using velograph::Kind;
using velograph::Variant;

Variant get(const velograph::ObjectRef& o, int member, std::span<Variant> args = {})
{
    return o->invoke(member, Kind::Get, args);
}

TEST(Recorder, RecordsTheChainKindAndEveryArgument)
{
    Recorder rec;
    const double x[] = {0.5, 1.0};
    Variant text("old");
    std::array<Variant, 6> args{Variant("m"), Variant(std::span<const double>(x)), Variant(std::int16_t{-3}),
        Variant(std::int32_t{7}), Variant(false), Variant::ref(text)};

    auto limits = get(rec.root(), 9).object();
    limits->invoke(6, Kind::Call, args);
    get(limits, 2, {}).object()->invoke(1, Kind::Get, {});

    ASSERT_EQ(rec.calls().size(), 4u);
    EXPECT_EQ(rec.calls()[1].path, "Velograph.LimitList.Add");
    EXPECT_EQ(rec.calls()[1].kind, Kind::Call);
    EXPECT_TRUE(callsMatch(rec.lines(), {
        "get Velograph.LimitList",
        "call Velograph.LimitList.Add(S \"m\", A[2]{0.5, 1}, I2 -3, I4 7, B false, &S \"old\")",
        "get Velograph.LimitList.Item",
        "get Velograph.LimitList.Item.Data",
    }));
    EXPECT_TRUE(callsMatch(rec.lines(Recorder::Lines::Leaves), {
        "call Velograph.LimitList.Add(S \"m\", A[2]{0.5, 1}, I2 -3, I4 7, B false, &S \"old\")",
    }));
}

TEST(Recorder, AnswersWhatTheTestSetsAndFreshObjectsOtherwise)
{
    Recorder rec;
    rec.answer("CurveList.Count", Variant(std::int32_t{0}));
    rec.answer("Velograph.MarkerList.Count", Variant(std::int32_t{100}));

    auto curves = get(rec.root(), 8).object();
    EXPECT_EQ(curves->typeName(), "CurveList");
    EXPECT_EQ(curves->memberName(10), "Add");
    EXPECT_EQ(get(curves, 1).i4(), 0);
    EXPECT_EQ(get(get(rec.root(), 11).object(), 1).i4(), 100);

    rec.answerInTurn("CurveList.Count", {Variant(std::int32_t{0}), Variant(std::int32_t{1})});
    EXPECT_EQ(get(curves, 1).i4(), 0);
    EXPECT_EQ(get(curves, 1).i4(), 1);
    EXPECT_EQ(get(curves, 1).i4(), 1);
    // Not answered: a member that hands out an object gives a fresh one, any other Empty.
    std::array<Variant, 1> index{Variant(std::int16_t{0})};
    auto curve = curves->invoke(4, Kind::Get, index).object();
    EXPECT_EQ(curve->typeName(), "Curve");
    EXPECT_NE(curve, curves->invoke(4, Kind::Get, index).object());
    EXPECT_EQ(get(curve, 2).type(), velograph::VarType::Empty);
}

TEST(Recorder, AMemberTheTableLacksIsRecordedAndRaisesMemberNotFound)
{
    Recorder rec;
    auto ticker = get(rec.root(), 13).object();
    std::array<Variant, 1> value{Variant(true)};
    try {
        ticker->invoke(7, Kind::Put, value);
        ADD_FAILURE() << "no error";
    } catch (const velograph::Error& e) {
        EXPECT_STREQ(e.what(), "Ticker.#7: member not found");
    }
    EXPECT_EQ(rec.lines().back(), "put Velograph.Ticker.#7 = B true");
    EXPECT_EQ(ticker->memberName(7), "");
}

TEST(CallTable, ADifferenceListsBothSidesWithTheFirstMarked)
{
    const auto result = callsMatch({"get A", "put B = I2 1", "call C()"}, {"get A", "put B = I4 1"});
    ASSERT_FALSE(result);
    EXPECT_STREQ(result.message(),
        "calls differ from line 2 (3 made, 2 expected)\n"
        "    1  get A\n"
        "--> 2  made:     put B = I2 1\n"
        "       expected: put B = I4 1\n"
        "    3  made:     call C()\n"
        "       expected: (nothing)\n");
    EXPECT_TRUE(callsMatch({"get A"}, {"get A"}));
}

} // namespace
} // namespace shell
