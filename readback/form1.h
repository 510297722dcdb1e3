#pragma once
// Readback: a curve of 20 computed points handed to the plot as variants, then copied back out
// of the control as doubles and listed, one point a line, beside the plot.

#include "shell/demo_form.h"

class Form1 : public shell::DemoForm {
public:
    explicit Form1(forms::Session& session);

    void Form_Load() override;
    void Form_Resize() override;

    forms::ListBox List1{*this, "List1"};

private:
    void ShowCurveData();
};
