#pragma once
// The plot's curves, in the order they were added. Unset curve colours take bright colours in
// turn, so that curves stand out on the dark plot area.

#include "velograph/export.h"

#include "curve.h"

#include <memory>
#include <string>
#include <vector>

namespace velograph::model {

class VELOGRAPH_EXPORT CurveList {
public:
    explicit CurveList(std::shared_ptr<ChangeBus> changes);

    std::size_t count() const { return curves_.size(); }
    // The curve at index, from 0; throws when out of range.
    const std::shared_ptr<Curve>& item(std::size_t index) const;
    const std::vector<std::shared_ptr<Curve>>& curves() const { return curves_; }

    // Adds a curve with points x0 + i·dx and its own copy of y.
    std::shared_ptr<Curve> add(std::string name, double x0, double dx, const Samples& y);
    // Adds a curve with explicit x and its own copy of both (see CurveData::setPoints).
    std::shared_ptr<Curve> add(std::string name, const Samples& x, const Samples& y);

    // The colour the n-th curve (from 0) reads while its own is unset.
    static std::uint32_t defaultColor(std::size_t n);

private:
    std::shared_ptr<ChangeBus> changes_;
    std::vector<std::shared_ptr<Curve>> curves_;
};

} // namespace velograph::model
