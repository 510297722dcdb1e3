// The same two measurements with QCustomPlot: a graph of the same noisy sine at the same size with
// antialiasing, (a) new data and one replot, (b) an axis range change and one replot; differ_pct
// and visible_pct compare its adaptive sampling with every point. Built into view_bench with
// Debian's Qt 6 build, and on its own with the Qt 5 build (names then end in Qt5).
#include "view_bench_common.h"

#include <qcustomplot.h>

#include <benchmark/benchmark.h>

#include <cstdlib>

// What the benchmarks' names end in: "" in view_bench, "Qt5" in the Qt 5 program.
#ifndef VELO_PEER_SUFFIX
#define VELO_PEER_SUFFIX ""
#endif

namespace {

struct PeerPlot {
    QCustomPlot plot;
    QCPGraph* graph;
    QVector<double> keys;
    QVector<double> values;

    explicit PeerPlot(std::size_t n)
    {
        plot.resize(velobench::Width, velobench::Height);
        graph = plot.addGraph();
        graph->setPen(QPen(QColor(255, 255, 0), 1.0));
        graph->setAntialiased(true);
        plot.setBackground(QBrush(Qt::black));
        keys.resize(qsizetype(n));
        const std::vector<double> y = velobench::noisySine(n);
        values = QVector<double>(y.begin(), y.end());
        for (std::size_t i = 0; i < n; ++i)
            keys[qsizetype(i)] = double(i);
        graph->setData(keys, values, true);
        plot.xAxis->setRange(0, double(n - 1));
        plot.yAxis->setRange(-1.2, 1.2);
        plot.replot();
    }
    QImage image() { return plot.toPixmap(velobench::Width, velobench::Height).toImage(); }
    void reportDifference(benchmark::State& state)
    {
        const QImage sampled = image();
        graph->setAdaptiveSampling(false);
        const QImage every = image();
        graph->setAdaptiveSampling(true);
        state.counters["differ_pct"] = velobench::differingPercent(sampled, every);
        state.counters["visible_pct"] = velobench::differingPercent(sampled, every, 128);
        if (const char* dir = std::getenv("VELO_BENCH_PNG"))
            sampled.save(QString("%1/qcustomplot%2_%3.png").arg(dir).arg(QT_VERSION_MAJOR).arg(keys.size()));
    }
};

void Repaint_QCustomPlot(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    PeerPlot p(n);
    p.reportDifference(state);
    bool wide = true;
    for (auto _ : state) {
        p.plot.xAxis->setRange(wide ? -0.01 * double(n) : 0.0, double(n - 1));
        wide = !wide;
        p.plot.replot();
    }
}
BENCHMARK(Repaint_QCustomPlot)->Name("Repaint_QCustomPlot" VELO_PEER_SUFFIX)->Arg(1000)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

void NewData_QCustomPlot(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    PeerPlot p(n);
    const std::vector<double> y = velobench::noisySine(n, 2);
    const QVector<double> other(y.begin(), y.end());
    const QVector<double> first = p.values;
    bool flip = false;
    for (auto _ : state) {
        p.graph->setData(p.keys, flip ? first : other, true);
        flip = !flip;
        p.plot.replot();
    }
}
BENCHMARK(NewData_QCustomPlot)->Name("NewData_QCustomPlot" VELO_PEER_SUFFIX)->Arg(1000)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

} // namespace
