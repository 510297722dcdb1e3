#include "plot_accessibility.h"

#include "plot_widget.h"
#include "shown_text.h"

#include "velograph/model/plot.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <mutex>
#include <vector>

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
QString shown(const model::Plot& plot, model::TextRole role)
{
    const model::TextItem& t = plot.texts().item(role);
    return t.visible() ? text(t.text()) : QString();
}

QString axisSentence(const model::Plot& plot, model::AxisId id, const char* name)
{
    const model::Range r = plot.viewRange(id);
    QString s = QStringLiteral("%1 axis").arg(QLatin1String(name));
    if (const QString title = shown(plot, forAxis(model::TextRole::XTitle, id)); !title.isEmpty())
        s += QStringLiteral(" \u201c%1\u201d").arg(title);
    s += QStringLiteral(" from %1 to %2").arg(number(r.min), number(r.max));
    if (const QString unit = shown(plot, forAxis(model::TextRole::XUnit, id)); !unit.isEmpty())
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

// Whether a curve's sentence tells its extent (the gist of the description leaves it out).
enum class Extents { Told, Left };

QString curveSentence(const model::Plot& plot, const model::Curve& curve, Extents extents)
{
    const model::CurveData& d = curve.data();
    QString s = QStringLiteral("Curve \u201c%1\u201d, %2 points").arg(text(curve.name())).arg(d.pointCount());
    // The extent reads every point: the gist, told again after each change, does without it.
    if (extents == Extents::Told)
        if (const model::Extent y = d.yExtent(); !y.empty())
            s += QStringLiteral(", from %1 to %2").arg(number(y.min), number(y.max));
    if (judged(plot, curve))
        s += plot.withinLimits(curve) ? QStringLiteral(", within its limits") : QStringLiteral(", outside its limits");
    if (!curve.visible())
        s += QStringLiteral(", hidden");
    return s + u'.';
}

QString describe(const model::Plot& plot, Extents extents)
{
    QStringList out;
    if (const QString title = shown(plot, model::TextRole::Title); !title.isEmpty())
        out << QStringLiteral("Title \u201c%1\u201d.").arg(title);
    out << axisSentence(plot, model::AxisId::X, "X") << axisSentence(plot, model::AxisId::Y, "Y");
    if (plot.y1Used())
        out << axisSentence(plot, model::AxisId::Y1, "Y1");
    if (plot.curves().count() == 0)
        out << QStringLiteral("No curves.");
    for (const auto& c : plot.curves().curves()) {
        out << curveSentence(plot, *c, extents);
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

QString readoutOf(const PlotWidget& widget)
{
    const Measurement& m = widget.measurement();
    return m.shown ? m.text : QString();
}

// A part drawn inside the plot that a screen reader reads on its own: it has no QObject and no
// children, and its parent is the plot.
class PlotPartAccessible : public QAccessibleInterface {
public:
    explicit PlotPartAccessible(PlotWidget* widget) : widget_(widget) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<PlotWidget> widget_;
};

// The measuring readout, inside the plot: a screen reader reads it, and hears of its changes,
// without the plot's whole description. It is empty and invisible while no measuring line shows.
class ReadoutAccessible final : public PlotPartAccessible {
public:
    using PlotPartAccessible::PlotPartAccessible;

    bool isValid() const override { return !widget_.isNull(); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && widget_ ? readoutOf(*widget_) : QString();
    }
    QRect rect() const override
    {
        // Where the readout is drawn is the painter's business; the plot's area is near enough.
        return widget_ ? QRect(widget_->mapToGlobal(QPoint(0, 0)), widget_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !widget_ || readoutOf(*widget_).isEmpty();
        return s;
    }
};

// A legend entry as a screen reader hears of it: what it is and its name; a curve's entry is a
// check box, checked while the curve is shown, that a click hides or shows.
QString entryName(const LegendEntry& e)
{
    switch (e.kind) {
    case LegendEntry::Kind::Curve:
        return QStringLiteral("Curve \u201c%1\u201d").arg(e.name);
    case LegendEntry::Kind::Limit:
        return QStringLiteral("Limit \u201c%1\u201d").arg(e.name);
    case LegendEntry::Kind::Band:
        return e.name;
    }
    return {};
}

// One entry of the widget's legend, by its place in it; invalid while the legend has fewer.
class LegendEntryAccessible final : public PlotPartAccessible {
public:
    LegendEntryAccessible(PlotWidget* widget, std::size_t index) : PlotPartAccessible(widget), index_(index) {}

    const LegendEntry* entry() const
    {
        if (!widget_ || index_ >= widget_->legend().entries.size())
            return nullptr;
        return &widget_->legend().entries[index_];
    }
    bool isValid() const override { return entry() != nullptr; }
    QString text(QAccessible::Text t) const override
    {
        const LegendEntry* e = entry();
        return t == QAccessible::Name && e ? entryName(*e) : QString();
    }
    QRect rect() const override
    {
        const LegendEntry* e = entry();
        return e ? QRect(widget_->mapToGlobal(e->box.topLeft().toPoint()), e->box.size().toSize()) : QRect();
    }
    QAccessible::Role role() const override
    {
        const LegendEntry* e = entry();
        return e && e->kind == LegendEntry::Kind::Curve ? QAccessible::CheckBox : QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const LegendEntry* e = entry();
        s.invisible = !e;
        if (e && e->kind == LegendEntry::Kind::Curve) {
            s.checkable = true;
            s.checked = e->shown;
        } else {
            s.readOnly = true;
        }
        return s;
    }

private:
    std::size_t index_;
};

// The legend as told: each entry's name and whether it shows.
QStringList legendTold(const PlotWidget& widget)
{
    QStringList out;
    for (const LegendEntry& e : widget.legend().entries)
        out << entryName(e) + (e.shown ? QStringLiteral("|shown") : QStringLiteral("|hidden"));
    return out;
}

// What a screen reader was last told of a plot, or read when it first looked.
struct Told {
    QString name;
    QString gist;     // the description without the curves' extents
    QString readout;  // empty while no readout shows
    QStringList legend;
};

class PlotAccessible final : public QAccessibleWidget {
public:
    explicit PlotAccessible(PlotWidget* widget) : QAccessibleWidget(widget, QAccessible::Chart)
    {
        // The cache owns the readout, which goes with the widget (a widget never destroyed keeps
        // it until the cache itself goes, at exit).
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(new ReadoutAccessible(widget));
        readoutId_ = id;
        QObject::connect(widget, &QObject::destroyed, [id] { QAccessible::deleteAccessibleInterface(id); });
        told_ = {text(QAccessible::Name), describe(*widget->plot(), Extents::Left), readoutOf(*widget),
            legendTold(*widget)};
    }

    QAccessibleInterface* readout() const { return QAccessible::accessibleInterface(readoutId_); }

    // The readout first, then the legend's entries in order.
    int childCount() const override { return 1 + int(plotWidget()->legend().entries.size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return readout();
        return index > 0 && index < childCount() ? entry(std::size_t(index - 1)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child == readout())
            return 0;
        for (std::size_t i = 0; i < entryIds_.size(); ++i)
            if (child && child == QAccessible::accessibleInterface(entryIds_[i]) && child->isValid())
                return int(i) + 1;
        return -1;
    }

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

    void tellNews(AccessibilityUpdate update);

private:
    const PlotWidget* plotWidget() const { return static_cast<const PlotWidget*>(widget()); }
    // The interface of entry `index`, made on first asking and kept, as the readout's is, until
    // the widget goes.
    QAccessibleInterface* entry(std::size_t index) const
    {
        auto* plot = static_cast<PlotWidget*>(widget());
        while (entryIds_.size() <= index) {
            const QAccessible::Id id = QAccessible::registerAccessibleInterface(
                new LegendEntryAccessible(plot, entryIds_.size()));
            QObject::connect(plot, &QObject::destroyed, [id] { QAccessible::deleteAccessibleInterface(id); });
            entryIds_.push_back(id);
        }
        return QAccessible::accessibleInterface(entryIds_[index]);
    }

    mutable std::vector<QAccessible::Id> entryIds_;
    QAccessible::Id readoutId_;
    Told told_;
};

void PlotAccessible::tellNews(AccessibilityUpdate update)
{
    const auto send = [update](QAccessibleInterface* about, QAccessible::Event what) {
        QAccessibleEvent event(about, what);
        update(&event);
    };
    const auto* widget = static_cast<const PlotWidget*>(this->widget());
    if (const QString name = text(QAccessible::Name); name != told_.name) {
        told_.name = name;
        send(this, QAccessible::NameChanged);
    }
    if (const QString gist = describe(*widget->plot(), Extents::Left); gist != told_.gist) {
        told_.gist = gist;
        send(this, QAccessible::DescriptionChanged);
    }
    if (const QString shown = readoutOf(*widget); shown != told_.readout) {
        if (shown.isEmpty() != told_.readout.isEmpty()) {
            QAccessible::State shownOrHidden;
            shownOrHidden.invisible = true;
            QAccessibleStateChangeEvent event(readout(), shownOrHidden);
            update(&event);
        }
        told_.readout = shown;
        send(readout(), QAccessible::NameChanged);
    }
    if (QStringList legend = legendTold(*widget); legend != told_.legend) {
        // Entries come or go: the children are read anew; otherwise each entry that changed its
        // check mark says so.
        if (legend.size() != told_.legend.size()) {
            send(this, QAccessible::ObjectReorder);
        } else {
            for (qsizetype i = 0; i < legend.size(); ++i) {
                if (legend[i] == told_.legend[i])
                    continue;
                QAccessible::State checked;
                checked.checked = true;
                QAccessibleStateChangeEvent event(entry(std::size_t(i)), checked);
                update(&event);
            }
        }
        told_.legend = std::move(legend);
    }
}

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("velograph::view::PlotWidget") && object && object->isWidgetType())
        return new PlotAccessible(static_cast<PlotWidget*>(object));
    return nullptr;
}
} // namespace

QString accessibleName(const model::Plot& plot)
{
    const QString title = shown(plot, model::TextRole::Title);
    return title.isEmpty() ? QStringLiteral("Plot") : QStringLiteral("Plot \u201c%1\u201d").arg(title);
}

QString accessibleDescription(const model::Plot& plot)
{
    return describe(plot, Extents::Told);
}

void tellScreenReaders(PlotWidget& widget, AccessibilityUpdate update)
{
    if (auto* plot = dynamic_cast<PlotAccessible*>(QAccessible::queryAccessibleInterface(&widget)))
        plot->tellNews(update);
}

void installPlotAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(makeInterface); });
}

} // namespace velograph::view
