#include "user_input.h"

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/errors.h"
#include "forms/form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace forms::user {

namespace {

void settle() { QApplication::processEvents(); }

}  // namespace

void click(CommandButton& button)
{
    QWidget* widget = button.widget();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    settle();
}

void click(CheckBox& box)
{
    auto* widget = static_cast<QCheckBox*>(box.widget());
    QStyleOptionButton option;
    option.initFrom(widget);
    const QRect indicator = widget->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, indicator.center());
    settle();
}

void pick(ComboBox& combo, const std::string& entry)
{
    auto* widget = static_cast<QComboBox*>(combo.widget());
    const int index = widget->findText(QString::fromStdString(entry), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        throw DesignError(combo.name() + " has no entry \"" + entry + "\" to pick");
    widget->showPopup();
    QAbstractItemView* view = widget->view();
    view->setCurrentIndex(view->model()->index(index, widget->modelColumn(), view->rootIndex()));
    QTest::keyClick(view, Qt::Key_Return);
    settle();
}

void type(ComboBox& combo, const std::string& text)
{
    QLineEdit* edit = static_cast<QComboBox*>(combo.widget())->lineEdit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QString::fromStdString(text));
    settle();
}

void press(ComboBox& combo, Qt::Key key)
{
    QLineEdit* edit = static_cast<QComboBox*>(combo.widget())->lineEdit();
    edit->setFocus();
    QTest::keyClick(edit, key);
    settle();
}

void resize(Form& form, float width, float height)
{
    form.setInnerSize(width, height);
    settle();
}

void minimise(Form& form)
{
    form.window()->showMinimized();
    settle();
}

void restore(Form& form)
{
    form.window()->showNormal();
    settle();
}

void close(Form& form)
{
    form.window()->close();
    settle();
}

}  // namespace forms::user
