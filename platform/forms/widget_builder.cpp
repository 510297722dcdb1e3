#include "forms/widget_builder.h"

#include "forms/colors.h"
#include "forms/session.h"
#include "forms/status_label.h"
#include "forms/two_state_check_box.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace forms {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// Return in a combo box's edit field would run its activation twice and may add the typed text
// to the list; an edit field of this toolkit takes Return as no command at all.
class SwallowReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
            || event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QWidget* buildLabel(const WidgetDesign& design, QWidget* parent)
{
    QLabel* label = design.status ? new StatusLabel(text(design.caption), parent)
                                  : new QLabel(text(design.caption), parent);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colorFromValue(buttonFace));
    label->setPalette(palette);
    const Qt::Alignment horizontal = design.alignment == Alignment::Right ? Qt::AlignRight
        : design.alignment == Alignment::Center                          ? Qt::AlignHCenter
                                                                         : Qt::AlignLeft;
    // A centred caption sits in the middle both ways; the others keep to the top edge.
    label->setAlignment(horizontal | (design.alignment == Alignment::Center ? Qt::AlignVCenter : Qt::AlignTop));
    if (design.border == Border::FixedSingle) {
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setLineWidth(1);
    }
    return label;
}

QWidget* buildCheckBox(const WidgetDesign& design, QWidget* parent)
{
    auto* box = new TwoStateCheckBox(text(design.caption), parent);
    box->setCheckState(checkStateOf(design.value));
    return box;
}

QWidget* buildComboBox(const WidgetDesign& design, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);  // typing shows exactly what was typed, no completion
    for (const auto& item : design.items)
        combo->addItem(text(item));
    showComboText(*combo, text(design.caption));
    combo->lineEdit()->installEventFilter(new SwallowReturn(combo));
    return combo;
}

QWidget* buildListBox(const WidgetDesign& design, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSortingEnabled(false);
    for (const auto& item : design.items)
        list->addItem(text(item));
    return list;
}

}  // namespace

QWidget* buildWidget(const WidgetDesign& design, QWidget* parent, const Session& session)
{
    QWidget* widget = nullptr;
    switch (design.kind) {
    case WidgetKind::CommandButton:
        widget = new QPushButton(text(design.caption), parent);
        break;
    case WidgetKind::CheckBox:
        widget = buildCheckBox(design, parent);
        break;
    case WidgetKind::Label:
        widget = buildLabel(design, parent);
        break;
    case WidgetKind::ListBox:
        widget = buildListBox(design, parent);
        break;
    case WidgetKind::ComboBox:
        widget = buildComboBox(design, parent);
        break;
    case WidgetKind::Host:
        widget = session.makeHost(design, parent);
        break;
    }
    widget->setObjectName(text(design.name));
    return widget;
}

void showComboText(QComboBox& combo, const QString& text)
{
    const int index = combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo.setCurrentIndex(index);
    combo.setEditText(text);
}

}  // namespace forms
