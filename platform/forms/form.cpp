#include "forms/form.h"

#include "forms/errors.h"
#include "forms/form_window.h"
#include "forms/widget_builder.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace forms {

namespace {

const char* kindName(WidgetKind kind)
{
    switch (kind) {
    case WidgetKind::CommandButton: return "command button";
    case WidgetKind::CheckBox: return "check box";
    case WidgetKind::Label: return "label";
    case WidgetKind::ListBox: return "list box";
    case WidgetKind::ComboBox: return "combo box";
    case WidgetKind::Host: return "control host";
    }
    return "widget";
}

}  // namespace

Form::Form(Session& session, const FormDesign& design)
    : session_(session), window_(std::make_unique<FormWindow>(this))
{
    window_->setWindowTitle(QString::fromStdString(design.caption));
    std::vector<WidgetSlot*> byTabOrder;
    for (const auto& widgetDesign : design.widgets) {
        if (slots_.count(widgetDesign.name))
            throw DesignError("Form1: the design names " + widgetDesign.name + " twice");
        auto slot = std::make_unique<WidgetSlot>();
        slot->design = widgetDesign;
        slot->widget = buildWidget(widgetDesign, window_.get(), session_);
        place(*slot, widgetDesign.left, widgetDesign.top, widgetDesign.width, widgetDesign.height);
        byTabOrder.push_back(slot.get());
        slots_.emplace(widgetDesign.name, std::move(slot));
    }
    std::stable_sort(byTabOrder.begin(), byTabOrder.end(),
        [](const WidgetSlot* a, const WidgetSlot* b) { return a->design.tabOrder < b->design.tabOrder; });
    for (std::size_t i = 1; i < byTabOrder.size(); ++i)
        QWidget::setTabOrder(byTabOrder[i - 1]->widget, byTabOrder[i]->widget);
    for (const WidgetSlot* s : byTabOrder) {
        if (s->widget->focusPolicy() & Qt::TabFocus) {
            firstInTabOrder_ = s->widget;
            break;
        }
    }
    nameForScreenReaders(byTabOrder);
    setInnerSize(design.innerWidth, design.innerHeight);
}

// Widgets that show no caption of their own (a list, a combo box) are named for screen readers
// as the design says; else by the label just before them in tab order, as a sighted user reads
// the window; without one, by their name in the design.
void Form::nameForScreenReaders(const std::vector<WidgetSlot*>& byTabOrder)
{
    for (std::size_t i = 0; i < byTabOrder.size(); ++i) {
        const WidgetSlot& s = *byTabOrder[i];
        if (s.design.kind != WidgetKind::ListBox && s.design.kind != WidgetKind::ComboBox)
            continue;
        const WidgetSlot* before = i > 0 ? byTabOrder[i - 1] : nullptr;
        if (!s.design.readerName.empty()) {
            s.widget->setAccessibleName(QString::fromStdString(s.design.readerName));
        } else if (before && before->design.kind == WidgetKind::Label && !before->design.caption.empty()) {
            s.widget->setAccessibleName(QString::fromStdString(before->design.caption));
            static_cast<QLabel*>(before->widget)->setBuddy(s.widget);
        } else {
            s.widget->setAccessibleName(QString::fromStdString(s.design.name));
        }
    }
}

Form::~Form()
{
    // Destroying the widgets must not raise events into a window that is half gone.
    window_->detach();
}

float Form::Width() const
{
    if (window_->isMinimized())
        return 0;
    const int pixels = window_->width();
    return twips().pixelsX(innerWidth_) == pixels ? innerWidth_ : twips().twipsX(pixels);
}

float Form::Height() const
{
    if (window_->isMinimized())
        return 0;
    const int pixels = window_->height();
    return twips().pixelsY(innerHeight_) == pixels ? innerHeight_ : twips().twipsY(pixels);
}

std::int32_t Form::hWnd() const { return static_cast<std::int32_t>(window_->winId()); }

std::string Form::Caption() const { return window_->windowTitle().toStdString(); }

void Form::Caption(const std::string& caption) { window_->setWindowTitle(QString::fromStdString(caption)); }

void Form::MsgBox(const std::string& text, const std::string& caption) { session_.messageBox(text, caption); }

bool Form::deliver(EventClass cls, const Gate::Handler& handler) { return session_.gate().deliver(cls, handler); }

QWidget* Form::window() const { return window_.get(); }

void Form::setInnerSize(float width, float height)
{
    innerWidth_ = twips().snapX(std::max(width, 0.0f));
    innerHeight_ = twips().snapY(std::max(height, 0.0f));
    window_->resize(twips().pixelsX(innerWidth_), twips().pixelsY(innerHeight_));
}

WidgetSlot& Form::slot(std::string_view name, WidgetKind kind)
{
    const auto found = slots_.find(name);
    if (found == slots_.end())
        throw DesignError("Form1 has no widget named " + std::string(name));
    if (found->second->design.kind != kind)
        throw DesignError("Form1: " + std::string(name) + " is not a " + kindName(kind));
    return *found->second;
}

void Form::place(WidgetSlot& slot, float left, float top, float width, float height)
{
    slot.left = twips().snapX(left);
    slot.top = twips().snapY(top);
    slot.width = twips().snapX(std::max(width, 0.0f));
    slot.height = twips().snapY(std::max(height, 0.0f));
    slot.widget->setGeometry(twips().pixelsX(slot.left), twips().pixelsY(slot.top),
        twips().pixelsX(slot.width), twips().pixelsY(slot.height));
}

void Form::showWindow()
{
    const int before = resizesRaised_;
    // A keyboard user starts where the tab order starts, not wherever Qt puts the focus.
    if (firstInTabOrder_)
        firstInTabOrder_->setFocus(Qt::TabFocusReason);
    window_->show();
    // Qt sends the pending resize of a window when it first shows it; should a platform not,
    // the first Resize still comes with the first showing.
    if (resizesRaised_ == before)
        raiseResize();
}

void Form::raiseResize()
{
    ++resizesRaised_;
    session_.gate().deliver(EventClass::Coalesced, [this] { Form_Resize(); }, this);
}

}  // namespace forms
