#include "test_window.h"

#include "user_input.h"

#include <gtest/gtest.h>

namespace forms::test {
namespace {

using Log = std::vector<std::string>;

class ComboBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        form = session->open<TestForm>();
        ASSERT_NE(form, nullptr);
        form->log.clear();
    }

    std::vector<std::string> entries() const
    {
        std::vector<std::string> all;
        for (std::int32_t i = 0; i < form->Combo1.ListCount(); ++i)
            all.push_back(form->Combo1.List(i));
        return all;
    }

    std::unique_ptr<Session> session = headlessSession();
    TestForm* form = nullptr;
};

TEST_F(ComboBoxTest, StartsWithTheDesignedTextAndEntriesInDesignOrder)
{
    EXPECT_EQ(form->Combo1.Text(), "Out");
    EXPECT_EQ(entries(), (std::vector<std::string>{"None", "Out", "In"}));
}

TEST_F(ComboBoxTest, PickingAnEntryRunsClickOnceWithTheNewText)
{
    user::pick(form->Combo1, "In");
    user::pick(form->Combo1, "None");
    EXPECT_EQ(form->log, (Log{"Combo1_Click In", "Combo1_Click None"}));
}

TEST_F(ComboBoxTest, ArrowKeysStepToTheNextEntryAndRunClickOnce)
{
    user::press(form->Combo1, Qt::Key_Down);
    user::press(form->Combo1, Qt::Key_Up);
    user::press(form->Combo1, Qt::Key_Up);
    EXPECT_EQ(form->log, (Log{"Combo1_Click In", "Combo1_Click Out", "Combo1_Click None"}));
}

TEST_F(ComboBoxTest, TypingAndReturnRunNothingAndAddNothing)
{
    user::type(form->Combo1, "in");
    EXPECT_EQ(form->Combo1.Text(), "in");  // no completion to "In"
    user::press(form->Combo1, Qt::Key_Return);
    user::type(form->Combo1, "In");
    user::press(form->Combo1, Qt::Key_Return);
    EXPECT_TRUE(form->log.empty());
    EXPECT_EQ(form->Combo1.Text(), "In");
    EXPECT_EQ(entries(), (std::vector<std::string>{"None", "Out", "In"}));
}

TEST_F(ComboBoxTest, ProgramTextRunsNothingAndArrowKeysStepOnFromIt)
{
    form->Combo1.Text("None");
    EXPECT_EQ(form->Combo1.Text(), "None");
    user::press(form->Combo1, Qt::Key_Down);
    EXPECT_EQ(form->log, (Log{"Combo1_Click Out"}));
}

}  // namespace
}  // namespace forms::test
