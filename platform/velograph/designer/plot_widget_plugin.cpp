#include "plot_widget_plugin.h"

#include "velograph/view/plot_widget.h"

#include <QtDesigner/QDesignerFormEditorInterface>

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <vector>

namespace velograph::designer {

namespace {
// What a newly dropped plot shows in the form: a titled plot of a decaying oscillation that
// overshoots its upper limit once, with its tolerance band.
void addSample(model::Plot& plot)
{
    const std::vector<std::pair<std::size_t, const char*>> texts{
        {0, "Velograph"}, {1, "Time"}, {2, "Level"}, {7, "s"}, {8, "V"}};
    for (const auto& [index, text] : texts)
        plot.texts().item(index).setText(text);
    constexpr int Points = 400;
    constexpr double Step = 10.0 / (Points - 1);
    std::vector<double> y(Points);
    for (int i = 0; i < Points; ++i) {
        const double t = i * Step;
        y[std::size_t(i)] = std::exp(-0.3 * t) * std::sin(3.0 * t) * 1.2;
    }
    plot.curves().add("Signal", 0.0, Step, model::SpanSamples(y));
    const std::vector<double> x{0.0, 10.0};
    const std::vector<double> upper{0.8, 0.8};
    const std::vector<double> lower{-0.8, -0.8};
    plot.limits().add("Upper", model::SpanSamples(x), model::SpanSamples(upper), int(model::LimitKind::Upper), true, true);
    plot.limits().add("Lower", model::SpanSamples(x), model::SpanSamples(lower), int(model::LimitKind::Lower), true, true);
    plot.axis(model::AxisId::X).setRange({0.0, 10.0});
    plot.axis(model::AxisId::Y).setRange({-1.2, 1.2});
}
} // namespace

PlotWidgetPlugin::PlotWidgetPlugin(QObject* parent) : QObject(parent) {}

QString PlotWidgetPlugin::name() const
{
    return QStringLiteral("velograph::view::PlotWidget");
}

QString PlotWidgetPlugin::group() const
{
    return QStringLiteral("Velograph");
}

QString PlotWidgetPlugin::toolTip() const
{
    return tr("Velograph plot");
}

QString PlotWidgetPlugin::whatsThis() const
{
    return tr("A plot of curves judged against limits, with markers, pictures, zoom, pan and measuring.");
}

QString PlotWidgetPlugin::includeFile() const
{
    return QStringLiteral("velograph/view/plot_widget.h");
}

QIcon PlotWidgetPlugin::icon() const
{
    // A small plot: a dark area with a wave across it.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(2, 2, 28, 28), QColor(0x10, 0x10, 0x10));
    QPainterPath wave;
    for (int x = 0; x <= 26; ++x) {
        const QPointF point(3 + x, 16 - 10 * std::exp(-0.08 * x) * std::sin(0.6 * x));
        x == 0 ? wave.moveTo(point) : wave.lineTo(point);
    }
    p.setPen(QPen(QColor(0xff, 0xff, 0x00), 1.5));
    p.drawPath(wave);
    return QIcon(pixmap);
}

QString PlotWidgetPlugin::domXml() const
{
    return QStringLiteral(
        "<ui language=\"c++\">\n"
        " <widget class=\"velograph::view::PlotWidget\" name=\"plot\">\n"
        "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>\n"
        "  <property name=\"sizePolicy\"><sizepolicy hsizetype=\"Expanding\" vsizetype=\"Expanding\">"
        "<horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy></property>\n"
        " </widget>\n"
        "</ui>\n");
}

void PlotWidgetPlugin::initialize(QDesignerFormEditorInterface* core)
{
    initialized_ = true;
    formEditor_ = core;
}

QWidget* PlotWidgetPlugin::createWidget(QWidget* parent)
{
    auto* widget = new view::PlotWidget(parent);
    if (formEditor_)
        addSample(*widget->plot());
    return widget;
}

} // namespace velograph::designer
