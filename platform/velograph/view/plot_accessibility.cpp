#include "plot_accessibility.h"

#include "plot_widget.h"
#include "shown_text.h"

#include "velograph/model/plot.h"

#include <QAccessibleWidget>

#include <mutex>

namespace velograph::view {

namespace {
// As the screen shows it: a text too long to show is cut there too.
QString text(const std::string& s)
{
    return shownText(s);
}

QString number(double v)
{
    return QString::number(v, 'g', 6);
}

// A text item as it is shown: empty when hidden.
QString shown(const model::Plot& plot, std::size_t index)
{
    const model::TextItem& t = plot.texts().item(index);
    return t.visible() ? text(t.text()) : QString();
}

QString axisSentence(const model::Plot& plot, model::AxisId id, const char* name, std::size_t titleIndex)
{
    const model::Range r = plot.viewRange(id);
    QString s = QStringLiteral("%1 axis").arg(QLatin1String(name));
    if (const QString title = shown(plot, titleIndex); !title.isEmpty())
        s += QStringLiteral(" \u201c%1\u201d").arg(title);
    s += QStringLiteral(" from %1 to %2").arg(number(r.min), number(r.max));
    if (const QString unit = shown(plot, titleIndex + 6); !unit.isEmpty())
        s += u' ' + unit;
    return s + u'.';
}

QString limitSentence(const model::Limit& limit, const QString& owner)
{
    const bool upper = limit.kind() == model::LimitKind::Upper;
    QString s = QStringLiteral("%1 limit \u201c%2\u201d of %3, %4 points")
                    .arg(upper ? QStringLiteral("Upper") : QStringLiteral("Lower"), text(limit.name()), owner)
                    .arg(limit.data().pointCount());
    if (!limit.active())
        s += QStringLiteral(", not judging");
    return s + u'.';
}

bool judged(const model::Plot& plot, const model::Curve& curve)
{
    const auto anyActive = [](const model::LimitList& list) {
        for (const auto& l : list.limits())
            if (l->active())
                return true;
        return false;
    };
    return anyActive(plot.limits()) || anyActive(curve.limits());
}

QString curveSentence(const model::Plot& plot, const model::Curve& curve)
{
    const model::CurveData& d = curve.data();
    QString s = QStringLiteral("Curve \u201c%1\u201d, %2 points").arg(text(curve.name())).arg(d.pointCount());
    if (const model::Extent y = d.yExtent(); !y.empty())
        s += QStringLiteral(", from %1 to %2").arg(number(y.min), number(y.max));
    if (judged(plot, curve))
        s += plot.withinLimits(curve) ? QStringLiteral(", within its limits") : QStringLiteral(", outside its limits");
    return s + u'.';
}

class PlotAccessible final : public QAccessibleWidget {
public:
    explicit PlotAccessible(PlotWidget* widget) : QAccessibleWidget(widget, QAccessible::Chart) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* plot = static_cast<const PlotWidget*>(widget());
        if (t == QAccessible::Name && plot->accessibleName().isEmpty())
            return accessibleName(*plot->plot());
        if (t == QAccessible::Description && plot->accessibleDescription().isEmpty()) {
            // The readout of a measuring line is drawn only in pixels: say it too.
            const Measurement& m = plot->measurement();
            if (m.shown && !m.text.isEmpty())
                return accessibleDescription(*plot->plot()) + QStringLiteral(" Measuring: %1.").arg(m.text);
            return accessibleDescription(*plot->plot());
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("velograph::view::PlotWidget") && object && object->isWidgetType())
        return new PlotAccessible(static_cast<PlotWidget*>(object));
    return nullptr;
}
} // namespace

QString accessibleName(const model::Plot& plot)
{
    const QString title = shown(plot, 0);
    return title.isEmpty() ? QStringLiteral("Plot") : QStringLiteral("Plot \u201c%1\u201d").arg(title);
}

QString accessibleDescription(const model::Plot& plot)
{
    QStringList out;
    if (const QString title = shown(plot, 0); !title.isEmpty())
        out << QStringLiteral("Title \u201c%1\u201d.").arg(title);
    out << axisSentence(plot, model::AxisId::X, "X", 1) << axisSentence(plot, model::AxisId::Y, "Y", 2);
    if (plot.y1Used())
        out << axisSentence(plot, model::AxisId::Y1, "Y1", 3);
    if (plot.curves().count() == 0)
        out << QStringLiteral("No curves.");
    for (const auto& c : plot.curves().curves()) {
        out << curveSentence(plot, *c);
        for (const auto& l : c->limits().limits())
            out << limitSentence(*l, QStringLiteral("curve \u201c%1\u201d").arg(text(c->name())));
    }
    for (const auto& l : plot.limits().limits())
        out << limitSentence(*l, QStringLiteral("the plot"));
    for (const model::Picture& p : plot.pictures().pictures())
        out << QStringLiteral("Picture \u201c%1\u201d.").arg(text(p.name));
    if (const std::size_t n = plot.markers().count())
        out << (n == 1 ? QStringLiteral("1 marker.") : QStringLiteral("%1 markers.").arg(n));
    if (plot.bitmapMode().on())
        out << QStringLiteral("Bitmap mode on.");
    return out.join(u' ');
}

void installPlotAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(makeInterface); });
}

} // namespace velograph::view
