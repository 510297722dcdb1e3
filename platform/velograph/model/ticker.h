#pragma once
// The plot's periodic tick: the view raises Tick every interval while it is enabled.

#include "velograph/export.h"

#include "change_bus.h"

#include <memory>

namespace velograph::model {

class VELOGRAPH_EXPORT Ticker {
public:
    explicit Ticker(std::shared_ptr<ChangeBus> changes) : changes_(std::move(changes)) {}

    // Period in milliseconds, 1..32767; default 1000.
    int interval() const { return interval_; }
    void setInterval(int ms);
    // Whether ticks arrive; default false.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

private:
    std::shared_ptr<ChangeBus> changes_;
    int interval_ = 1000;
    bool enabled_ = false;
};

} // namespace velograph::model
