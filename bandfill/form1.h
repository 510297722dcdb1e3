#pragma once
// Bandfill: three computed curves of 51 points with two filled tolerance bands, one owned by
// curve "one" and one by the whole plot, which judges every curve.

#include "shell/demo_form.h"

class Form1 : public shell::DemoForm {
public:
    explicit Form1(forms::Session& session);

    void Form_Load() override;
    void Form_Resize() override;
};
