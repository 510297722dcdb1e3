#include "measure_item.h"
#include "shown_text.h"

#include "velograph/model/plot.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
// " unit" for an axis whose unit text is shown, else nothing.
QString unitOf(const model::Plot& plot, model::AxisId axis)
{
    const model::TextItem& t = plot.texts().item(model::forAxis(model::TextRole::XUnit, axis));
    return t.visible() && !t.text().empty() ? u' ' + shownText(t.text()) : QString();
}

QString number(double v)
{
    return QString::number(v, 'g', 6);
}
} // namespace

QString defaultReadout(const model::Plot& plot, QPointF from, QPointF to)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const QString xUnit = unitOf(plot, model::AxisId::X);
    QString text = QStringLiteral("\u0394x = %1%2, \u0394y = %3%4").arg(number(dx), xUnit, number(dy), unitOf(plot, model::AxisId::Y));
    const double fx = std::abs(plot.scaleMap(model::AxisId::X).factor());
    const double fy = std::abs(plot.scaleMap(model::AxisId::Y).factor());
    // A distance only where one data unit is one length both ways: never on a logarithmic axis.
    const bool linear = !plot.scaleMap(model::AxisId::X).logarithmic() && !plot.scaleMap(model::AxisId::Y).logarithmic();
    if (linear && plot.bitmapMode().on() && std::abs(fx - fy) <= 1e-9 * std::max(fx, fy))
        text += QStringLiteral(", distance = %1%2").arg(number(std::hypot(dx, dy)), xUnit);
    return text;
}

MeasureItem::MeasureItem(const Measurement& m, QColor color, QColor box, QFont font)
    : m_(m), color_(color), box_(box), font_(std::move(font))
{
}

void MeasureItem::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    if (!m_.shown)
        return;
    const QRectF safe = safeBox(area);
    auto pixel = [&](QPointF p) {
        return QPointF(std::clamp(x.toPixel(p.x()), safe.left(), safe.right()),
            std::clamp(y.toPixel(p.y()), safe.top(), safe.bottom()));
    };
    const QPointF a = pixel(m_.from);
    const QPointF b = pixel(m_.to);
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(color_, 1.0));
    painter.drawLine(a, b);
    const double tick = 3.0;
    painter.drawEllipse(a, tick, tick);

    if (!m_.text.isEmpty()) {
        const QFontMetricsF metrics(font_);
        const QRectF textRect = metrics.boundingRect(QRectF(0, 0, 1e4, 1e4), Qt::AlignLeft | Qt::AlignTop, m_.text);
        QRectF boxRect(0, 0, textRect.width() + 8, textRect.height() + 4);
        // Beside the pointer, away from the line's start, inside the plot area.
        QPointF corner(b.x() + (b.x() >= a.x() ? 10 : -10 - boxRect.width()),
            b.y() + (b.y() >= a.y() ? 6 : -6 - boxRect.height()));
        corner.setX(std::clamp(corner.x(), area.left() + 2, std::max(area.left() + 2, area.right() - boxRect.width() - 2)));
        corner.setY(std::clamp(corner.y(), area.top() + 2, std::max(area.top() + 2, area.bottom() - boxRect.height() - 2)));
        boxRect.moveTopLeft(corner);
        QColor fill = box_;
        fill.setAlpha(215);
        painter.setBrush(fill);
        painter.drawRect(boxRect);
        painter.setFont(font_);
        painter.drawText(boxRect.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, m_.text);
    }
    painter.restore();
}

} // namespace velograph::view
