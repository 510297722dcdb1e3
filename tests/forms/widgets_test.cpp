#include "test_window.h"

#include "allocation_counter.h"
#include "forms/colors.h"
#include "forms/message_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace forms::test {
namespace {

class WidgetsTest : public testing::Test {
protected:
    void SetUp() override
    {
        form = session->open<TestForm>();
        ASSERT_NE(form, nullptr);
    }

    QColor labelBackground() const
    {
        return form->Label1.widget()->palette().color(QPalette::Window);
    }

    std::unique_ptr<Session> session = headlessSession();
    TestForm* form = nullptr;
};

TEST_F(WidgetsTest, LabelBackColorTakesBgrValuesAndSystemColours)
{
    EXPECT_EQ(form->Label1.BackColor(), 0x8000000Fu);
    EXPECT_EQ(labelBackground(), QApplication::palette().color(QPalette::Button));
    form->Label1.BackColor(255);
    EXPECT_EQ(labelBackground(), QColor(255, 0, 0));
    form->Label1.BackColor(0x00FF8000);
    EXPECT_EQ(labelBackground(), QColor(0, 0x80, 0xFF));
    EXPECT_EQ(form->Label1.BackColor(), 0x00FF8000u);
    form->Label1.BackColor(0x80000008);
    EXPECT_EQ(labelBackground(), QApplication::palette().color(QPalette::Active, QPalette::WindowText));
    EXPECT_EQ(colorFromValue(0x80000011), QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    for (std::uint32_t bad : {0x8000001Fu, 0x01000000u, 0xFFFFFFFFu})
        EXPECT_THROW(form->Label1.BackColor(bad), InvalidValueError) << std::hex << bad;
    EXPECT_EQ(form->Label1.BackColor(), 0x80000008u);
}

TEST_F(WidgetsTest, LabelShowingWhatItShowsAlreadyAllocatesNothing)
{
    // A program sets its verdict label on every tick, mostly to what it shows already.
    form->Label1.Caption("Pass");
    form->Label1.BackColor(65280);
    const long before = tools::allocationCount();
    for (int i = 0; i < 100; ++i) {
        form->Label1.Caption("Pass");
        form->Label1.BackColor(65280);
    }
    EXPECT_EQ(tools::allocationCount() - before, 0);
    form->Label1.Caption("FAIL");
    form->Label1.BackColor(255);
    EXPECT_GT(tools::allocationCount() - before, 0);
    EXPECT_EQ(form->Label1.Caption(), "FAIL");
    EXPECT_EQ(labelBackground(), QColor(255, 0, 0));
}

TEST_F(WidgetsTest, CaptionsReadBackAndListBoxAppendsInOrder)
{
    form->Command1.Caption("Start");
    EXPECT_EQ(form->Command1.Caption(), "Start");
    form->Label1.Caption("FAIL");
    EXPECT_EQ(form->Label1.Caption(), "FAIL");
    EXPECT_EQ(form->Caption(), "Test window");
    EXPECT_NE(form->hWnd(), 0);

    form->List1.AddItem("b");
    form->List1.AddItem("a");
    ASSERT_EQ(form->List1.ListCount(), 3);
    EXPECT_EQ(form->List1.List(0), "first");
    EXPECT_EQ(form->List1.List(1), "b");
    EXPECT_EQ(form->List1.List(2), "a");
    EXPECT_THROW(form->List1.List(3), SubscriptError);
}

TEST_F(WidgetsTest, MessageBoxCaptionDefaultsToTheProgramTitle)
{
    form->MsgBox("Help file not found");
    form->MsgBox("Other", "Own caption");
    ASSERT_EQ(session->messages().size(), 2u);
    EXPECT_EQ(session->messages()[0].text, "Help file not found");
    EXPECT_EQ(session->messages()[0].caption, "Formtest");
    EXPECT_EQ(session->messages()[1].caption, "Own caption");
}

TEST_F(WidgetsTest, TheFocusStartsAtTheFirstWidgetInTabOrder)
{
    EXPECT_EQ(form->window()->focusWidget(), form->Combo1.widget());
}

// The list follows the label in tab order and is named by it; the combo box, first in tab order,
// by its own name; widgets with captions keep them.
TEST_F(WidgetsTest, WidgetsWithoutCaptionsAreNamedForScreenReaders)
{
    EXPECT_EQ(form->List1.widget()->accessibleName().toStdString(), "Verdict=?");
    EXPECT_EQ(form->Combo1.widget()->accessibleName().toStdString(), "Combo1");
    EXPECT_EQ(static_cast<QLabel*>(form->Label1.widget())->buddy(), form->List1.widget());
    EXPECT_TRUE(form->Command1.widget()->accessibleName().isEmpty());
}

// A design may name a list for screen readers itself, and mark a label as a status, which they
// find in the status role under its caption.
TEST_F(WidgetsTest, ADesignNamesWidgetsForScreenReadersAndMarksAStatus)
{
    FormDesign design = testDesign();
    for (WidgetDesign& w : design.widgets) {
        if (w.name == "List1")
            w.readerName = "Points of curve One";
        if (w.name == "Label1")
            w.status = true;
    }
    Form window(*session, design);
    EXPECT_EQ(window.slot("List1", WidgetKind::ListBox).widget->accessibleName().toStdString(), "Points of curve One");
    Label verdict(window, "Label1");
    verdict.Caption("FAIL");
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(verdict.widget());
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    EXPECT_EQ(status->text(QAccessible::Name).toStdString(), "FAIL");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Label1.widget())->role(), QAccessible::StaticText);
}

TEST_F(WidgetsTest, DesignNamesAreChecked)
{
    EXPECT_THROW(CommandButton(*form, "Command2"), DesignError);
    EXPECT_THROW(CommandButton(*form, "Check1"), DesignError);
}

// The box on the screen: text, one OK button, no icon, the caption; it returns when closed.
TEST(MessageBox, ShowsTextOkAndNoIconUntilClosed)
{
    MessageRecord seen;
    QMessageBox::Icon icon = QMessageBox::Information;
    int buttons = 0;
    bool buttonIcon = true;
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        seen = {box->text().toStdString(), box->windowTitle().toStdString(), {}};
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        buttonIcon = !box->button(QMessageBox::Ok)->icon().isNull();
        box->button(QMessageBox::Ok)->click();
    });
    showMessageBox({"Help file not found", "Maskwatch", {"OK"}}, nullptr);
    EXPECT_EQ(seen.text, "Help file not found");
    EXPECT_EQ(seen.caption, "Maskwatch");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, 1);
    EXPECT_FALSE(buttonIcon);
    // Wide enough for its caption under a window manager, not only for its short text.
    EXPECT_GE(width, captionRoom(QStringLiteral("Maskwatch")));
    EXPECT_GT(captionRoom(QStringLiteral("Maskwatch")), 132);
}

}  // namespace
}  // namespace forms::test
