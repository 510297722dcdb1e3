// What each setting reports: a repaint, a layout, or nothing when it stores the value it holds.
#include "velograph/model/plot.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace velograph::model {
namespace {

TEST(Changes, EachSettingReportsItsKindOnceAndNothingWhenUnchanged)
{
    Plot plot;
    const std::vector<double> y{1, 2};
    const std::vector<double> x{0, 1};
    auto curve = plot.curves().add("c", 0, 1, SpanSamples(y));
    auto limit = plot.limits().add("L", SpanSamples(x), SpanSamples(y), 1, true, true);
    auto marker = plot.markers().add(1, 1, 0x00FF0000, 5);
    std::vector<Change> changes;
    plot.setChangeHandler([&](Change c) { changes.push_back(c); });

    struct Case {
        const char* what;
        std::function<void()> set;
        Change expected;
    };
    const Case cases[] = {
        {"colour list item", [&] { plot.colors().item(3).set(0x00112233); }, Change::Repaint},
        {"curve colour", [&] { curve->data().color().set(0x00FFFFFF); }, Change::Repaint},
        {"curve level", [&] { curve->data().setLevel(-50); }, Change::Repaint},
        {"curve mode", [&] { curve->data().setMode(2); }, Change::Repaint},
        {"curve fill", [&] { curve->data().setFillOutside(true); }, Change::Repaint},
        {"fill opacity", [&] { curve->data().setFillOpacity(10); }, Change::Repaint},
        {"limit name shown", [&] { limit->setShowName(false); }, Change::Repaint},
        {"marker x", [&] { marker->setX(2.5); }, Change::Markers},
        {"marker colour", [&] { marker->color().set(0x000000FF); }, Change::Repaint},
        {"arrow angle", [&] { marker->arrow().setAngle(0.7); }, Change::Markers},
        {"arrow length", [&] { marker->arrow().setLength(3); }, Change::Markers},
        {"arrow direction", [&] { marker->arrow().setDirection(2); }, Change::Markers},
        {"arrow tangent", [&] { marker->arrow().setTangent(true); }, Change::Markers},
        {"grid", [&] { plot.axis(AxisId::X).setGrid(2); }, Change::Repaint},
        {"band switch", [&] { plot.mainSwitch().setOn(true); }, Change::Repaint},
        {"title text", [&] { plot.texts().item(0).setText("Title"); }, Change::Layout},
        {"text hidden", [&] { plot.texts().item(1).setVisible(false); }, Change::Layout},
        {"font family", [&] { plot.texts().item(2).setFontFamily("Lucida Console"); }, Change::Layout},
        {"font size", [&] { plot.texts().item(2).setPointSize(14); }, Change::Layout},
        {"bold", [&] { plot.texts().item(2).setBold(true); }, Change::Layout},
        {"tick-label format", [&] { plot.axis(AxisId::Y).setFormat("%x V"); }, Change::Layout},
        {"ticker interval", [&] { plot.ticker().setInterval(100); }, Change::Ticker},
        {"ticker enabled", [&] { plot.ticker().setEnabled(true); }, Change::Ticker},
    };
    for (const Case& c : cases) {
        changes.clear();
        c.set();
        EXPECT_EQ(changes, std::vector<Change>{c.expected}) << c.what;
        changes.clear();
        c.set();
        EXPECT_TRUE(changes.empty()) << c.what << " set again";
    }
}

// The view stores the plot area it lays out; storing it reports nothing, so that the view is not
// called back in the middle of its layout, and the maps follow it at once.
TEST(Changes, ThePlotAreaIsStoredWithoutAReport)
{
    Plot plot;
    plot.axis(AxisId::X).setRange({0, 10});
    int changes = 0;
    plot.setChangeHandler([&](Change) { ++changes; });
    const PlotArea area{40, 10, 300, 200};
    const ScaleMap before = plot.scaleMap(AxisId::X, area);
    plot.setPlotArea(area);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(plot.plotArea(), area);
    EXPECT_EQ(plot.scaleMap(AxisId::X).p0(), 40);
    EXPECT_EQ(plot.scaleMap(AxisId::X).p1(), before.p1());
}

} // namespace
} // namespace velograph::model
