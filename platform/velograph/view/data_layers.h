#pragma once
// What the data part of a paint draws, in its order, worked out without painting: every visible
// curve, limit and tolerance band, by level, then in the order they were created (curves and
// limits share one count); a band goes just under the earlier of its two limits, so that both
// limit lines stay crisp over its fill.

#include "velograph/model/plot.h"

#include <cstdint>
#include <vector>

namespace velograph::view {

struct DataLayer {
    enum class Kind { Curve, Limit, Band };

    Kind kind;
    int level;
    std::uint64_t order;
    // Curve: the curve. Limit: the curve whose list holds it, null for the plot's own list.
    const model::Curve* curve = nullptr;
    // Limit: the limit. Band: its upper limit.
    const model::Limit* limit = nullptr;
    // Band: its lower limit.
    const model::Limit* lower = nullptr;
};

// The layers in the order they are drawn, first drawn first. A list's tolerance band, between its
// first active upper and lower limits, is there only while the main switch is on.
std::vector<DataLayer> dataLayers(const model::Plot& plot);

} // namespace velograph::view
