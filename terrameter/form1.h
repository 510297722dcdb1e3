#pragma once
// Terrameter: a map of Europe in the plot, drawn at a known scale in an equal-area projection,
// with kilometre tick texts, a "Bitmap mode" box kept in step with the plot, and the readout of
// a measuring line worded in kilometres.

#include "shell/demo_form.h"

#include <string>

class Form1 : public shell::DemoForm {
public:
    explicit Form1(forms::Session& session);

    void Form_Load() override;
    void Form_Resize() override;

    // The widgets, bound by name to the design table.
    forms::CheckBox Check1{*this, "Check1"};

private:
    void Check1_Click();
    void Velograph1_DistanceText(double a, double b, double c, double d, std::string& text);
    void Velograph1_SettingChanged(shell::I4 code);
};
