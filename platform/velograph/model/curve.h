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

private:
    std::string name_;
    std::shared_ptr<CurveData> data_;
    std::shared_ptr<LimitList> limits_;
};

} // namespace velograph::model
