#pragma once
// Small helpers for building model objects in tests.

#include "velograph/model/change_bus.h"
#include "velograph/model/curve_data.h"
#include "velograph/model/limit_list.h"
#include "velograph/model/samples.h"

#include <memory>
#include <vector>

namespace velograph::model::test {

inline std::shared_ptr<ChangeBus> changes()
{
    return std::make_shared<ChangeBus>();
}

inline CurveData curve(double x0, double dx, const std::vector<double>& y)
{
    CurveData data(changes(), 0, 0);
    data.setData(x0, dx, SpanSamples(y));
    return data;
}

struct Polyline {
    std::vector<double> x;
    std::vector<double> y;
};

inline void addLimit(LimitList& list, const Polyline& p, LimitKind kind, bool active = true)
{
    list.add("limit", SpanSamples(p.x), SpanSamples(p.y), static_cast<int>(kind), true, active);
}

} // namespace velograph::model::test
