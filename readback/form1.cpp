#include "readback/form1.h"

#include <cstdint>

using shell::I2;
using shell::I4;

namespace {

forms::FormDesign design()
{
    using forms::WidgetKind;
    forms::FormDesign d{.innerWidth = 7785, .innerHeight = 3900};
    d.widgets = {
        {.kind = WidgetKind::Host, .name = "Velograph1", .left = 120, .top = 240, .width = 5655, .height = 3015, .tabOrder = 2},
        {.kind = WidgetKind::CommandButton, .name = "HelpButton", .caption = "Help", .left = 120, .top = 3480, .width = 975, .height = 375, .tabOrder = 0},
        {.kind = WidgetKind::ListBox, .name = "List1", .left = 6000, .top = 120, .width = 1695, .height = 3180, .tabOrder = 1,
            .readerName = "Points of curve One"},
    };
    return d;
}

} // namespace

Form1::Form1(forms::Session& session)
    : DemoForm(session, design())
{
}

void Form1::Form_Load()
{
    // y(i) = i² − 15.1 i, the square formed as a 32-bit integer, the rest in double precision.
    forms::Array<velograph::Variant> y(19);
    for (std::int32_t i = 0; i <= 19; ++i) {
        const std::int32_t square = forms::to_i32(static_cast<long long>(i) * i);
        y[i] = velograph::Variant(square - i * 15.1);
    }

    const shell::CurveData data = Velograph1.CurveList().Add("One", 0.0, 1.0, y.values(), I4{-1}).Data();
    data.Mode(I4{2});
    ShowCurveData();
}

void Form1::ShowCurveData()
{
    const shell::CurveData data = Velograph1.CurveList().Item(I2{0}).Data();
    I4 n{data.PointCount()};
    forms::Array<double> X(n.value);
    forms::Array<double> Y(n.value);
    // The copies may lower n; CopyY is asked for as many points as CopyX left.
    data.CopyX(I4{0}, n, X.elements());
    data.CopyY(I4{0}, n, Y.elements());
    const std::int32_t last = forms::to_i32(n.value - 1LL);
    for (std::int32_t i = 0; i <= last; ++i)
        List1.AddItem(forms::Str(X[i]) + "        " + forms::Str(Y[i]));
}

void Form1::Form_Resize()
{
    // The list box runs down the right edge, the plot fills the rest above the Help button, and
    // takes the list's height as the list box keeps it.
    const float W = Width();
    const float H = Height();
    if (W <= 0 || H <= 0)
        return;
    const float h = HelpButton.Height();
    List1.Height(Height() - h - shell::LayoutGap);
    const float lw = List1.Width();
    Velograph1.Move(0, 0, Width() - lw, List1.Height());
    List1.Top(0);
    List1.Left(Velograph1.Width());
    HelpButton.Left(0);
    HelpButton.Top(Velograph1.Height() + shell::LayoutGap);
}

shell::ProgramWindow shell::programWindow()
{
    return shell::window<Form1>(shell::programs::Readback);
}
