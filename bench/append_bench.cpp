// Live data, ours: points appended to a curve of a shown widget through the Qt face, the X range
// following the newest point, each frame painted by the widget. QCustomPlot does the same jobs in
// append_qcustomplot.cpp.
//
//   taskset -c 3 build/release/bench/view_bench --benchmark_filter='^(Append|ManyCurves)'
//     --benchmark_repetitions=5
#include "live_cases.h"

#include "velograph/model/curve_data.h"
#include "velograph/view/min_max_pyramid.h"
#include "velograph/view/plot_handles.h"
#include "velograph/view/plot_widget.h"

#include <optional>

using namespace velograph;
namespace cases = velobench::cases;
namespace live = velobench::live;

namespace {

// A shown plot of `count` curves with a history of `points` each, kept whole or bounded to it.
struct LivePlot {
    view::PlotWidget widget;
    std::vector<view::CurveHandle*> curves;
    live::Feed feed;

    LivePlot(std::size_t points, std::size_t chunk, bool bounded, int count = 1) : feed(chunk)
    {
        const std::vector<double> history = velobench::noisySine(points, 2);
        for (int k = 0; k < count; ++k) {
            view::CurveHandle* c = widget.addCurve(QString("Curve%1").arg(k + 1), 0, 1, history);
            if (bounded)
                c->setCapacity(qint64(points));
            curves.push_back(c);
        }
        widget.setRange(view::Axis::X, 0, double(points - 1));
        widget.setRange(view::Axis::Y, -1.2, 1.2);
        widget.setFollowsNewest(true);
        cases::showOffscreen(widget);
        cases::finishFrame(widget);
    }
    void append()
    {
        for (view::CurveHandle* c : curves)
            c->append(std::span<const double>(feed.next(), feed.chunk()));
    }
    void frame()
    {
        append();
        cases::finishFrame(widget);
    }
};

void Append(benchmark::State& state)
{
    LivePlot p(std::size_t(state.range(0)), std::size_t(state.range(1)), false);
    for (auto _ : state)
        p.frame();
}
BENCHMARK(Append)->Args({10'000'000, 1000})->Unit(benchmark::kMillisecond);

void AppendBounded(benchmark::State& state)
{
    LivePlot p(std::size_t(state.range(0)), std::size_t(state.range(1)), true);
    for (auto _ : state)
        p.frame();
}
BENCHMARK(AppendBounded)->Args({1'000'000, 1000})->Unit(benchmark::kMillisecond);

// Each of the curves gains 1% new points a frame.
void ManyCurves(benchmark::State& state)
{
    const std::size_t points = std::size_t(state.range(1));
    LivePlot p(points, points / 100, true, int(state.range(0)));
    for (auto _ : state)
        p.frame();
}
BENCHMARK(ManyCurves)->Args({16, 1'000'000})->Unit(benchmark::kMillisecond);

// The data's side of an append alone, without painting: the points into the store and the
// pyramid a renderer keeps extended, which grow with the new points, not the history.
void AppendData(benchmark::State& state)
{
    model::CurveData data(std::make_shared<model::ChangeBus>(), 0, 0);
    const std::size_t points = std::size_t(state.range(0));
    data.setData(0, 1, velobench::noisySine(points, 2));
    if (state.range(2) != 0)
        data.setCapacity(points);
    live::Feed feed(std::size_t(state.range(1)));
    view::MinMaxPyramid pyramid;
    pyramid.build(data.y(), data.blockExtents(), data.blockOrigin());
    std::uint64_t store = data.storeRevision();
    for (auto _ : state) {
        data.append(model::SpanSamples(std::span<const double>(feed.next(), feed.chunk())));
        if (data.storeRevision() == store)
            pyramid.extend(data.y(), data.blockExtents(), data.blockOrigin());
        else
            pyramid.build(data.y(), data.blockExtents(), data.blockOrigin());
        store = data.storeRevision();
    }
}
BENCHMARK(AppendData)->ArgNames({"", "", "bounded"})->Args({10'000'000, 1000, 0})->Args({1'000'000, 1000, 1})
    ->Args({10'000'000, 1000, 1})->Unit(benchmark::kMicrosecond);

// The same with explicit x: the store's blocks' first x are kept as well, extended with the new
// points and taken again when a bounded store moves.
void AppendPoints(benchmark::State& state)
{
    model::CurveData data(std::make_shared<model::ChangeBus>(), 0, 0);
    const std::size_t points = std::size_t(state.range(0));
    const std::size_t chunk = std::size_t(state.range(1));
    data.setPoints(model::SpanSamples(velobench::indices(points)), model::SpanSamples(velobench::noisySine(points, 2)));
    if (state.range(2) != 0)
        data.setCapacity(points);
    live::Feed feed(chunk);
    std::vector<double> x(chunk);
    double next = double(points);
    for (auto _ : state) {
        for (double& v : x)
            v = next++;
        data.append(model::SpanSamples(x), model::SpanSamples(std::span<const double>(feed.next(), chunk)));
        benchmark::DoNotOptimize(data.explicitX().data());
    }
}
BENCHMARK(AppendPoints)->ArgNames({"", "", "bounded"})->Args({10'000'000, 1000, 0})->Args({1'000'000, 1000, 1})
    ->Args({10'000'000, 1000, 1})->Unit(benchmark::kMicrosecond);

void AppendSoak(benchmark::State& state)
{
    LivePlot p(live::SoakCapacity, live::SoakBlock, true);
    live::soak(state, [&] { p.append(); }, [&] { cases::finishFrame(p.widget); });
}
BENCHMARK(AppendSoak)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
