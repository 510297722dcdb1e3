// The cases users hit, ours: the control's widget shown offscreen and driven through its model
// and real mouse events, each frame painted by the widget itself, with the layout that a range
// change or a resize makes. The peers' programs run the same cases (user_cases_qcustomplot.cpp).
//
//   taskset -c 3 build/release/bench/view_bench --benchmark_filter='^Case' --benchmark_repetitions=5
#include "user_cases.h"

#include "velograph/model/plot.h"
#include "velograph/view/plot_widget.h"

#include <cstdlib>

using namespace velograph;
using model::AxisId;
namespace cases = velobench::cases;

namespace {

constexpr std::uint32_t Yellow = 0x0000FFFF;  // 0x00BBGGRR
constexpr std::uint32_t Cyan = 0x00FFFF00;

// A shown plot of `count` curves of n points each, the whole of them in view.
struct ShownPlot {
    view::PlotWidget widget;
    model::Plot& plot = *widget.plot();
    std::vector<std::shared_ptr<model::Curve>> curves;
    std::size_t n;

    explicit ShownPlot(std::size_t points, int count = 1, bool filled = false) : n(points)
    {
        for (int k = 0; k < count; ++k) {
            const std::vector<double> y = velobench::noisySine(n, unsigned(1 + k));
            auto c = plot.curves().add("Curve" + std::to_string(k + 1), 0, 1, model::SpanSamples(y));
            c->data().color().set(k == 0 ? Yellow : Cyan);
            c->data().setFillOutside(filled);
            curves.push_back(c);
        }
        plot.axis(AxisId::X).setRange({0, double(n - 1)});
        plot.axis(AxisId::Y).setRange({-1.2, 1.2});
        cases::showOffscreen(widget);
        cases::finishFrame(widget);
    }
    ~ShownPlot()
    {
        if (const char* dir = std::getenv("VELO_BENCH_PNG"))
            widget.grab().save(QString("%1/case_ours_%2.png").arg(dir).arg(n));
    }
};

// The X range set anew every frame, 1% wider on the left every other one, as a zoom does.
void rangeChanges(benchmark::State& state, ShownPlot& p)
{
    const double last = double(p.n - 1);
    bool wide = true;
    for (auto _ : state) {
        p.plot.axis(AxisId::X).setRange({wide ? -0.01 * last : 0.0, last});
        wide = !wide;
        cases::finishFrame(p.widget);
    }
}

void CaseRangeChange(benchmark::State& state)
{
    ShownPlot p(std::size_t(state.range(0)));
    rangeChanges(state, p);
}
BENCHMARK(CaseRangeChange)->Apply(cases::sizes);

void CaseTwoCurves(benchmark::State& state)
{
    ShownPlot p(std::size_t(state.range(0)), 2);
    rangeChanges(state, p);
}
BENCHMARK(CaseTwoCurves)->Apply(cases::sizes);

void CaseFilled(benchmark::State& state)
{
    ShownPlot p(std::size_t(state.range(0)), 1, true);
    rangeChanges(state, p);
}
BENCHMARK(CaseFilled)->Apply(cases::sizes);

void CasePanDrag(benchmark::State& state)
{
    ShownPlot p(std::size_t(state.range(0)));
    cases::Drag drag(p.widget, 7);
    for (auto _ : state) {
        drag.move();
        cases::finishFrame(p.widget);
    }
}
BENCHMARK(CasePanDrag)->Apply(cases::sizes);

void CaseResizeStep(benchmark::State& state)
{
    ShownPlot p(std::size_t(state.range(0)));
    bool narrow = true;
    for (auto _ : state) {
        p.widget.resize(cases::resizedWidth(narrow), velobench::Height);
        narrow = !narrow;
        cases::finishFrame(p.widget);
    }
}
BENCHMARK(CaseResizeStep)->Apply(cases::sizes);

// New values for the whole curve every frame, as a live program's tick sets them.
void CaseNewData(benchmark::State& state)
{
    ShownPlot p(std::size_t(state.range(0)));
    const std::vector<double> first = velobench::noisySine(p.n, 3);
    const std::vector<double> other = velobench::noisySine(p.n, 4);
    bool flip = false;
    for (auto _ : state) {
        p.curves[0]->data().setData(0, 1, model::SpanSamples(flip ? first : other));
        flip = !flip;
        cases::finishFrame(p.widget);
    }
}
BENCHMARK(CaseNewData)->Apply(cases::sizes);
BENCHMARK(CaseNewData)->Name("CaseLiveTick")->Arg(cases::LivePoints)->Unit(benchmark::kMillisecond);

} // namespace
