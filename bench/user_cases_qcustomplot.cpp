// The cases users hit, QCustomPlot's: the same cases as ours (user_cases_bench.cpp) on a shown
// widget, at its fastest documented settings: adaptive sampling (its default), sorted keys,
// values written in place for new data, fast polylines, and its own range drag for the pan.
// Built into view_bench with Debian's Qt 6 build, and on its own with the Qt 5 build (names then
// end in Qt5).
#include "qcustomplot_values.h"
#include "user_cases.h"

#include <qcustomplot.h>

#include <cstdlib>

#ifndef VELO_PEER_SUFFIX
#define VELO_PEER_SUFFIX ""
#endif

namespace cases = velobench::cases;

namespace {

struct ShownPeer {
    QCustomPlot plot;
    std::vector<QCPGraph*> graphs;
    std::size_t n;

    explicit ShownPeer(std::size_t points, int count = 1, bool filled = false) : n(points)
    {
        plot.setBackground(QBrush(Qt::black));
        plot.setPlottingHint(QCP::phFastPolylines, true);
        plot.setInteractions(QCP::iRangeDrag);
        for (int k = 0; k < count; ++k) {
            QCPGraph* g = plot.addGraph();
            const QColor colour = k == 0 ? QColor(255, 255, 0) : QColor(0, 255, 255);
            g->setPen(QPen(colour, 1.0));
            g->setAntialiased(true);
            if (filled) {
                QColor fill = colour;
                fill.setAlpha(80);
                g->setBrush(fill);  // to value 0, as ours fills
                g->setAntialiasedFill(true);
            }
            velobench::setValues(g, velobench::noisySine(n, unsigned(1 + k)));
            graphs.push_back(g);
        }
        plot.xAxis->setRange(0, double(n - 1));
        plot.yAxis->setRange(-1.2, 1.2);
        cases::showOffscreen(plot);
        frame();
    }
    ~ShownPeer()
    {
        if (const char* dir = std::getenv("VELO_BENCH_PNG"))
            plot.grab().save(QString("%1/case_qcustomplot" VELO_PEER_SUFFIX "_%2.png").arg(dir).arg(n));
    }
    // Replots and shows the result on the widget now.
    void frame()
    {
        plot.replot(QCustomPlot::rpImmediateRefresh);
        QCoreApplication::sendPostedEvents();
    }
};

void rangeChanges(benchmark::State& state, ShownPeer& p)
{
    const double last = double(p.n - 1);
    bool wide = true;
    for (auto _ : state) {
        p.plot.xAxis->setRange(wide ? -0.01 * last : 0.0, last);
        wide = !wide;
        p.frame();
    }
}

void CaseRangeChange(benchmark::State& state)
{
    ShownPeer p(std::size_t(state.range(0)));
    rangeChanges(state, p);
}
BENCHMARK(CaseRangeChange)->Name("CaseRangeChange_QCustomPlot" VELO_PEER_SUFFIX)->Apply(cases::sizes);

void CaseTwoCurves(benchmark::State& state)
{
    ShownPeer p(std::size_t(state.range(0)), 2);
    rangeChanges(state, p);
}
BENCHMARK(CaseTwoCurves)->Name("CaseTwoCurves_QCustomPlot" VELO_PEER_SUFFIX)->Apply(cases::sizes);

void CaseFilled(benchmark::State& state)
{
    ShownPeer p(std::size_t(state.range(0)), 1, true);
    rangeChanges(state, p);
}
BENCHMARK(CaseFilled)->Name("CaseFilled_QCustomPlot" VELO_PEER_SUFFIX)->Apply(cases::sizes);

// Its range drag replots through a queued replot, which finishing the frame delivers.
void CasePanDrag(benchmark::State& state)
{
    ShownPeer p(std::size_t(state.range(0)));
    cases::Drag drag(p.plot, 7);
    for (auto _ : state) {
        drag.move();
        cases::finishFrame(p.plot);
    }
}
BENCHMARK(CasePanDrag)->Name("CasePanDrag_QCustomPlot" VELO_PEER_SUFFIX)->Apply(cases::sizes);

void CaseResizeStep(benchmark::State& state)
{
    ShownPeer p(std::size_t(state.range(0)));
    bool narrow = true;
    for (auto _ : state) {
        p.plot.resize(cases::resizedWidth(narrow), velobench::Height);
        narrow = !narrow;
        cases::finishFrame(p.plot);
    }
}
BENCHMARK(CaseResizeStep)->Name("CaseResizeStep_QCustomPlot" VELO_PEER_SUFFIX)->Apply(cases::sizes);

void CaseNewData(benchmark::State& state)
{
    ShownPeer p(std::size_t(state.range(0)));
    const std::vector<double> first = velobench::noisySine(p.n, 3);
    const std::vector<double> other = velobench::noisySine(p.n, 4);
    bool flip = false;
    for (auto _ : state) {
        velobench::setValues(p.graphs[0], flip ? first : other);
        flip = !flip;
        p.frame();
    }
}
BENCHMARK(CaseNewData)->Name("CaseNewData_QCustomPlot" VELO_PEER_SUFFIX)->Apply(cases::sizes);
BENCHMARK(CaseNewData)->Name("CaseLiveTick_QCustomPlot" VELO_PEER_SUFFIX)->Arg(cases::LivePoints)->Unit(benchmark::kMillisecond);

} // namespace
