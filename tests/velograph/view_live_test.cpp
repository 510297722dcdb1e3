// Live data in the view: a pyramid that takes in appended points answers as one built afresh, a
// renderer that kept its pyramid draws appended points as a fresh renderer does, and the Qt
// face's appending, capacity, following view and the samples of a worker thread.
#include "velograph/view/min_max_pyramid.h"
#include "velograph/view/plot_handles.h"
#include "velograph/view/plot_renderer.h"
#include "velograph/view/plot_widget.h"

#include "velograph/model/model_error.h"
#include "velograph/model/plot.h"

#include "paint_compare.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <thread>
#include <vector>

using namespace velograph;
using model::AxisId;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::vector<double> wave(std::size_t first, std::size_t count)
{
    std::vector<double> y(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double k = double(first + i);
        y[i] = (first + i) % 1009 == 3 ? NaN : 8 * std::sin(k * 0.0007) + 0.3 * std::sin(k * 0.7);
    }
    return y;
}

void expectSameAnswers(const view::MinMaxPyramid& kept, std::span<const double> values, std::mt19937& rng)
{
    view::MinMaxPyramid fresh;
    fresh.build(values);
    ASSERT_EQ(kept.size(), values.size());
    for (int k = 0; k < 60; ++k) {
        const std::size_t a = rng() % (values.size() + 1);
        const std::size_t b = rng() % (values.size() + 1);
        const std::size_t first = std::min(a, b);
        const std::size_t last = std::max(a, b);
        const auto want = fresh.query(values, first, last);
        const auto got = kept.query(values, first, last);
        ASSERT_EQ(got.finite, want.finite) << first << ".." << last;
        ASSERT_EQ(got.hasGap, want.hasGap) << first << ".." << last;
        if (want.finite) {
            ASSERT_EQ(got.min, want.min) << first << ".." << last;
            ASSERT_EQ(got.max, want.max) << first << ".." << last;
            ASSERT_EQ(got.argMin, want.argMin) << first << ".." << last;
            ASSERT_EQ(got.argMax, want.argMax) << first << ".." << last;
        }
    }
}

TEST(LivePyramid, ExtendedAnswersAsBuiltAfresh)
{
    std::mt19937 rng(5);
    // Values of a bounded curve, which tile a store that moves; chunks straddle block edges.
    for (const std::size_t capacity : {std::size_t(3000), std::size_t(4096)}) {
        model::CurveData data(std::make_shared<model::ChangeBus>(), 0, 0);
        data.setCapacity(capacity);
        view::MinMaxPyramid kept;
        std::uint64_t store = data.storeRevision();
        std::size_t total = 0;
        for (int round = 0; round < 40; ++round) {
            const std::size_t n = 1 + (std::size_t(round) * 131) % 700;
            data.append(model::SpanSamples(wave(total, n)));
            total += n;
            if (data.storeRevision() == store)
                kept.extend(data.y(), data.blockExtents(), data.blockOrigin());
            else
                kept.build(data.y(), data.blockExtents(), data.blockOrigin());
            store = data.storeRevision();
            ASSERT_NO_FATAL_FAILURE(expectSameAnswers(kept, data.y(), rng)) << capacity << " round " << round;
        }
    }
    // Values alone, growing, without block extents.
    std::vector<double> values;
    view::MinMaxPyramid kept;
    for (const std::size_t n : {0, 1, 63, 64, 65, 500, 4000, 1}) {
        const std::vector<double> more = wave(values.size(), n);
        values.insert(values.end(), more.begin(), more.end());
        kept.extend(values);
        ASSERT_NO_FATAL_FAILURE(expectSameAnswers(kept, values, rng)) << values.size();
    }
}

TEST(LiveRenderer, AppendedPointsDrawAsAFreshRendererDrawsThem)
{
    model::Plot plot;
    plot.axis(AxisId::X).setRange({0, 60000});
    plot.axis(AxisId::Y).setRange({-10, 10});
    const QSize size(500, 300);
    plot.setPlotArea(view::PlotRenderer().layout(plot, QSizeF(size)));
    auto curve = plot.curves().add("c", 0, 1, model::SpanSamples(wave(0, 20000)));
    curve->data().setCapacity(50000);
    view::PlotRenderer keeping;
    (void)test::paintPlot(keeping, plot, size, 1.0);
    std::size_t total = 20000;
    // Growing within the store, the oldest dropping, and the store moving.
    for (const std::size_t n : {1000, 29000, 3000, 5000, 700}) {
        curve->data().append(model::SpanSamples(wave(total, n)));
        total += n;
        view::PlotRenderer fresh;
        EXPECT_EQ(test::difference(test::paintPlot(keeping, plot, size, 1.0), test::paintPlot(fresh, plot, size, 1.0)), "")
            << "after " << total;
    }
}

