#include "test_window.h"

#include "user_input.h"

#include <gtest/gtest.h>

namespace forms::test {
namespace {

using Log = std::vector<std::string>;

class CheckBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        form = session->open<TestForm>();
        ASSERT_NE(form, nullptr);
        form->log.clear();
    }

    std::unique_ptr<Session> session = headlessSession();
    TestForm* form = nullptr;
};

TEST_F(CheckBoxTest, ProgramChangeRunsClickBeforeTheSetterReturnsAndOnlyOnRealChange)
{
    form->Check1.Value(1);
    form->log.push_back("returned");
    form->Check1.Value(1);
    form->Check1.Value(2);
    form->Check1.Value(0);
    EXPECT_EQ(form->log, (Log{"Check1_Click 1", "returned", "Check1_Click 2", "Check1_Click 0"}));
}

TEST_F(CheckBoxTest, ProgramChangeInsideAnotherHandlerNestsThere)
{
    form->Command1.Click = [this] {
        form->log.push_back("before");
        form->Check1.Value(1);
        form->log.push_back("after " + std::to_string(form->Check1.Value()));
    };
    user::click(form->Command1);
    EXPECT_EQ(form->log, (Log{"before", "Check1_Click 1", "after 1"}));
}

TEST_F(CheckBoxTest, UserClicksRunClickOnceEachAndNeverGoToGreyed)
{
    user::click(form->Check1);
    user::click(form->Check1);
    form->Check1.Value(2);
    user::click(form->Check1);
    user::click(form->Check1);
    user::click(form->Check1);
    EXPECT_EQ(form->log, (Log{"Check1_Click 1", "Check1_Click 0", "Check1_Click 2", "Check1_Click 1",
                             "Check1_Click 0", "Check1_Click 1"}));
}

TEST_F(CheckBoxTest, ValueOutsideTheThreeStatesIsRejected)
{
    EXPECT_THROW(form->Check1.Value(3), InvalidValueError);
    EXPECT_THROW(form->Check1.Value(-1), InvalidValueError);
    EXPECT_EQ(form->Check1.Value(), 0);
    EXPECT_TRUE(form->log.empty());
}

}  // namespace
}  // namespace forms::test
