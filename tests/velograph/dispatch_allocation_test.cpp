// A measurement cycle as a live test program runs it, many times a second, allocates nothing
// once the curve exists: sub-object getters return handles made once, arrays are views, and
// SetData of an unchanged size reuses the curve's storage.

#include "allocation_counter.h"
#include "dispatch_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace velograph::dispatch {
namespace {

template <std::size_t N>
Variant invoke(const ObjectRef& object, int member, Kind kind, std::array<Variant, N> args)
{
    return object->invoke(member, kind, args);
}

Variant invoke(const ObjectRef& object, int member, Kind kind)
{
    return object->invoke(member, kind, {});
}

TEST(Allocation, AMeasurementCycleAllocatesNothingAfterTheFirst)
{
    auto plot = std::make_shared<model::Plot>();
    const ObjectRef control = makeControlObject(plot);
    const std::vector<double> upperX = {0.02, 0.2, 0.25, 0.5, 0.6, 0.98};
    const std::vector<double> upperY = {20, 20, 25, 25, 20, 20};
    const std::vector<double> lowerX = {0.02, 0.25, 0.3, 0.45, 0.6, 0.98};
    const std::vector<double> lowerY = {-20, -25, -25, -20, -20, -20};
    const ObjectRef upper = invoke(invoke(control, 9, Kind::Get).object(), 6, Kind::Call,
        std::array<Variant, 7>{"upper", std::span<const double>(upperX), std::span<const double>(upperY),
            std::int32_t{-1}, std::int32_t{1}, true, true}).object();
    invoke(invoke(control, 9, Kind::Get).object(), 6, Kind::Call,
        std::array<Variant, 7>{"lower", std::span<const double>(lowerX), std::span<const double>(lowerY),
            std::int32_t{-1}, std::int32_t{2}, true, true});

    std::vector<Variant> samples(500);
    const auto cycle = [&](int n) {
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 5 * std::sin(0.01 * static_cast<double>(i) + n) + 30 * (n % 2);
        const ObjectRef curves = invoke(control, 8, Kind::Get).object();
        ObjectRef curve;
        if (invoke(curves, 1, Kind::Get).i4() == 0)
            curve = invoke(curves, 10, Kind::Call,
                std::array<Variant, 5>{"Curve1", 0.0, 0.002, std::span<const Variant>(samples), std::int32_t{-1}})
                        .object();
        else
            curve = invoke(curves, 4, Kind::Get, std::array<Variant, 1>{std::int16_t{0}}).object();
        const ObjectRef data = invoke(curve, 1, Kind::Get).object();
        invoke(data, 31, Kind::Call,
            std::array<Variant, 4>{0.0, 0.002, std::span<const Variant>(samples), std::int32_t{-1}});
        const double d = invoke(invoke(upper, 1, Kind::Get).object(), 28, Kind::Get, std::array<Variant, 1>{data}).r8();
        invoke(invoke(control, 9, Kind::Get).object(), 10, Kind::Call, std::array<Variant, 1>{-d});
        return invoke(curve, 2, Kind::Get).boolean();
    };

    // The first cycle makes the curve: counted, so the counter is known to be in place.
    const long first = tools::allocationCount();
    cycle(0);
    const long before = tools::allocationCount();
    EXPECT_GT(before - first, 0);
    bool within = true;
    for (int n = 1; n <= 50; ++n)
        within = cycle(n) && within;
    EXPECT_EQ(tools::allocationCount() - before, 0);
    EXPECT_TRUE(within);
    EXPECT_EQ(plot->curves().count(), 1u);
}

} // namespace
} // namespace velograph::dispatch
