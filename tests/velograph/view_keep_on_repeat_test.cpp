// When a kept picture is made and used: never for a key seen once (a pan or a zoom would pay for
// a picture at every paint and never use it), on the second in a row, and while the key stays.
#include "velograph/view/keep_on_repeat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velograph::view;

namespace {

using Policy = KeepOnRepeat<int>;
using Step = Policy::Step;

// The steps for keys coming one paint after another, each picture made when asked.
std::string steps(const std::vector<int>& keys)
{
    Policy policy;
    std::string out;
    for (const int key : keys) {
        const Step s = policy.next(key);
        if (s == Step::Make)
            policy.kept(key);
        out += s == Step::Draw ? 'D' : s == Step::Make ? 'M' : 'U';
    }
    return out;
}

TEST(KeepOnRepeat, MakesOnTheSecondKeyInARowAndUsesItWhileItStays)
{
    EXPECT_EQ(steps({1, 1, 1, 1}), "DMUU");
    EXPECT_EQ(steps({1, 2, 3, 4}), "DDDD");          // a pan: nothing kept
    EXPECT_EQ(steps({1, 2, 1, 2}), "DDDD");          // alternating keys: nothing kept
    // The kept picture outlives a miss; a key that missed is made when it misses again, even
    // with a use between.
    EXPECT_EQ(steps({1, 1, 2, 1, 2, 2, 2}), "DMDUMUU");
}

TEST(KeepOnRepeat, ALostOrForgottenPictureIsMadeAgain)
{
    Policy policy;
    EXPECT_EQ(policy.next(7), Step::Draw);
    EXPECT_EQ(policy.next(7), Step::Make);
    policy.lost();
    EXPECT_EQ(policy.next(7), Step::Make);
    policy.kept(7);
    EXPECT_EQ(policy.next(7), Step::Use);
    policy.forget();
    EXPECT_EQ(policy.next(7), Step::Draw);
}

} // namespace
