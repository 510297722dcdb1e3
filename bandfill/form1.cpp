#include "bandfill/form1.h"

#include <array>
#include <cmath>
#include <cstdint>

using shell::I2;
using shell::I4;

namespace {

forms::FormDesign design()
{
    using forms::WidgetKind;
    forms::FormDesign d{.innerWidth = 7425, .innerHeight = 5580};
    d.widgets = {
        {.kind = WidgetKind::Host, .name = "Velograph1", .left = 120, .top = 600, .width = 7215, .height = 3975, .tabOrder = 1},
        {.kind = WidgetKind::CommandButton, .name = "HelpButton", .caption = "Help", .left = 120, .top = 4920, .width = 975, .height = 375, .tabOrder = 0},
    };
    return d;
}

// 20 sin(i c / 51) and 20 cos(i c / 51), the product formed before the quotient: i × (c / 51)
// rounds differently and would move some points by a bit.
double sine(std::int16_t i, double c) { return 20 * std::sin(i * c / 51); }
double cosine(std::int16_t i, double c) { return 20 * std::cos(i * c / 51); }

} // namespace

Form1::Form1(forms::Session& session)
    : DemoForm(session, design())
{
}

void Form1::Form_Load()
{
    // Each c is k × 3.14159265358979 as the double it comes to, not k × pi.
    std::array<double, 51> X{}, one{}, T1lo{}, T1hi{}, two{}, three{}, T2lo{}, T2hi{};
    for (std::int16_t i = 0; i <= 50; ++i) {
        X[i] = i;
        one[i] = sine(i, 6.980618876276513);
        T1lo[i] = sine(i, 6.28318530717958) - 20;
        T1hi[i] = sine(i, 9.42477796076937) + 15;
        two[i] = cosine(i, 13.263804183456095);
        three[i] = sine(i, 19.4778744522567);
        T2lo[i] = cosine(i, 6.28318530717958) - 30;
        T2hi[i] = cosine(i, 15.079644737230991) + 20;
    }

    shell::Curve curve = Velograph1.CurveList().Add("one", 0.0, 1.0, one, I4{-1});
    curve.Data().Level(I2{-50});

    // Curve "one"'s own band judges that curve alone.
    const shell::LimitList curveLimits = curve.LimitList();
    shell::CurveData data = curveLimits.Add("T1lo", X, T1lo, I4{-1}, I4{2}, true, true).Data();
    data.Level(I2{-50});
    data = curveLimits.Add("T1hi", X, T1hi, I4{-1}, I4{1}, true, true).Data();
    data.Level(I2{-50});

    // The plot's band judges every curve.
    const shell::LimitList plotLimits = Velograph1.LimitList();
    data = plotLimits.Add("T2lo", X, T2lo, I4{-1}, I4{2}, true, true).Data();
    data.Level(I2{50});
    data = plotLimits.Add("T2hi", X, T2hi, I4{-1}, I4{1}, true, true).Data();
    data.Level(I2{50});

    curve = Velograph1.CurveList().Add("two", 0.0, 1.0, two, I4{-1});
    curve.Data().Level(I2{50});
    curve = Velograph1.CurveList().Add("three", 0.0, 1.0, three, I4{-1});
    curve.Data().Level(I2{50});
    curve.Data().ColorSetting().Color(I4{16777215});

    Velograph1.Options().MainSwitch().On(true);
    Velograph1.Axes().XAxis().Maximum(I2{50});
}

void Form1::Form_Resize()
{
    // The plot takes the window's top left; the Help button goes below it, on the left edge.
    const float W = Width();
    const float H = Height();
    if (W <= 0 || H <= 0)
        return;
    const float h = HelpButton.Height();
    Velograph1.Move(0, 0, Width(), Height() - h - shell::LayoutGap);
    HelpButton.Left(0);
    HelpButton.Top(Velograph1.Height() + shell::LayoutGap);
}

shell::ProgramWindow shell::programWindow()
{
    return shell::window<Form1>(shell::programs::Bandfill);
}
