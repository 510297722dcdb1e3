#include "program_test.h"

#include "forms/form.h"
#include "user_input.h"
#include "velograph/view/plot_widget.h"

namespace testsupport {

void expectGeometry(const forms::Control& widget, Geometry expected)
{
    SCOPED_TRACE(widget.name());
    EXPECT_FLOAT_EQ(widget.Left(), expected.left);
    EXPECT_FLOAT_EQ(widget.Top(), expected.top);
    EXPECT_FLOAT_EQ(widget.Width(), expected.width);
    EXPECT_FLOAT_EQ(widget.Height(), expected.height);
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
