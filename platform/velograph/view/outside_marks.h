#pragma once
// The points of a curve that fail its limits, marked in their own colour over the curve.

#include "drawable.h"

#include "velograph/model/curve_data.h"

#include <QColor>

#include <cstdint>
#include <vector>

namespace velograph::view {

class OutsideMarks final : public Drawable {
public:
    // `outside` holds 1 for each point of `data` that fails, as model::markOutside leaves it.
    OutsideMarks(const model::CurveData& data, const std::vector<std::uint8_t>& outside, QColor color);

    void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const override;

private:
    const model::CurveData& data_;
    const std::vector<std::uint8_t>& outside_;
    QColor color_;
};

} // namespace velograph::view
