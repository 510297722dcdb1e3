#pragma once

#include <QCheckBox>

#include <cstdint>

namespace forms {

// A check box's Value (0 clear, 1 checked, 2 greyed) as a Qt check state, and back.
inline Qt::CheckState checkStateOf(int value)
{
    return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}
inline std::int16_t valueOf(Qt::CheckState state)
{
    return state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
}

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
