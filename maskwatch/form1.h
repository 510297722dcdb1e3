#pragma once
// Maskwatch: a noisy pulse of 500 samples, measured anew on every tick of the plot and tested
// live against an upper and a lower tolerance mask, with the verdict on a green or red label.

#include "shell/demo_form.h"

#include <array>

class Form1 : public shell::DemoForm {
public:
    explicit Form1(forms::Session& session);

    void Form_Load() override;
    void Form_Resize() override;

    // The widgets, bound by name to the design table.
    forms::CommandButton Command1{*this, "Command1"};
    forms::CheckBox Check1{*this, "Check1"};
    forms::Label Label1{*this, "Label1"};

    // The window's state.
    shell::Limit UpperMask;
    shell::Limit LowerMask;
    std::array<double, 6> UpperX{};
    std::array<double, 6> UpperY{};
    std::array<double, 6> LowerX{};
    std::array<double, 6> LowerY{};
    bool Running = false;
    shell::Curve MeasuredCurve;
    std::array<velograph::Variant, 500> Samples{};
    // The program's one random source, uniform in [0, 1) and never seeded; tests may replace it.
    shell::RandomSource Rnd = shell::unseededRandom();

private:
    void RunMeasurementCycle();
    void Velograph1_Tick();
    void Command1_Click();
};
