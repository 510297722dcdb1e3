#include "terrameter/form1.h"

#include <cmath>

using shell::I2;
using shell::I4;

namespace {

forms::FormDesign design()
{
    using forms::WidgetKind;
    forms::FormDesign d{.innerWidth = 8895, .innerHeight = 8670};
    d.widgets = {
        {.kind = WidgetKind::Host, .name = "Velograph1", .left = 240, .top = 360, .width = 7935, .height = 6015, .tabOrder = 2},
        {.kind = WidgetKind::CheckBox, .name = "Check1", .caption = "Bitmap mode", .left = 1680, .top = 6720, .width = 2175, .height = 255, .tabOrder = 1},
        {.kind = WidgetKind::CommandButton, .name = "HelpButton", .caption = "Help", .left = 120, .top = 6600, .width = 975, .height = 375, .tabOrder = 0},
    };
    return d;
}

// The code of SettingChanged that says the plot's bitmap mode may have changed.
constexpr std::int32_t BitmapModeChanged = 10;

} // namespace

Form1::Form1(forms::Session& session)
    : DemoForm(session, design())
{
    Check1.Click = [this] { Check1_Click(); };
    Velograph1.DistanceText = [this](double a, double b, double c, double d, std::string& text) {
        Velograph1_DistanceText(a, b, c, d, text);
    };
    Velograph1.SettingChanged = [this](I4 code) { Velograph1_SettingChanged(code); };
}

void Form1::Form_Load()
{
    // The tick texts of both axes end in the unit.
    Velograph1.TextList().Item(I4{4}).Text("km");
    Velograph1.TextList().Item(I4{5}).Text("km");
    // A yellow measuring line and readout, no grid lines over the map.
    Velograph1.ColorList().Item(I4{6}).Color(I4{65535});
    Velograph1.Axes().XAxis().Grid(I4{0});
    Velograph1.Axes().YAxis().Grid(I4{0});
    Velograph1.Axes().YAxis().Minimum(I2{0});
    // Checking the box runs its Click, which switches the bitmap mode on.
    Check1.Value(1);
    // The map's lower-left corner at 0, 0 km, 0.14333 map pixels to the kilometre.
    double x = 0;
    double y = 0;
    double sx = 0.14333;
    double sy = 0.14333;
    Velograph1.BitmapList().Add("Europe", "..\\..\\europe.png", x, y, sx, sy);
}

void Form1::Check1_Click()
{
    Velograph1.Axes().BitmapMode().On(I2{Check1.Value()});
}

void Form1::Velograph1_DistanceText(double a, double b, double c, double d, std::string& text)
{
    const double dx = b - a;
    const double dy = d - c;
    const double r = forms::check_finite(std::sqrt(dy * dy + dx * dx));
    text = "Distance =" + forms::Format(r, "###0") + " km";
}

void Form1::Velograph1_SettingChanged(I4 code)
{
    if (code.value != BitmapModeChanged)
        return;
    if (Velograph1.Axes().BitmapMode().On())
        Check1.Value(1);
    else
        Check1.Value(0);
}

void Form1::Form_Resize()
{
    // The plot fills the window above one row: the Help button at the left edge, the check box
    // beside it.
    if (Width() <= 0 || Height() <= 0)
        return;
    const float h = HelpButton.Height();
    const float W = Width();
    const float H = Height();
    Velograph1.Move(0.0f, std::int16_t{0}, W, H - h - shell::LayoutGap);
    HelpButton.Left(0);
    HelpButton.Top(Velograph1.Height() + shell::LayoutGap);
    Check1.Top(HelpButton.Top());
    Check1.Left(HelpButton.Width() + shell::LayoutGap);
}

shell::ProgramWindow shell::programWindow()
{
    return shell::window<Form1>(shell::programs::Terrameter);
}
