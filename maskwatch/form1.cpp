#include "maskwatch/form1.h"

#include <cmath>

using shell::I2;
using shell::I4;

namespace {

forms::FormDesign design()
{
    using forms::WidgetKind;
    forms::FormDesign d{.innerWidth = 8430, .innerHeight = 4275};
    d.widgets = {
        {.kind = WidgetKind::Host, .name = "Velograph1", .left = 120, .top = 960, .width = 8295, .height = 3255, .tabOrder = 4},
        {.kind = WidgetKind::CommandButton, .name = "Command1", .caption = "Stop", .left = 6480, .top = 0, .width = 855, .height = 375, .tabOrder = 2},
        {.kind = WidgetKind::CheckBox, .name = "Check1", .caption = "Floating mask", .left = 3960, .top = 120, .width = 1335, .height = 195, .tabOrder = 1},
        {.kind = WidgetKind::CommandButton, .name = "HelpButton", .caption = "Help", .left = 5520, .top = 0, .width = 855, .height = 375, .tabOrder = 0},
        {.kind = WidgetKind::Label, .name = "Label1", .caption = "Verdict=?", .left = 7560, .top = 0, .width = 855, .height = 255, .tabOrder = 3,
            .alignment = forms::Alignment::Center, .border = forms::Border::FixedSingle, .status = true},
    };
    return d;
}

// The mask brackets a pulse that is low (-40) outside x = 0.25..0.75 and high (+40) inside, with a
// tolerance of 9, and of 9/3 at the two ends.
constexpr double Level = 40;
constexpr double Tolerance = 9;

} // namespace

Form1::Form1(forms::Session& session)
    : DemoForm(session, design())
{
    Velograph1.Tick = [this] { Velograph1_Tick(); };
    Command1.Click = [this] { Command1_Click(); };
}

void Form1::Form_Load()
{
    Velograph1.Ticker().Interval(I2{500});
    Velograph1.Ticker().Enabled(true);

    UpperX = {0.02, 0.2, 0.25, 0.75, 0.8, 0.97};
    UpperY = {-(Level - Tolerance / 3), -(Level - Tolerance), Level + Tolerance,
        Level + Tolerance, -(Level - Tolerance), -(Level - Tolerance / 3)};
    LowerX = {0.02, 0.25, 0.3, 0.7, 0.75, 0.98};
    LowerY = {-(Level + Tolerance / 3), -(Level + Tolerance), Level - Tolerance,
        Level - Tolerance, -(Level + Tolerance), -(Level + Tolerance / 3)};

    UpperMask = Velograph1.LimitList().Add("upper", UpperX, UpperY, I4{-1}, I4{1}, true, true);
    UpperMask.ShowName(false);
    UpperMask.Data().FillOpacity(I4{130});
    UpperMask.Data().ColorSetting().Color(I4::bits(0x80000011));
    UpperMask.Data().FillOutside(true);

    LowerMask = Velograph1.LimitList().Add("lower", LowerX, LowerY, I4{-1}, I4{2}, true, true);
    LowerMask.ShowName(false);
    LowerMask.Data().ColorSetting().Color(I4::bits(0x80000011));
    LowerMask.Data().FillOutside(true);

    Running = true;
    RunMeasurementCycle();
    Velograph1.Axes().Rescale();
}

void Form1::RunMeasurementCycle()
{
    // A square pulse from ten odd harmonics, plus low-pass filtered uniform noise that starts
    // afresh at 0 in every cycle.
    double w = 0;
    for (int i = 0; i <= 499; ++i) {
        const double r = Rnd();
        w = ((r - 0.5) * 50 + w * 29) / 30;
        double sample = w;
        double s = -1;
        for (int k = 1; k <= 20; k += 2) {
            sample = sample + ((s * 50) / k) * std::cos(i * 6.283 * k / 500);
            s = -s;
        }
        Samples[i] = forms::check_finite(sample);
    }

    if (Velograph1.CurveList().Count() == 0) {
        MeasuredCurve = Velograph1.CurveList().Add("Curve1", 0.0, 1.0 / 500, Samples, I4{-1});
    } else {
        MeasuredCurve = Velograph1.CurveList().Item(I2{0});
        MeasuredCurve.Data().SetData(0.0, 1.0 / 500, Samples, I4{-1});
    }

    if (Check1.Value() == 1) {
        const double d = UpperMask.Data().OffsetTo(MeasuredCurve.Data());
        Velograph1.LimitList().ApplyOffset(-d);
    }

    if (MeasuredCurve.WithinLimits()) {
        Label1.Caption("Pass");
        Label1.BackColor(65280);
    } else {
        Label1.Caption("FAIL");
        Label1.BackColor(255);
    }
}

void Form1::Velograph1_Tick()
{
    if (Running)
        RunMeasurementCycle();
}

void Form1::Command1_Click()
{
    Running = !Running;
    Command1.Caption(Running ? "Stop" : "Start");
}

void Form1::Form_Resize()
{
    // The row of widgets runs flush right along the top edge; the plot fills the window below.
    const float W = Width();
    const float H = Height();
    if (W <= 0 || H <= 0)
        return;
    Label1.Left(W - Label1.Width());
    Command1.Left(Label1.Left() - Command1.Width() - shell::LayoutGap);
    Command1.Height(static_cast<float>(H * 0.1));
    HelpButton.Height(Command1.Height());
    HelpButton.Left(Command1.Left() - HelpButton.Width() - shell::LayoutGap);
    Label1.Height(Command1.Height());
    Label1.Top(Command1.Top());
    Check1.Left(HelpButton.Left() - Check1.Width() - shell::LayoutGap);
    Check1.Top(Command1.Top());
    Velograph1.Width(static_cast<float>(W * 0.99));
    Velograph1.Left(static_cast<float>(W * 0.005));
    Velograph1.Top(Label1.Height() + Label1.Top() + shell::LayoutGap);
    Velograph1.Height(H - Velograph1.Top());
}

shell::ProgramWindow shell::programWindow()
{
    return shell::window<Form1>(shell::programs::Maskwatch);
}
