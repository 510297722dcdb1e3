// What a screen reader is told of the plot.
#include "velograph/view/plot_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace velograph;
using model::AxisId;

namespace {
std::string descriptionOf(QWidget& widget)
{
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Description).toStdString();
}
} // namespace

TEST(PlotAccessibility, DescriptionTellsWhatASightedPersonSees)
{
    view::PlotWidget widget;
    model::Plot& plot = *widget.plot();
    plot.texts().item(0).setText("Pulse");
    plot.texts().item(1).setText("Time");
    plot.texts().item(7).setText("s");
    plot.axis(AxisId::X).setRange({0, 1});
    plot.axis(AxisId::Y).setRange({-50, 50});
    const std::vector<double> y{-1, 2.5, 40};
    auto curve = plot.curves().add("Curve1", 0, 0.5, model::SpanSamples(y));
    const std::vector<double> lx{0, 1}, ly{10, 10};
    plot.limits().add("upper", model::SpanSamples(lx), model::SpanSamples(ly), 1, true, true);

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&widget);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Chart);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "Plot \u201cPulse\u201d");
    EXPECT_EQ(descriptionOf(widget),
        "Title \u201cPulse\u201d. X axis \u201cTime\u201d from 0 to 1 s. Y axis from -50 to 50. "
        "Curve \u201cCurve1\u201d, 3 points, from -1 to 40, outside its limits. "
        "Upper limit \u201cupper\u201d of the plot, 2 points.");

    // The verdict follows the data; hidden texts are not read out.
    const std::vector<double> low{-1, 2.5, 4};
    curve->data().setData(0, 0.5, model::SpanSamples(low));
    plot.texts().item(0).setVisible(false);
    EXPECT_NE(descriptionOf(widget).find("from -1 to 4, within its limits"), std::string::npos);
    EXPECT_EQ(descriptionOf(widget).find("Pulse"), std::string::npos);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "Plot");
    plot.markers().add(0.5, 0, 0xFF0000, 12);
    plot.markers().add(0.6, 0, 0xFF0000, 12);
    EXPECT_NE(descriptionOf(widget).find("2 markers."), std::string::npos);
}

TEST(PlotAccessibility, TheMeasuringReadoutIsReadOutWhileItIsShown)
{
    view::PlotWidget widget;
    widget.resize(400, 300);
    widget.plot()->axis(AxisId::X).setRange({0, 10});
    widget.plot()->axis(AxisId::Y).setRange({0, 10});
    auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, widget.mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    };
    EXPECT_EQ(descriptionOf(widget).find("Measuring"), std::string::npos);
    mouse(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseMove, {250, 200}, Qt::NoButton, Qt::RightButton);
    const std::string readout = widget.measurement().text.toStdString();
    ASSERT_FALSE(readout.empty());
    const std::string description = descriptionOf(widget);
    EXPECT_TRUE(description.ends_with(". Measuring: " + readout + ".")) << description;
}
