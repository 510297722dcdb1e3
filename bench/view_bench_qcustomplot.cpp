// The side-by-side cases with QCustomPlot: a graph of the same noisy sine at the same size with
// antialiasing, on a shown widget, so that a replot includes its final copy onto the widget.
// QCustomPlot keeps a key with every value (16 bytes a point; it has no uniform x), so its
// figures are for explicit keys. It runs at its fastest documented settings: adaptive sampling,
// fast polylines (without them a 2 px pen takes about 30 times as long), and new data written in
// place into the graph's own container. Built into view_bench with Debian's Qt 6 build, and on
// its own with the Qt 5 build (names then end in Qt5).
#include "qcustomplot_values.h"
#include "user_cases.h"
#include "view_bench_common.h"

#include <qcustomplot.h>

#include <QApplication>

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
    std::size_t n;

    explicit PeerPlot(std::size_t count, double pen = 1.0) : n(count)
    {
        velobench::cases::showOffscreen(plot);
        plot.setPlottingHint(QCP::phFastPolylines, true);
        graph = plot.addGraph();
        graph->setPen(QPen(QColor(255, 255, 0), pen));
        graph->setAntialiased(true);
        plot.setBackground(QBrush(Qt::black));
        setValues(velobench::noisySine(n));
        plot.xAxis->setRange(0, double(n - 1));
        plot.yAxis->setRange(-1.2, 1.2);
        plot.replot();
    }
    void setValues(const std::vector<double>& y) { velobench::setValues(graph, y); }
    QImage image() { return plot.toPixmap(velobench::Width, velobench::Height).toImage(); }
    void reportDifference(benchmark::State& state, const std::string& key)
    {
        velobench::reportDifference(state, key, [&] {
            const QImage sampled = image();
            graph->setAdaptiveSampling(false);
            const QImage every = image();
            graph->setAdaptiveSampling(true);
            if (const char* dir = std::getenv("VELO_BENCH_PNG"))
                sampled.save(QString("%1/%2.png").arg(dir, QString::fromStdString(key).replace('/', '_')));
            return std::pair{sampled, every};
        });
    }
    void repaintLoop(benchmark::State& state, double first, double last)
    {
        bool wide = true;
        for (auto _ : state) {
            plot.xAxis->setRange(wide ? first - 0.01 * (last - first) : first, last);
            wide = !wide;
            plot.replot(QCustomPlot::rpImmediateRefresh);
        }
    }
};

void RepaintCase(benchmark::State& state, const char* name, double pen)
{
    const std::size_t n = std::size_t(state.range(0));
    PeerPlot p(n, pen);
    p.reportDifference(state, name + std::to_string(n));
    p.repaintLoop(state, 0, double(n - 1));
}
BENCHMARK_CAPTURE(RepaintCase, plain, "Repaint_QCustomPlot" VELO_PEER_SUFFIX "/", 1.0)->Name("Repaint_QCustomPlot" VELO_PEER_SUFFIX)->Apply(velobench::sizes);
BENCHMARK_CAPTURE(RepaintCase, pen2, "RepaintPen2_QCustomPlot" VELO_PEER_SUFFIX "/", 2.0)->Name("RepaintPen2_QCustomPlot" VELO_PEER_SUFFIX)->Apply(velobench::sizes);

void RepaintZoomed_QCustomPlot(benchmark::State& state)
{
    PeerPlot p(velobench::ZoomedOf);
    const auto [first, last] = velobench::zoomedRange();
    p.plot.xAxis->setRange(first, last);
    p.reportDifference(state, "RepaintZoomed_QCustomPlot" VELO_PEER_SUFFIX);
    p.repaintLoop(state, first, last);
}
BENCHMARK(RepaintZoomed_QCustomPlot)->Name("RepaintZoomed_QCustomPlot" VELO_PEER_SUFFIX)->Unit(benchmark::kMillisecond);

void NewData_QCustomPlot(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    PeerPlot p(n);
    const std::vector<double> first = velobench::noisySine(n);
    const std::vector<double> other = velobench::noisySine(n, 2);
    bool flip = false;
    for (auto _ : state) {
        p.setValues(flip ? first : other);
        flip = !flip;
        p.plot.replot(QCustomPlot::rpImmediateRefresh);
    }
}
BENCHMARK(NewData_QCustomPlot)->Name("NewData_QCustomPlot" VELO_PEER_SUFFIX)->Apply(velobench::sizes);

} // namespace
