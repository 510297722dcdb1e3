// Objects of the object model: one handle per model object, handles that outlive the control,
// the control's own copies of arrays, and arguments written back by reference.

#include "dispatch_fixtures.h"

#include "velograph/dispatch/error.h"
#include "velograph/dispatch/members.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>

namespace velograph::dispatch {
namespace {

using test::call;
using test::get;

std::vector<double> copyY(const ObjectRef& data, std::size_t n)
{
    std::vector<double> out(n, -1);
    Variant count = static_cast<std::int32_t>(n);
    call(data, 40, Kind::Call, {std::int32_t{0}, Variant::ref(count), Variant::writableArray(out)});
    out.resize(static_cast<std::size_t>(count.i4()));
    return out;
}

// The tables name the type of object each member hands out (the recording stand-in of the
// programs' tests makes objects of that type): walks every member that a get reaches, from the
// control down, and checks each result against its row. A number a table lacks is an error on
// every object.
TEST(Tables, EveryMemberHandsOutWhatItsRowNames)
{
    const test::Control c;
    std::map<std::string, ObjectRef> reached{{"Velograph", c.control}};
    std::vector<ObjectRef> toVisit{c.control};
    while (!toVisit.empty()) {
        const ObjectRef object = toVisit.back();
        toVisit.pop_back();
        const std::string type(object->typeName());
        const std::span<const Member> table = members::tableOf(type);
        ASSERT_FALSE(table.empty()) << "no table for " << type;
        EXPECT_THROW(call(object, 0, Kind::Get), Error) << type;
        for (const Member& row : table) {
            if ((row.uses & Gets) == 0 || row.arguments > 1)
                continue;
            SCOPED_TRACE(type + "." + std::string(row.name));
            Variant result;
            try {
                // The fixture's lists all have an item 0.
                result = call(object, row.number, Kind::Get, std::vector<Variant>(row.arguments, std::int32_t{0}));
            } catch (const Error&) {
                EXPECT_TRUE(row.returns.empty()) << "a member that hands out objects must answer index 0";
                continue;
            }
            if (row.returns.empty()) {
                EXPECT_NE(result.type(), VarType::Object);
                continue;
            }
            ASSERT_EQ(result.type(), VarType::Object);
            EXPECT_EQ(result.object()->typeName(), row.returns);
            if (reached.emplace(row.returns, result.object()).second)
                toVisit.push_back(result.object());
        }
    }
    EXPECT_EQ(reached.size(), std::size(members::all));

    const std::vector<double> xy = {0, 1};
    const Variant added[] = {
        call(get(c.control, 8), 10, Kind::Call, {"d", 0.0, 1.0, std::span<const double>(xy), std::int32_t{-1}}),
        call(get(c.control, 9), 6, Kind::Call, {"e", std::span<const double>(xy), std::span<const double>(xy),
            std::int32_t{-1}, std::int32_t{1}, true, true}),
        call(get(c.control, 11), 4, Kind::Call, {1.0, 1.0, std::int32_t{0}, std::int32_t{1}}),
    };
    EXPECT_EQ(added[0].object()->typeName(), find(members::CurveList, "Add").returns);
    EXPECT_EQ(added[1].object()->typeName(), find(members::LimitList, "Add").returns);
    EXPECT_EQ(added[2].object()->typeName(), find(members::MarkerList, "Add").returns);
}

TEST(Handles, EverySubObjectIsMadeOnceAndReturnedEveryTime)
{
    const test::Control c;
    EXPECT_EQ(get(c.control, 8), get(c.control, 8));
    EXPECT_EQ(c.curve(), c.curve());
    EXPECT_EQ(get(c.curve(), 1), get(c.curve(), 1));
    EXPECT_EQ(get(c.curve(), {1, 1}), get(c.curve(), {1, 1}));
    const ObjectRef limits = get(c.control, 9);
    EXPECT_EQ(call(limits, 2, Kind::Get, {std::int32_t{1}}).object(),
        call(limits, 2, Kind::Call, {std::int16_t{1}}).object());
    EXPECT_EQ(get(c.control, {5, 2}), get(c.control, {5, 2}));
    EXPECT_NE(get(c.control, {5, 2}), get(c.control, {5, 3}));
}

TEST(Handles, ACurveAProgramHoldsStaysUsableAfterTheControlIsGone)
{
    ObjectRef curve;
    ObjectRef limit;
    {
        test::Control c;
        curve = c.curve();
        limit = call(get(c.control, 9), 2, Kind::Get, {std::int32_t{0}}).object();
    }
    const std::vector<double> y = {1, 2, 3, 4};
    call(get(curve, 1), 31, Kind::Call, {0.0, 0.5, std::span<const double>(y), std::int32_t{-1}});
    EXPECT_EQ(copyY(get(curve, 1), 8), y);
    EXPECT_TRUE(call(curve, 2, Kind::Get).boolean());
    EXPECT_TRUE(std::isfinite(call(get(limit, 1), 28, Kind::Get, {Variant(get(curve, 1))}).r8()));
}

TEST(Arrays, ChangingTheCallersArrayAfterwardsChangesNothingInThePlot)
{
    const test::Control c;
    std::vector<double> y = {1, 2, 3};
    const ObjectRef added = call(get(c.control, 8), 10, Kind::Call,
        {"d", 0.0, 1.0, std::span<const double>(y), std::int32_t{-1}}).object();
    y[0] = 99;
    EXPECT_EQ(copyY(get(added, 1), 3), (std::vector<double>{1, 2, 3}));

    std::vector<Variant> samples = {4.0, 5.0};
    call(get(added, 1), 31, Kind::Call, {0.0, 1.0, std::span<const Variant>(samples), std::int32_t{-1}});
    samples[1] = 77.0;
    EXPECT_EQ(copyY(get(added, 1), 3), (std::vector<double>{4, 5}));

    std::vector<double> x = {0, 1};
    std::vector<double> upper = {50, 50};
    const ObjectRef limit = call(get(c.control, 9), 6, Kind::Call,
        {"u", std::span<const double>(x), std::span<const double>(upper), std::int32_t{-1}, std::int32_t{1}, true,
            true}).object();
    upper[0] = -50;
    x[1] = -1;
    EXPECT_EQ(copyY(get(limit, 1), 2), (std::vector<double>{50, 50}));
    EXPECT_TRUE(call(added, 2, Kind::Get).boolean());
}

TEST(ByReference, CopiesWriteTheCountBackInTheCallersType)
{
    const test::Control c;
    const ObjectRef data = get(c.curve(), 1);
    std::vector<double> xs(10, -1);
    Variant count = std::int16_t{10};
    call(data, 39, Kind::Call, {std::int32_t{1}, Variant::ref(count), Variant::writableArray(xs)});
    ASSERT_EQ(count.type(), VarType::I2);
    EXPECT_EQ(count.i2(), 2);
    EXPECT_EQ(xs[0], 1);
    EXPECT_EQ(xs[1], 2);
    EXPECT_EQ(xs[2], -1);

    // A count passed by value limits the copy and is left alone.
    std::vector<double> ys(10, -1);
    call(data, 40, Kind::Call, {std::int32_t{0}, std::int32_t{1}, Variant::writableArray(ys)});
    EXPECT_EQ(ys[0], 0);
    EXPECT_EQ(ys[1], -1);
}

TEST(RoundTrips, WhatIsPutReadsBack)
{
    const test::Control c;
    const ObjectRef bitmap = get(c.control, {5, 1});
    call(bitmap, 1, Kind::Put, {std::int16_t{1}});
    EXPECT_TRUE(call(bitmap, 1, Kind::Get).boolean());
    EXPECT_TRUE(c.plot->bitmapMode().on());
    call(bitmap, 1, Kind::Put, {std::int16_t{0}});
    EXPECT_FALSE(call(bitmap, 1, Kind::Get).boolean());

    const ObjectRef color = call(get(c.control, 1), 3, Kind::Get, {std::int32_t{6}}).object();
    call(color, 2, Kind::Put, {std::int32_t{-2147483631}});
    EXPECT_EQ(call(color, 2, Kind::Get).i4(), -2147483631);
    EXPECT_EQ(c.plot->colors().item(6).value(), 0x80000011u);

    const ObjectRef text = call(get(c.control, 2), 4, Kind::Get, {std::int32_t{4}}).object();
    call(text, 10, Kind::Put, {"km"});
    EXPECT_EQ(call(text, 10, Kind::Get).string(), "km");
    EXPECT_EQ(c.plot->texts().item(4).text(), "km");

    const ObjectRef marker = call(get(c.control, 11), 3, Kind::Get, {std::int32_t{0}}).object();
    call(marker, 1, Kind::Put, {std::int16_t{7}});
    EXPECT_EQ(call(marker, 1, Kind::Get).r8(), 7);
}

// A number put into a Boolean member is true when it is not zero, whatever its sign: −1 is how
// 16-bit Booleans commonly write true.
TEST(RoundTrips, EveryNonZeroNumberPutIntoASwitchReadsBackTrue)
{
    const test::Control c;
    const ObjectRef mainSwitch = get(c.control, {3, 1});
    for (const int n : {-1, 1, 2, 0}) {
        for (const Variant& v : {Variant(static_cast<std::int16_t>(n)), Variant(std::int32_t{n}), Variant(double(n))}) {
            SCOPED_TRACE(std::string(typeName(v.type())) + " " + std::to_string(n));
            const bool expected = n != 0;
            call(mainSwitch, 1, Kind::Put, {!expected});
            call(mainSwitch, 1, Kind::Put, {v});
            EXPECT_EQ(call(mainSwitch, 1, Kind::Get).boolean(), expected);
        }
    }
}

TEST(Changes, EveryChangeThroughTheObjectModelIsReported)
{
    const test::Control c;
    std::vector<model::Change> changes;
    c.plot->setChangeHandler([&](model::Change change) { changes.push_back(change); });
    const std::vector<double> y = {1, 2, 3};
    call(get(c.curve(), 1), 31, Kind::Call, {0.0, 1.0, std::span<const double>(y), std::int32_t{-1}});
    call(get(c.control, {5, 1}), 1, Kind::Put, {true});
    call(get(c.control, 13), 1, Kind::Put, {std::int16_t{500}});
    EXPECT_EQ(changes, (std::vector<model::Change>{model::Change::Data, model::Change::BitmapMode, model::Change::Ticker}));
}

} // namespace
} // namespace velograph::dispatch
