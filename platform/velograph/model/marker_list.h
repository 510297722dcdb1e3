#pragma once
// The plot's markers, in the order they were added.

#include "velograph/export.h"

#include "marker.h"

#include <memory>
#include <vector>

namespace velograph::model {

class VELOGRAPH_EXPORT MarkerList {
public:
    explicit MarkerList(std::shared_ptr<ChangeBus> changes) : changes_(std::move(changes)) {}

    std::size_t count() const { return markers_.size(); }
    // The marker at index, from 0; throws when out of range.
    const std::shared_ptr<Marker>& item(std::size_t index) const;
    const std::vector<std::shared_ptr<Marker>>& markers() const { return markers_; }

    std::shared_ptr<Marker> add(double x, double y, std::uint32_t color, int style);

private:
    std::shared_ptr<ChangeBus> changes_;
    std::vector<std::shared_ptr<Marker>> markers_;
};

} // namespace velograph::model
