// Live data, QCustomPlot's: the same jobs as ours (append_bench.cpp) at its fastest documented
// path for them: addData with sorted keys, removeDataBefore for a bounded history, adaptive
// sampling (its default), fast polylines, the X range following the newest key, each frame
// replotted and shown on the widget. Names end in _QCustomPlot (Qt5 in its Qt 5 build).
#include "live_cases.h"

#include <qcustomplot.h>

#ifndef VELO_PEER_SUFFIX
#define VELO_PEER_SUFFIX ""
#endif

namespace cases = velobench::cases;
namespace live = velobench::live;

namespace {

struct LivePeer {
    QCustomPlot plot;
    std::vector<QCPGraph*> graphs;
    live::Feed feed;
    std::size_t points;
    bool bounded;
    double next;  // key of the next sample
    QVector<double> keys;
    QVector<double> values;

    LivePeer(std::size_t history, std::size_t chunk, bool bound, int count = 1)
        : feed(chunk), points(history), bounded(bound), next(double(history)), keys(int(chunk)), values(int(chunk))
    {
        plot.setBackground(QBrush(Qt::black));
        plot.setPlottingHint(QCP::phFastPolylines, true);
        const std::vector<double> y = velobench::noisySine(history, 2);
        QVector<double> k(static_cast<int>(history));
        QVector<double> v(static_cast<int>(history));
        for (std::size_t i = 0; i < history; ++i) {
            k[int(i)] = double(i);
            v[int(i)] = y[i];
        }
        for (int c = 0; c < count; ++c) {
            QCPGraph* g = plot.addGraph();
            g->setPen(QPen(QColor(255, 255, 0), 1.0));
            g->setAntialiased(true);
            g->setData(k, v, true);
            graphs.push_back(g);
        }
        plot.xAxis->setRange(0, double(history - 1));
        plot.yAxis->setRange(-1.2, 1.2);
        cases::showOffscreen(plot);
        replot();
    }
    void replot()
    {
        plot.replot(QCustomPlot::rpImmediateRefresh);
        QCoreApplication::sendPostedEvents();
    }
    void frame()
    {
        append();
        replot();
    }
    void append()
    {
        const std::size_t n = feed.chunk();
        for (QCPGraph* g : graphs) {
            const double* y = feed.next();
            for (std::size_t i = 0; i < n; ++i) {
                keys[int(i)] = next + double(i);
                values[int(i)] = y[i];
            }
            g->addData(keys, values, true);
            if (bounded)
                g->data()->removeBefore(next + double(n) - double(points));
        }
        next += double(n);
        const double width = plot.xAxis->range().size();
        plot.xAxis->setRange(next - 1 - width, next - 1);
    }
};

void Append(benchmark::State& state)
{
    LivePeer p(std::size_t(state.range(0)), std::size_t(state.range(1)), false);
    for (auto _ : state)
        p.frame();
}
BENCHMARK(Append)->Name("Append_QCustomPlot" VELO_PEER_SUFFIX)->Args({10'000'000, 1000})->Unit(benchmark::kMillisecond);

void AppendBounded(benchmark::State& state)
{
    LivePeer p(std::size_t(state.range(0)), std::size_t(state.range(1)), true);
    for (auto _ : state)
        p.frame();
}
BENCHMARK(AppendBounded)->Name("AppendBounded_QCustomPlot" VELO_PEER_SUFFIX)->Args({1'000'000, 1000})->Unit(benchmark::kMillisecond);

void ManyCurves(benchmark::State& state)
{
    const std::size_t points = std::size_t(state.range(1));
    LivePeer p(points, points / 100, true, int(state.range(0)));
    for (auto _ : state)
        p.frame();
}
BENCHMARK(ManyCurves)->Name("ManyCurves_QCustomPlot" VELO_PEER_SUFFIX)->Args({16, 1'000'000})->Unit(benchmark::kMillisecond);

void AppendSoak(benchmark::State& state)
{
    LivePeer p(live::SoakCapacity, live::SoakBlock, true);
    live::soak(state, [&] { p.append(); }, [&] { p.replot(); });
}
BENCHMARK(AppendSoak)->Name("AppendSoak_QCustomPlot" VELO_PEER_SUFFIX)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
