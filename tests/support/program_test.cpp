#include "program_test.h"

#include "forms/form.h"
#include "user_input.h"
#include "velograph/view/plot_widget.h"

#include <algorithm>

namespace testsupport {

void expectGeometry(const forms::Control& widget, Geometry expected)
{
    SCOPED_TRACE(widget.name());
    EXPECT_FLOAT_EQ(widget.Left(), expected.left);
    EXPECT_FLOAT_EQ(widget.Top(), expected.top);
    EXPECT_FLOAT_EQ(widget.Width(), expected.width);
    EXPECT_FLOAT_EQ(widget.Height(), expected.height);
}

void expectDesign(forms::Form& form, const std::string& caption, float innerWidth, float innerHeight,
    const std::vector<DesignedWidget>& widgets)
{
    EXPECT_EQ(form.Caption(), caption);
    // Headless, a window opens at its designed inner size and keeps it until a test resizes it.
    EXPECT_FLOAT_EQ(form.Width(), innerWidth);
    EXPECT_FLOAT_EQ(form.Height(), innerHeight);

    std::vector<const forms::WidgetSlot*> byTabOrder;
    for (const DesignedWidget& expected : widgets) {
        SCOPED_TRACE(expected.name);
        const forms::WidgetSlot& slot = form.slot(expected.name, expected.kind);
        const forms::WidgetDesign& d = slot.design;
        EXPECT_EQ(d.caption, expected.caption);
        EXPECT_FLOAT_EQ(d.left, expected.geometry.left);
        EXPECT_FLOAT_EQ(d.top, expected.geometry.top);
        EXPECT_FLOAT_EQ(d.width, expected.geometry.width);
        EXPECT_FLOAT_EQ(d.height, expected.geometry.height);
        EXPECT_EQ(d.tabOrder, expected.tabOrder);
        byTabOrder.push_back(&slot);
    }
    std::sort(byTabOrder.begin(), byTabOrder.end(),
        [](const forms::WidgetSlot* a, const forms::WidgetSlot* b) { return a->design.tabOrder < b->design.tabOrder; });
    if (byTabOrder.empty())
        return;

    // The focus chain from the first widget, keeping only the designed widgets themselves (not
    // the parts inside them), once each.
    std::vector<std::string> expectedChain, chain;
    for (const forms::WidgetSlot* slot : byTabOrder)
        expectedChain.push_back(slot->design.name);
    QWidget* first = byTabOrder.front()->widget;
    QWidget* w = first;
    do {
        const auto designed = std::find_if(byTabOrder.begin(), byTabOrder.end(),
            [w](const forms::WidgetSlot* slot) { return slot->widget == w; });
        if (designed != byTabOrder.end() && std::find(chain.begin(), chain.end(), (*designed)->design.name) == chain.end())
            chain.push_back((*designed)->design.name);
        w = w->nextInFocusChain();
    } while (w && w != first);
    EXPECT_EQ(chain, expectedChain) << "the keyboard focus runs through the widgets in another order";
}

void expectNothingMovesWithoutSize(forms::Form& form, float width, float height,
    const std::function<void()>& expectLaidOut)
{
    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {
        {"laid out", [&] { forms::user::resize(form, width, height); }},
        {"no width", [&] { forms::user::resize(form, 0, height); }},
        {"no height", [&] { forms::user::resize(form, width, 0); }},
        {"minimised", [&] {
             forms::user::resize(form, width, height);
             forms::user::minimise(form);
         }},
        {"restored", [&] { forms::user::restore(form); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        expectLaidOut();
    }
}

bool plotEventsEnabled(QWidget* plot)
{
    auto* control = qobject_cast<velograph::view::PlotWidget*>(plot);
    return control && control->eventsEnabled();
}

} // namespace testsupport