TEST(LiveRenderer, ABoundedCurveDrawsAsItsPointsSetWhole)
{
    const QSize size(500, 300);
    const auto plotOf = [&](std::shared_ptr<model::Plot> plot) {
        plot->axis(AxisId::X).setRange({20000, 70000});
        plot->axis(AxisId::Y).setRange({-10, 10});
        plot->setPlotArea(view::PlotRenderer().layout(*plot, QSizeF(size)));
        return plot;
    };
    auto bounded = plotOf(std::make_shared<model::Plot>());
    auto whole = plotOf(std::make_shared<model::Plot>());
    auto curve = bounded->curves().add("c", 0, 1, model::SpanSamples(std::vector<double>{}));
    curve->data().setCapacity(50000);
    auto same = whole->curves().add("c", 0, 1, model::SpanSamples(std::vector<double>{}));
    std::size_t total = 0;
    for (const std::size_t n : {30000, 29000, 3017, 7000}) {
        curve->data().append(model::SpanSamples(wave(total, n)));
        total += n;
        const std::size_t kept = curve->data().pointCount();
        same->data().setData(double(total - kept), 1, model::SpanSamples(wave(total - kept, kept)));
        view::PlotRenderer a;
        view::PlotRenderer b;
        EXPECT_EQ(test::difference(test::paintPlot(a, *bounded, size, 1.0), test::paintPlot(b, *whole, size, 1.0)), "")
            << "after " << total << ", point 0 at " << curve->data().blockOrigin() << " of the store";
    }
}

struct LiveWidget {
    view::PlotWidget widget;
    view::CurveHandle* curve;

    LiveWidget()
    {
        widget.resize(400, 300);
        widget.setRange(view::Axis::X, 0, 100);
        curve = widget.addCurve("live", 0, 1, view::Values{});
    }
    model::Range x() const { return widget.plot()->viewRange(AxisId::X); }
    // Appends points up to x = lastX in two calls, then paints.
    void appendUpTo(double lastX)
    {
        const std::size_t n = std::size_t(lastX + 1) - std::size_t(curve->pointCount());
        curve->append(std::vector<double>(n / 2, 1.0));
        curve->append(std::vector<double>(n - n / 2, 1.0));
        (void)widget.renderImage();
    }
};

TEST(LiveWidget, TheXRangeFollowsTheNewestPointUntilTheUserMovesItAndHomeReturns)
{
    LiveWidget f;
    f.appendUpTo(150);
    EXPECT_EQ(f.x().max, 100) << "following is off by default";

    int following = 0;
    QObject::connect(&f.widget, &view::PlotWidget::followsNewestChanged, [&](bool on) { following += on ? 1 : 100; });
    f.widget.setFollowsNewest(true);
    f.widget.setFollowsNewest(true);
    EXPECT_EQ(following, 1);
    EXPECT_EQ(f.x().min, 50);
    EXPECT_EQ(f.x().max, 150);
    f.appendUpTo(250);
    EXPECT_EQ(f.x().min, 150);
    EXPECT_EQ(f.x().max, 250);

    f.widget.plot()->pan(40, 0);
    const model::Range panned = f.x();
    f.appendUpTo(300);
    EXPECT_EQ(f.x().min, panned.min) << "the user's view stays";

    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QApplication::sendEvent(&f.widget, &home);
    EXPECT_EQ(f.x().min, 200);
    EXPECT_EQ(f.x().max, 300);

    f.widget.setFollowsNewest(false);
    f.appendUpTo(400);
    EXPECT_EQ(f.x().max, 300);
}

TEST(LiveWidget, CapacityKeepsTheNewestAndRefusesWhatKeepsNothing)
{
    LiveWidget f;
    EXPECT_EQ(f.curve->capacity(), view::CurveHandle::Unbounded);
    f.curve->setCapacity(100);
    f.appendUpTo(999);
    EXPECT_EQ(f.curve->pointCount(), 100);
    EXPECT_EQ(f.curve->capacity(), 100);
    for (const qint64 bad : {qint64(0), qint64(-2)})
        EXPECT_THROW(f.curve->setCapacity(bad), model::ModelError) << bad;
    EXPECT_EQ(f.curve->capacity(), 100);
    f.curve->setCapacity(view::CurveHandle::Unbounded);
    f.curve->append({1.0, 2.0});
    EXPECT_EQ(f.curve->pointCount(), 102);
}

TEST(LiveWidget, AWorkersSamplesReachTheCurveThroughAQueue)
{
    LiveWidget f;
    view::SampleQueue queue(view::SampleQueue::Kind::Points);
    std::atomic<bool> done{false};
    constexpr int Total = 20000;
    std::thread worker([&] {
        for (int k = 0; k < Total; k += 100) {
            std::vector<double> x(100);
            std::vector<double> y(100);
            for (int i = 0; i < 100; ++i) {
                x[std::size_t(i)] = 0.5 * (k + i);
                y[std::size_t(i)] = k + i;
            }
            queue.push(x, y);
        }
        done.store(true);
    });
    while (!done.load())
        f.curve->append(queue);
    worker.join();
    f.curve->append(queue);
    ASSERT_EQ(f.curve->pointCount(), Total);
    const model::CurveData& data = f.widget.plot()->curves().curves()[0]->data();
    for (std::size_t i = 0; i < std::size_t(Total); ++i)
        ASSERT_EQ(data.x(i), 0.5 * data.y(i)) << i;
}

} // namespace
