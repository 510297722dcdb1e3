#pragma once
// An on/off setting of the plot (the band fill, the bitmap mode).

#include "velograph/export.h"

#include "context.h"

#include <memory>

namespace velograph::model {

class VELOGRAPH_EXPORT Switch {
public:
    // `change` is what a change through the object model reports.
    Switch(std::shared_ptr<Context> context, Change change) : context_(std::move(context)), change_(change) {}

    // Off by default.
    bool on() const { return on_; }
    void setOn(bool on) { setOn(on, change_); }
    // The same, reported as another kind of change (the user's, from the view).
    void setOn(bool on, Change change)
    {
        if (on_ == on)
            return;
        on_ = on;
        context_->notify(change);
    }

private:
    std::shared_ptr<Context> context_;
    Change change_;
    bool on_ = false;
};

} // namespace velograph::model
