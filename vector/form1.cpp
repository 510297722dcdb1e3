#include "vector/form1.h"

#include <cmath>
#include <cstdint>

using shell::I2;
using shell::I4;

namespace {

forms::FormDesign design()
{
    using forms::WidgetKind;
    forms::FormDesign d{.innerWidth = 6615, .innerHeight = 6120};
    d.widgets = {
        {.kind = WidgetKind::Host, .name = "Velograph1", .left = 120, .top = 240, .width = 6375, .height = 5175, .tabOrder = 0},
        {.kind = WidgetKind::CommandButton, .name = "HelpButton", .caption = "Help", .left = 120, .top = 5520, .width = 975, .height = 375, .tabOrder = 1},
        {.kind = WidgetKind::Label, .name = "Label1", .caption = "Direction", .left = 1320, .top = 5520, .width = 735, .height = 315, .tabOrder = 2},
        {.kind = WidgetKind::ComboBox, .name = "ComboDirection", .caption = "Out", .left = 2520, .top = 5640, .width = 1215, .height = 315, .tabOrder = 3,
            .items = {"None", "Out", "In"}},
        {.kind = WidgetKind::CheckBox, .name = "CheckTangent", .caption = "Tangent", .left = 4200, .top = 5760, .width = 1575, .height = 255, .tabOrder = 4,
            .value = 0},
    };
    return d;
}

// Not pi itself: the double nearest to this 14-place decimal, about 3.1e-15 below it.
constexpr double HalfTurn = 3.14159265358979;

} // namespace

Form1::Form1(forms::Session& session)
    : DemoForm(session, design())
{
    Velograph1.PointerMove = [this](I4& x, I4& y) { Velograph1_PointerMove(x, y); };
    ComboDirection.Click = [this] { ComboDirection_Click(); };
    CheckTangent.Click = [this] { CheckTangent_Click(); };
}

void Form1::Form_Load()
{
    shell::Marker m;
    for (std::int32_t r = 1; r <= 10; ++r) {
        for (std::int32_t c = 1; c <= 10; ++c) {
            const double X = static_cast<double>(c) * 1.3;
            const double Y = static_cast<double>(r) * 1.3;
            m = Velograph1.MarkerList().Add(X, Y, I4{16711680}, I4{12});
            m.Arrow().Length(I2{1});
        }
    }

    Velograph1.Axes().XAxis().Minimum(I2{0});
    Velograph1.Axes().XAxis().Maximum(14.3);
    Velograph1.Axes().YAxis().Minimum(I2{0});
    Velograph1.Axes().YAxis().Maximum(14.3);
    Velograph1.Axes().XAxis().Grid(I4{0});
    Velograph1.Axes().YAxis().Grid(I4{0});

    for (std::int32_t item : {0, 1, 2, 7, 8})
        Velograph1.TextList().Item(I4{item}).Visible(false);
}

void Form1::Velograph1_PointerMove(I4& x, I4& y)
{
    const double px = Velograph1.Axes().XAxis().PixelToValue(x);
    const double py = Velograph1.Axes().YAxis().PixelToValue(y);
    const std::int32_t n = Velograph1.MarkerList().Count() - 1;
    shell::Marker m;
    for (std::int32_t k = 0; k <= n; ++k) {
        m = Velograph1.MarkerList().Item(I4{k});
        const double dx = forms::check_finite(px - m.X());
        // A pointer straight above or below the marker leaves its arrow as it was.
        if (dx == 0)
            continue;
        const double dy = forms::check_finite(py - m.Y());
        double a = std::atan(forms::check_finite(dy / dx));
        if (dx < 0)
            a = a + HalfTurn;
        const double r = std::sqrt(forms::check_finite(dx * dx + dy * dy));
        m.Arrow().Angle(a);
        m.Arrow().Length(1 / (r + 1));
    }
}

void Form1::ComboDirection_Click()
{
    const std::int32_t n = Velograph1.MarkerList().Count() - 1;
    shell::Marker m;
    for (std::int32_t k = 0; k <= n; ++k) {
        m = Velograph1.MarkerList().Item(I4{k});
        // Read afresh for every marker, matched exactly and with case; any other text changes
        // no arrow.
        const std::string t = ComboDirection.Text();
        if (t == "Out")
            m.Arrow().Direction(I4{1});
        else if (t == "In")
            m.Arrow().Direction(I4{2});
        else if (t == "None")
            m.Arrow().Direction(I4{0});
    }
}

void Form1::CheckTangent_Click()
{
    const std::int32_t n = Velograph1.MarkerList().Count() - 1;
    shell::Marker m;
    for (std::int32_t k = 0; k <= n; ++k) {
        m = Velograph1.MarkerList().Item(I4{k});
        // A greyed box counts as clear.
        m.Arrow().Tangent(CheckTangent.Value() == 1);
    }
}

void Form1::Form_Resize()
{
    // The plot fills the window down to a row of widgets along the bottom edge; each widget's
    // left follows from its neighbour's place and width as read back, never from the window's.
    float W = Width();
    float H = Height();
    if (W <= 0 || H <= 0)
        return;
    const float h = HelpButton.Height();
    W = Width();
    H = Height();
    Velograph1.Move(0.0f, std::int16_t{0}, W, H - h - shell::LayoutGap);
    HelpButton.Left(0);
    HelpButton.Top(Velograph1.Height() + shell::LayoutGap);
    Label1.Top(HelpButton.Top());
    Label1.Left(HelpButton.Width() + HelpButton.Left() + shell::LayoutGap);
    ComboDirection.Top(HelpButton.Top());
    ComboDirection.Left(Label1.Width() + Label1.Left() + 10);
    CheckTangent.Top(HelpButton.Top());
    CheckTangent.Left(ComboDirection.Width() + ComboDirection.Left() + shell::LayoutGap);
}

shell::ProgramWindow shell::programWindow()
{
    return shell::window<Form1>(shell::programs::Vector);
}
