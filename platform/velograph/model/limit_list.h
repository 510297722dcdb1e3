#pragma once
// A list of limits: the plot's own (judging every curve) or a curve's (judging that curve).

#include "velograph/export.h"

#include "limit.h"

#include <memory>
#include <string>
#include <vector>

namespace velograph::model {

class VELOGRAPH_EXPORT LimitList {
public:
    // `defaultColor` is what an unset limit colour reads (the owner curve's, or light grey).
    LimitList(std::shared_ptr<ChangeBus> changes, std::uint32_t defaultColor);

    std::size_t count() const { return limits_.size(); }
    // The limit at index, from 0; throws when out of range.
    const std::shared_ptr<Limit>& item(std::size_t index) const;
    const std::vector<std::shared_ptr<Limit>>& limits() const { return limits_; }
    // True when the list holds an active upper and an active lower limit: a tolerance band.
    bool hasBand() const;

    // Adds a limit with its own copy of x and y (equal sizes; see CurveData::setPoints).
    // kind must be 1 (upper) or 2 (lower).
    std::shared_ptr<Limit> add(std::string name, const Samples& x, const Samples& y, int kind,
        bool visible, bool active);
    // Adds v (finite) to the vertical offset of every limit in the list; refused, moving none,
    // when it would carry some limit beyond the largest double.
    void applyOffset(double v);

private:
    std::shared_ptr<ChangeBus> changes_;
    std::vector<std::shared_ptr<Limit>> limits_;
    std::uint32_t defaultColor_;
};

} // namespace velograph::model
