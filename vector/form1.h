#pragma once
// Vector: a 10 by 10 grid of blue markers whose arrows turn towards the pointer and grow as it
// comes nearer; a combo box chooses the arrows' direction mode, a check box their tangent display.

#include "shell/demo_form.h"

class Form1 : public shell::DemoForm {
public:
    explicit Form1(forms::Session& session);

    void Form_Load() override;
    void Form_Resize() override;

    // The widgets, bound by name to the design table.
    forms::Label Label1{*this, "Label1"};
    forms::ComboBox ComboDirection{*this, "ComboDirection"};
    forms::CheckBox CheckTangent{*this, "CheckTangent"};

private:
    void Velograph1_PointerMove(shell::I4& x, shell::I4& y);
    void ComboDirection_Click();
    void CheckTangent_Click();
};
