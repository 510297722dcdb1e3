#pragma once

#include <QCheckBox>

namespace forms {

// A check box that a program may show greyed but whose user clicks only ever go between clear
// and checked: a click on a greyed box checks it. Qt's own tristate box would cycle through the
// greyed state.
class TwoStateCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override
    {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        setTristate(false);
    }
};

}  // namespace forms
