#pragma once
// A colour of the plot: 0x00BBGGRR, or 0x800000nn for the desktop's system colour nn (resolved by
// the view at every paint). A curve's or limit's colour may be unset, which means "the default
// look", given here as the fallback.

#include "velograph/export.h"

#include "change_bus.h"

#include <cstdint>
#include <memory>

namespace velograph::model {

class VELOGRAPH_EXPORT ColorSetting {
public:
    // An unset colour that reads as `fallback`.
    ColorSetting(std::shared_ptr<ChangeBus> changes, std::uint32_t fallback)
        : changes_(std::move(changes)), fallback_(fallback) {}

    // The colour in effect: the one set, else the fallback. 0x00BBGGRR or 0x800000nn.
    std::uint32_t value() const { return set_ ? value_ : fallback_; }
    // Whether a colour was set through the object model; false by default.
    bool isSet() const { return set_; }
    void set(std::uint32_t value)
    {
        if (set_ && value_ == value)
            return;
        value_ = value;
        set_ = true;
        changes_->notify(Change::Repaint);
    }

private:
    std::shared_ptr<ChangeBus> changes_;
    std::uint32_t fallback_;
    std::uint32_t value_ = 0;
    bool set_ = false;
};

} // namespace velograph::model
