// What a screen reader is told of the plot.
#include "velograph/view/plot_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>

#include "velograph/view/plot_accessibility.h"

#include <utility>
#include <vector>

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

namespace {
// The accessibility events told, as "role event" lines.
std::vector<std::string> heard;
void hear(QAccessibleEvent* event)
{
    const QAccessibleInterface* about = event->accessibleInterface();
    heard.push_back(std::to_string(about ? int(about->role()) : -1) + " " + std::to_string(int(event->type())));
}
// Tells screen readers of the widget's news; returns what they heard.
std::vector<std::string> tell(view::PlotWidget& widget)
{
    heard.clear();
    view::tellScreenReaders(widget, &hear);
    return heard;
}

std::string heardAs(QAccessible::Role role, QAccessible::Event type)
{
    return std::to_string(int(role)) + " " + std::to_string(int(type));
}
} // namespace

// Screen readers are told of a change only when they would say something else than before:
// new data within the same verdict is read when asked, never announced.
TEST(PlotAccessibility, ScreenReadersAreToldOnlyWhatTheyWouldSayDifferently)
{
    view::PlotWidget widget;
    widget.resize(400, 300);
    model::Plot& plot = *widget.plot();
    plot.axis(AxisId::X).setRange({0, 10});
    plot.axis(AxisId::Y).setRange({0, 10});
    const std::vector<double> y{1, 2, 3}, lx{0, 10}, ly{5, 5};
    auto curve = plot.curves().add("Curve1", 0, 1, model::SpanSamples(y));
    plot.limits().add("upper", model::SpanSamples(lx), model::SpanSamples(ly), 1, true, true);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&widget);
    const std::string descriptionChanged = heardAs(QAccessible::Chart, QAccessible::DescriptionChanged);
    const std::string readoutChanged = heardAs(QAccessible::StatusBar, QAccessible::NameChanged);
    const std::string readoutShownOrHidden = heardAs(QAccessible::StatusBar, QAccessible::StateChanged);

    const std::vector<double> within{2, 3, 4}, outside{2, 3, 6};
    curve->data().setData(0, 1, model::SpanSamples(within));
    EXPECT_TRUE(tell(widget).empty()) << "new values, the same verdict";
    curve->data().setData(0, 1, model::SpanSamples(outside));
    EXPECT_EQ(tell(widget), std::vector{descriptionChanged}) << "a new verdict";
    EXPECT_TRUE(tell(widget).empty()) << "told once";
    plot.texts().item(0).setText("Pulse");
    EXPECT_EQ(tell(widget), (std::vector{heardAs(QAccessible::Chart, QAccessible::NameChanged), descriptionChanged}));
    plot.axis(AxisId::X).setRange({0, 20});
    EXPECT_EQ(tell(widget), std::vector{descriptionChanged}) << "a new range";

    // The readout is a child of its own, told as it shows and changes.
    ASSERT_EQ(a->childCount(), 1);
    QAccessibleInterface* readout = a->child(0);
    EXPECT_EQ(readout->role(), QAccessible::StatusBar);
    EXPECT_TRUE(readout->state().invisible);
    EXPECT_EQ(a->indexOfChild(readout), 0);
    EXPECT_EQ(readout->parent(), a);
    auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, widget.mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&widget, &e);
    };
    mouse(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseMove, {250, 200}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(tell(widget), (std::vector{readoutShownOrHidden, readoutChanged}));
    EXPECT_FALSE(readout->state().invisible);
    const QString first = readout->text(QAccessible::Name);
    EXPECT_EQ(first, widget.measurement().text);
    mouse(QEvent::MouseMove, {300, 250}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(tell(widget), std::vector{readoutChanged});
    EXPECT_NE(readout->text(QAccessible::Name), first);
    EXPECT_EQ(readout->text(QAccessible::Name), widget.measurement().text);
}
