#pragma once
// A curve of the plot: its data and its own limits, which judge it together with the plot's.

#include "velograph/export.h"

#include "curve_data.h"
#include "limit_list.h"

#include <memory>
#include <string>

namespace velograph::model {

class VELOGRAPH_EXPORT Curve {
public:
    Curve(std::shared_ptr<ChangeBus> changes, std::string name, std::uint32_t defaultColor);

    // The name given to Add.
    const std::string& name() const { return name_; }
    CurveData& data() { return *data_; }
    const CurveData& data() const { return *data_; }
    const std::shared_ptr<CurveData>& dataHandle() const { return data_; }
    // The curve's own limits; empty at first.
    LimitList& limits() { return *limits_; }
    const LimitList& limits() const { return *limits_; }
    const std::shared_ptr<LimitList>& limitsHandle() const { return limits_; }
    // Whether it is drawn; default true. A hidden curve keeps its verdict and its place in Rescale
    // and in copied data: hiding is a matter of the picture (a legend entry clicked away).
    bool visible() const { return visible_; }
    void setVisible(bool on) { changes_->assign(visible_, on, Change::Repaint); }

private:
    std::shared_ptr<ChangeBus> changes_;
    std::string name_;
    std::shared_ptr<CurveData> data_;
    std::shared_ptr<LimitList> limits_;
    bool visible_ = true;
};

} // namespace velograph::model
