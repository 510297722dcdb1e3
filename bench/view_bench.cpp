// The control's drawing, timed: a full repaint of a small plot, repaints of large curves after a
// pan, a zoom or an axis range change, new data with its paint, and pen widths.
//
//   cmake --preset release && cmake --build --preset release
//   build/release/bench/view_bench --benchmark_filter=. 
//   VELO_BENCH_PNG=DIR writes each fixture's picture once, to look at.
#include "view_bench_common.h"

#include "velograph/view/curve_item.h"
#include "velograph/view/min_max_pyramid.h"
#include "velograph/view/plot_renderer.h"

#include "velograph/model/plot.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace velograph;
using model::AxisId;
using velobench::noisySine;

namespace {

struct OurPlot {
    model::Plot plot;
    view::PlotRenderer renderer;
    QImage image;
    QPalette palette = QApplication::palette();
    view::Measurement measurement;

    explicit OurPlot(QSize size) : image(size, QImage::Format_ARGB32_Premultiplied) {}

    void layout() { plot.setPlotArea(renderer.layout(plot, QSizeF(image.size()))); }
    void paint()
    {
        QPainter p(&image);
        renderer.paint(p, plot, QSizeF(image.size()), palette, measurement);
    }
    void save(const char* name)
    {
        if (const char* dir = std::getenv("VELO_BENCH_PNG"))
            image.save(QString("%1/%2.png").arg(dir, name));
    }
};

std::shared_ptr<model::Curve> addCurve(model::Plot& plot, const std::vector<double>& y)
{
    auto c = plot.curves().add("Curve1", 0, 1, model::SpanSamples(y));
    c->data().color().set(0x0000FFFF);  // yellow
    return c;
}

// The small plot of a live mask test: 500 samples between two six-point masks, both shaded.
void Repaint_560x250(benchmark::State& state)
{
    OurPlot p(QSize(560, 250));
    const std::vector<double> y = noisySine(std::size_t(state.range(0)), 3);
    addCurve(p.plot, y);
    const std::vector<double> mx{0, 100, 150, 350, 400, 500};
    const std::vector<double> up{1.2, 1.2, 0.9, 0.9, 1.2, 1.2};
    const std::vector<double> low{-1.2, -1.2, -0.9, -0.9, -1.2, -1.2};
    for (const auto* v : {&up, &low}) {
        auto l = p.plot.limits().add(v == &up ? "Upper" : "Lower", model::SpanSamples(mx), model::SpanSamples(*v),
            v == &up ? 1 : 2, true, true);
        l->data().setFillOutside(true);
        l->data().color().set(0x000000C0);
    }
    p.plot.axis(AxisId::X).setRange({0, 500});
    p.plot.axis(AxisId::Y).setRange({-1.5, 1.5});
    p.layout();
    p.paint();
    p.save("repaint_560x250");
    for (auto _ : state) {
        p.paint();
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK(Repaint_560x250)->Arg(500)->Unit(benchmark::kMillisecond);

struct BigPlot : OurPlot {
    std::vector<double> y;
    std::shared_ptr<model::Curve> curve;

    explicit BigPlot(std::size_t n) : OurPlot(QSize(velobench::Width, velobench::Height)), y(velobench::noisySine(n))
    {
        curve = addCurve(plot, y);
        plot.axis(AxisId::X).setRange({0, double(n - 1)});
        plot.axis(AxisId::Y).setRange({-1.2, 1.2});
        layout();
    }
    // Percent of pixels that differ from drawing every point.
    void reportDifference(benchmark::State& state)
    {
        paint();
        const QImage reduced = image.copy();
        renderer.setDecimation(false);
        paint();
        const QImage every = image.copy();
        renderer.setDecimation(true);
        state.counters["differ_pct"] = velobench::differingPercent(reduced, every);
        state.counters["visible_pct"] = velobench::differingPercent(reduced, every, 128);
    }
};

// After a pan nothing drawn before is reusable: every column is looked up again.
void RepaintAfterPan(benchmark::State& state)
{
    BigPlot p(std::size_t(state.range(0)));
    p.paint();
    double step = 1;
    for (auto _ : state) {
        p.plot.pan(step, 0);
        step = -step * 1.01;
        p.paint();
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK(RepaintAfterPan)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

void RepaintAfterZoom(benchmark::State& state)
{
    BigPlot p(std::size_t(state.range(0)));
    p.paint();
    bool in = true;
    for (auto _ : state) {
        p.plot.zoom(in ? 1.3 : 1 / 1.3, 430, 270);
        in = !in;
        p.paint();
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK(RepaintAfterZoom)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// differ_pct: pixels that differ at all from drawing every point; visible_pct: by more than half
// of full scale in some channel.
// (b) of the side-by-side: the X axis's range set anew, then one repaint.
void Repaint(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    BigPlot p(n);
    p.reportDifference(state);
    p.save(("repaint_" + std::to_string(n)).c_str());
    bool wide = true;
    for (auto _ : state) {
        p.plot.axis(AxisId::X).setRange({wide ? -0.01 * double(n) : 0.0, double(n - 1)});
        wide = !wide;
        p.paint();
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK(Repaint)->Arg(1000)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// (a) of the side-by-side: new points through SetData (same count, storage reused), then one paint.
void NewData(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    BigPlot p(n);
    const std::vector<double> other = noisySine(n, 2);
    p.paint();
    bool flip = false;
    for (auto _ : state) {
        p.curve->data().setData(0, 1, model::SpanSamples(flip ? p.y : other));
        flip = !flip;
        p.paint();
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK(NewData)->Arg(1000)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// The curve alone with pens of 1 and 2 pixels: a line through 2,000 points, and a decimated one.
void Pen(benchmark::State& state)
{
    const double width = double(state.range(0));
    const std::size_t n = std::size_t(state.range(1));
    BigPlot p(n);
    view::MinMaxPyramid pyramid;
    pyramid.build(p.y);
    const model::ScaleMap x = p.plot.scaleMap(AxisId::X);
    const model::ScaleMap y = p.plot.scaleMap(AxisId::Y);
    const model::PlotArea a = p.plot.plotArea();
    const QRectF area(a.left, a.top, a.width, a.height);
    view::CurveItem item(p.curve->data(), QColor(255, 255, 0), n > view::PlotRenderer::PyramidThreshold ? &pyramid : nullptr, true);
    item.setPenWidth(width);
    for (auto _ : state) {
        QPainter painter(&p.image);
        painter.fillRect(area, Qt::black);
        item.draw(painter, x, y, area);
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK(Pen)->Args({1, 2000})->Args({2, 2000})->Args({1, 1000000})->Args({2, 1000000})->Unit(benchmark::kMillisecond);

} // namespace
