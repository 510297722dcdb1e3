#pragma once
// An on/off setting of the plot (the band fill, the bitmap mode).

#include "velograph/export.h"

#include "change_bus.h"

#include <memory>

namespace velograph::model {

class VELOGRAPH_EXPORT Switch {
public:
    // `change` is what a change through the object model reports.
    Switch(std::shared_ptr<ChangeBus> changes, Change change) : changes_(std::move(changes)), change_(change) {}

    // Off by default.
    bool on() const { return on_; }
    void setOn(bool on) { setOn(on, change_); }
    // The same, reported as another kind of change (the user's, from the view).
    void setOn(bool on, Change change)
    {
        if (on_ == on)
            return;
        on_ = on;
        changes_->notify(change);
    }

private:
    std::shared_ptr<ChangeBus> changes_;
    Change change_;
    bool on_ = false;
};

} // namespace velograph::model
