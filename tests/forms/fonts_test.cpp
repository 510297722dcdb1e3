#include "forms/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

namespace forms {
namespace {

// Every caption of the five windows as designed, in its designed width.
FormDesign designedCaptions()
{
    FormDesign design{"Captions", 9000, 3000, {}};
    struct Caption {
        WidgetKind kind;
        const char* caption;
        float width;
        float height;
    };
    const Caption captions[] = {
        {WidgetKind::CommandButton, "Stop", 855, 375},
        {WidgetKind::CommandButton, "Start", 855, 375},
        {WidgetKind::CommandButton, "Help", 855, 375},
        {WidgetKind::CommandButton, "Help", 975, 375},
        {WidgetKind::CheckBox, "Floating mask", 1335, 195},
        {WidgetKind::CheckBox, "Tangent", 1575, 255},
        {WidgetKind::CheckBox, "Bitmap mode", 2175, 255},
        {WidgetKind::Label, "Verdict=?", 855, 255},
        {WidgetKind::Label, "Direction", 735, 315},
        {WidgetKind::Label, "Pass", 855, 255},
        {WidgetKind::Label, "FAIL", 855, 255},
        {WidgetKind::ComboBox, "Out", 1215, 315},
        {WidgetKind::ComboBox, "None", 1215, 315},
        {WidgetKind::ComboBox, "In", 1215, 315},
    };
    int n = 0;
    for (const Caption& c : captions) {
        WidgetDesign widget;
        widget.kind = c.kind;
        widget.name = "Widget" + std::to_string(n);
        widget.caption = c.caption;
        widget.left = 0;
        widget.top = static_cast<float>(n * 400);
        widget.width = c.width;
        widget.height = c.height;
        widget.tabOrder = n++;
        if (c.kind == WidgetKind::ComboBox)
            widget.items = {"None", "Out", "In"};
        design.widgets.push_back(widget);
    }
    return design;
}

// The room the widget's style leaves for its caption, in pixels.
int captionRoom(QWidget* widget)
{
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    }
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->contentsRect().width();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->lineEdit()->width() - 4;  // a line edit keeps 2 pixels either side of its text
    return 0;
}

QString captionOf(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return qobject_cast<QComboBox*>(widget)->currentText();
}

TEST(InterfaceFont, IsLiberationSansAtEightPointsAndStandsForMsSansSerif)
{
    Session session("Fonts", nullptr, Options{Mode::Headless, Rounding::Pixels});
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().pointSize(), 8);
    EXPECT_EQ(QFontInfo(QFont("MS Sans Serif", 8)).family(), "Liberation Sans");
}

TEST(InterfaceFont, NoDesignedCaptionIsClippedInItsDesignedWidth)
{
    Session session("Fonts", nullptr, Options{Mode::Headless, Rounding::Pixels});
    Form* form = session.open([](Session& s) { return std::make_unique<Form>(s, designedCaptions()); });
    ASSERT_NE(form, nullptr);
    const auto widgets = form->window()->findChildren<QWidget*>(QRegularExpression("^Widget"));
    ASSERT_EQ(widgets.size(), 14);
    for (QWidget* widget : widgets) {
        const QString caption = captionOf(widget);
        const int needed = widget->fontMetrics().horizontalAdvance(caption);
        EXPECT_LE(needed, captionRoom(widget)) << caption.toStdString() << " in " << widget->width() << " px";
    }
}

}  // namespace
}  // namespace forms
