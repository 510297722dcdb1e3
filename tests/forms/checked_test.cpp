#include "forms/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace forms {
namespace {

template <typename Error, typename F>
void expectError(F&& f, const std::string& message)
{
    try {
        f();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const Error& error) {
        EXPECT_EQ(error.what(), message);
    }
}

TEST(Checked, IntegerConversionsRoundHalvesToEvenAndRejectWhatDoesNotFit)
{
    EXPECT_EQ(to_i16(2.5), 2);
    EXPECT_EQ(to_i16(3.5), 4);
    EXPECT_EQ(to_i16(-32768.4), -32768);
    EXPECT_EQ(to_i16(32767.0), 32767);
    EXPECT_EQ(to_i32(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(to_i16(-32768), -32768);
    EXPECT_EQ(to_i32(2147483647LL), 2147483647);
    expectError<OverflowError>([] { to_i16(70000.0); }, "Overflow: 70000 does not fit a 16-bit integer");
    expectError<OverflowError>([] { to_i16(32767.5); }, "Overflow: 32767.5 does not fit a 16-bit integer");
    expectError<OverflowError>([] { to_i16(40000); }, "Overflow: 40000 does not fit a 16-bit integer");
    expectError<OverflowError>([] { to_i32(2147483648LL); }, "Overflow: 2147483648 does not fit a 32-bit integer");
    expectError<OverflowError>([] { to_i32(1e10); }, "Overflow: 1e+10 does not fit a 32-bit integer");
    EXPECT_THROW(to_i32(std::nan("")), OverflowError);
}

TEST(Checked, FiniteCheckNamesTheProblem)
{
    EXPECT_EQ(check_finite(1.5), 1.5);
    expectError<OverflowError>([] { check_finite(1e308 * 10); }, "Overflow: the result is inf");
    expectError<InvalidOperationError>([] { check_finite(std::sqrt(-1.0)); },
        "Invalid floating-point operation: the result is not a number");
}

TEST(Checked, ArrayAccessOutsideItsBoundsIsASubscriptError)
{
    Array<double> samples(499);
    EXPECT_EQ(samples.size(), 500u);
    samples[0] = 1;
    samples[499] = 2;
    EXPECT_EQ(samples.values().back(), 2);
    expectError<SubscriptError>([&] { samples[500] = 0; }, "Subscript out of range: index 500, bounds 0..499");
    expectError<SubscriptError>([&] { samples[-1] = 0; }, "Subscript out of range: index -1, bounds 0..499");
    const Array<int> shifted(5, 1);
    EXPECT_EQ(shifted.lower(), 1);
    expectError<SubscriptError>([&] { (void)shifted[0]; }, "Subscript out of range: index 0, bounds 1..5");

    std::vector<int> items{1, 2};
    checked_at(items, 1) = 7;
    EXPECT_EQ(items[1], 7);
    expectError<SubscriptError>([&] { checked_at(items, 2); }, "Subscript out of range: index 2, bounds 0..1");
    std::vector<int> none;
    expectError<SubscriptError>([&] { checked_at(none, 0); },
        "Subscript out of range: index 0, bounds none (the array is empty)");
}

}  // namespace
}  // namespace forms
