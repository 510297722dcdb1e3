// The control's drawing, timed: a full repaint of a small plot, repaints of large curves after a
// pan, a zoom or an axis range change, new data with its paint, and pen widths; the side-by-side
// cases (Repaint, RepaintPen2, RepaintZoomed, NewData, RepaintExplicit) as the peers' programs run
// them, and the floors they stand against.
//
//   cmake --preset release && cmake --build build/release --target view_bench
//   taskset -c 3 build/release/bench/view_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//   VELO_BENCH_PNG=DIR writes each fixture's picture once, to look at.
#include "view_bench_common.h"

#include "velograph/view/curve_item.h"
#include "velograph/view/decimate.h"
#include "velograph/view/min_max_pyramid.h"
#include "velograph/view/paint_scratch.h"
#include "velograph/view/plot_renderer.h"
#include "velograph/view/plot_widget.h"
#include "velograph/view/polyline.h"
#include "velograph/view/raster_target.h"
#include "velograph/view/stroke_polyline.h"

#include "velograph/model/curve_data.h"
#include "velograph/model/plot.h"

#include <QApplication>
#include <QPainter>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace velograph;
using model::AxisId;
using velobench::indices;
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
            image.save(QString("%1/%2.png").arg(dir, QString(name).replace('/', '_')));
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

    explicit BigPlot(std::size_t n) : BigPlot(velobench::noisySine(n)) {}
    explicit BigPlot(std::vector<double> values)
        : OurPlot(QSize(velobench::Width, velobench::Height)), y(std::move(values))
    {
        curve = addCurve(plot, y);
        plot.axis(AxisId::X).setRange({0, double(y.size() - 1)});
        plot.axis(AxisId::Y).setRange({-1.2, 1.2});
        layout();
    }
    // How the picture differs from drawing every point, once per `key`.
    void reportDifference(benchmark::State& state, const std::string& key)
    {
        velobench::reportDifference(state, key, [&] {
            paint();
            const QImage reduced = image.copy();
            renderer.setRendering(view::Rendering::Reference);
            paint();
            const QImage every = image.copy();
            renderer.setRendering(view::Rendering::Fast);
            save(key.c_str());
            return std::pair{reduced, every};
        });
    }
    // One repaint after the X axis's range is set anew, between [first, last] and a range 1%
    // wider on the left, as a pan or a zoom does.
    void repaintLoop(benchmark::State& state, double first, double last)
    {
        bool wide = true;
        for (auto _ : state) {
            plot.axis(AxisId::X).setRange({wide ? first - 0.01 * (last - first) : first, last});
            wide = !wide;
            paint();
            benchmark::DoNotOptimize(image.constBits());
        }
    }
};

// What a repaint of the side-by-side draws: gaps in the data, the fill to zero.
struct Look {
    const char* name;
    bool gaps = false;
    bool filled = false;
};

// The whole curve in view, drawn anew after a change of the X axis's range.
void RepaintCase(benchmark::State& state, Look look)
{
    const std::size_t n = std::size_t(state.range(0));
    BigPlot p(look.gaps ? velobench::noisySineWithGaps(n) : noisySine(n));
    p.curve->data().setFillOutside(look.filled);
    p.reportDifference(state, look.name + std::string("/") + std::to_string(n));
    p.repaintLoop(state, 0, double(n - 1));
}
BENCHMARK_CAPTURE(RepaintCase, plain, Look{"Repaint"})->Name("Repaint")->Apply(velobench::sizes);
// Gaps (every tenth point NaN) should cost no more than points; the fill to zero too.
BENCHMARK_CAPTURE(RepaintCase, filled, Look{"RepaintFilled", false, true})->Name("RepaintFilled")->Arg(1000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RepaintCase, gaps, Look{"RepaintGaps", true})->Name("RepaintGaps")->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RepaintCase, gapsFilled, Look{"RepaintGapsFilled", true, true})->Name("RepaintGapsFilled")->Arg(1000000)->Unit(benchmark::kMillisecond);

// A plot of limits of n points alternating between two values over the whole X range, in a
// limit's own look (dashed, without a colour of its own): every column holds a zigzag from one
// value to the other. `band` adds a lower limit and fills the band between the two; without,
// the upper limit's forbidden side is shaded.
void RepaintAlternating(benchmark::State& state, const std::string& name, bool band)
{
    const std::size_t n = std::size_t(state.range(0));
    OurPlot p(QSize(velobench::Width, velobench::Height));
    std::vector<double> x(n);
    std::vector<double> up(n);
    std::vector<double> low(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = double(i);
        up[i] = i % 2 ? 0.4 : 0.9;
        low[i] = i % 2 ? -0.9 : -0.4;
    }
    auto upper = p.plot.limits().add("Upper", model::SpanSamples(x), model::SpanSamples(up), 1, true, true);
    if (band) {
        p.plot.limits().add("Lower", model::SpanSamples(x), model::SpanSamples(low), 2, true, true);
        p.plot.mainSwitch().setOn(true);
    } else {
        upper->data().setFillOutside(true);
    }
    p.plot.axis(AxisId::X).setRange({0, double(n - 1)});
    p.plot.axis(AxisId::Y).setRange({-1.2, 1.2});
    p.layout();
    // Every point through the engine takes seconds from a million points up.
    const std::string key = name + "/" + std::to_string(n);
    if (n <= 1000000) {
        velobench::reportDifference(state, key, [&] {
            p.paint();
            const QImage reduced = p.image.copy();
            p.renderer.setRendering(view::Rendering::Reference);
            p.paint();
            const QImage every = p.image.copy();
            p.renderer.setRendering(view::Rendering::Fast);
            p.save(key.c_str());
            return std::pair{reduced, every};
        });
    }
    for (auto _ : state) {
        p.paint();
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK_CAPTURE(RepaintAlternating, limit, "RepaintLimitAlternating", false)->Name("RepaintLimitAlternating")
    ->Arg(1000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RepaintAlternating, band, "RepaintBandAlternating", true)->Name("RepaintBandAlternating")
    ->Arg(1000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// The same with a pen of 2 pixels, which the control has no setting for: the frame as the
// renderer paints it for a plot of the same axes without the curve, and the curve over it as the
// renderer draws its curves, with the wider pen.
void RepaintPen2(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    BigPlot p(n);
    OurPlot frame(p.image.size());
    frame.plot.axis(AxisId::Y).setRange({-1.2, 1.2});
    view::MinMaxPyramid pyramid;
    pyramid.build(p.y);
    view::PaintScratch scratch;
    auto paint = [&](view::Rendering rendering) {
        frame.plot.axis(AxisId::X).setRange(p.plot.axis(AxisId::X).range());
        frame.plot.setPlotArea(p.plot.plotArea());
        frame.renderer.setRendering(rendering);
        frame.paint();
        QPainter painter(&frame.image);
        const view::RasterTarget target = view::RasterTarget::of(painter, rendering);
        const bool reduced = rendering == view::Rendering::Fast && n > view::PlotRenderer::PyramidThreshold;
        view::CurveItem item(p.curve->data(), QColor(255, 255, 0), reduced ? &pyramid : nullptr, true, target, scratch);
        item.setPenWidth(2.0);
        const model::PlotArea a = p.plot.plotArea();
        item.draw(painter, p.plot.scaleMap(AxisId::X), p.plot.scaleMap(AxisId::Y), QRectF(a.left, a.top, a.width, a.height));
    };
    const std::string key = "RepaintPen2/" + std::to_string(n);
    velobench::reportDifference(state, key, [&] {
        paint(view::Rendering::Fast);
        const QImage reduced = frame.image.copy();
        paint(view::Rendering::Reference);
        const QImage every = frame.image.copy();
        if (const char* dir = std::getenv("VELO_BENCH_PNG"))
            reduced.save(QString("%1/%2.png").arg(dir, QString::fromStdString(key).replace('/', '_')));
        return std::pair{reduced, every};
    });
    bool wide = true;
    const double last = double(n - 1);
    for (auto _ : state) {
        p.plot.axis(AxisId::X).setRange({wide ? -0.01 * last : 0.0, last});
        wide = !wide;
        paint(view::Rendering::Fast);
        benchmark::DoNotOptimize(frame.image.constBits());
    }
}
BENCHMARK(RepaintPen2)->Apply(velobench::sizes);

// Explicit x (x[i] = i, 16 bytes a point), as QCustomPlot keeps its keys: the whole curve in
// view, drawn anew after a change of the X axis's range.
void RepaintExplicit(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    BigPlot p(n);
    const std::vector<double> xs = indices(n);
    p.curve->data().setPoints(model::SpanSamples(xs), model::SpanSamples(p.y));
    p.reportDifference(state, "RepaintExplicit/" + std::to_string(n));
    p.repaintLoop(state, 0, double(n - 1));
}
BENCHMARK(RepaintExplicit)->Apply(velobench::sizes);

// 1,000 of 10,000,000 points in view, drawn anew after a change of the X axis's range.
void RepaintZoomed(benchmark::State& state)
{
    BigPlot p(velobench::ZoomedOf);
    const auto [first, last] = velobench::zoomedRange();
    p.plot.axis(AxisId::X).setRange({first, last});
    p.reportDifference(state, "RepaintZoomed");
    p.repaintLoop(state, first, last);
}
BENCHMARK(RepaintZoomed)->Unit(benchmark::kMillisecond);

// The whole curve on scaled axes, drawn anew after a change of the X axis's range: both axes
// logarithmic (x 1..n, y ten to the noisy sine), or X a date-time axis of ten samples a second.
void RepaintScaled(benchmark::State& state, bool log)
{
    const std::size_t n = std::size_t(state.range(0));
    std::vector<double> y = noisySine(n);
    if (log)
        for (double& v : y)
            v = std::pow(10.0, v);
    BigPlot p(std::move(y));
    const double x0 = log ? 1.0 : 1798200000.0;  // 2026-12-25 03:20 UTC
    const double dx = log ? 1.0 : 0.1;
    p.curve->data().setData(x0, dx, model::SpanSamples(p.y));
    const double first = x0;
    const double last = x0 + dx * double(n - 1);
    p.plot.axis(AxisId::X).setScale(log ? model::AxisScale::Logarithmic : model::AxisScale::DateTime);
    if (log) {
        p.plot.axis(AxisId::Y).setScale(model::AxisScale::Logarithmic);
        p.plot.axis(AxisId::Y).setRange({std::pow(10.0, -1.2), std::pow(10.0, 1.2)});
    }
    p.plot.axis(AxisId::X).setRange({first, last});
    p.layout();
    p.reportDifference(state, (log ? "RepaintLog/" : "RepaintTime/") + std::to_string(n));
    // A log axis widens by a ratio, as its zoom does.
    bool wide = true;
    for (auto _ : state) {
        p.plot.axis(AxisId::X).setRange({wide ? (log ? first / 1.05 : first - 0.01 * (last - first)) : first, last});
        wide = !wide;
        p.paint();
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK_CAPTURE(RepaintScaled, log, true)->Name("RepaintLog")->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RepaintScaled, time, false)->Name("RepaintTime")->Arg(1000000)->Unit(benchmark::kMillisecond);

// The frame alone (no curve): repainted after a change of range (arg 1), which lays it out anew,
// and after new data only (arg 0), when it is kept as it was.
void Frame(benchmark::State& state)
{
    OurPlot p(QSize(velobench::Width, velobench::Height));
    p.plot.axis(AxisId::X).setRange({0, 999});
    p.plot.axis(AxisId::Y).setRange({-1.2, 1.2});
    p.layout();
    p.paint();
    const bool rangeChanges = state.range(0) != 0;
    bool wide = true;
    for (auto _ : state) {
        if (rangeChanges)
            p.plot.axis(AxisId::X).setRange({wide ? -10.0 : 0.0, 999});
        wide = !wide;
        p.paint();
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK(Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Filling the image once: what a paint of the whole control costs at the least.
void Floor_Fill(benchmark::State& state)
{
    QImage image(velobench::Width, velobench::Height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::black);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(Floor_Fill)->Unit(benchmark::kMillisecond);

// New points through SetData (same count, storage reused), then one paint.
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
BENCHMARK(NewData)->Apply(velobench::sizes);

// The same with the caller's vector taken as the curve's storage, without a copy. The caller gets
// the storage of the values replaced back, and fills it for the next call (outside the timing).
void NewDataTaken(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    BigPlot p(n);
    const std::vector<double> other = noisySine(n, 2);
    p.paint();
    bool flip = false;
    std::vector<double> next;
    for (auto _ : state) {
        state.PauseTiming();
        next.assign((flip ? p.y : other).begin(), (flip ? p.y : other).end());
        state.ResumeTiming();
        p.curve->data().setData(0, 1, std::move(next));
        flip = !flip;
        p.paint();
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK(NewDataTaken)->Arg(1000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// New explicit points through SetData with x (same count), then one paint.
void NewPoints(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    BigPlot p(n);
    const std::vector<double> xs = indices(n);
    const std::vector<double> other = noisySine(n, 2);
    p.curve->data().setPoints(model::SpanSamples(xs), model::SpanSamples(p.y));
    p.paint();
    bool flip = false;
    for (auto _ : state) {
        p.curve->data().setPoints(model::SpanSamples(xs), model::SpanSamples(flip ? p.y : other));
        flip = !flip;
        p.paint();
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK(NewPoints)->Arg(1000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// SetData alone: the copy of the values with their blocks' extents, against reading them once.
void SetDataAlone(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    BigPlot p(n);
    const std::vector<double> other = noisySine(n, 2);
    bool flip = false;
    for (auto _ : state) {
        p.curve->data().setData(0, 1, model::SpanSamples(flip ? p.y : other));
        flip = !flip;
    }
}
BENCHMARK(SetDataAlone)->Arg(10000000)->Unit(benchmark::kMillisecond);

// The floors the figures stand against: a bare antialiased polyline of 1,000 segments across the
// image, and reading n doubles once.
void Floor_Polyline(benchmark::State& state)
{
    QImage image(velobench::Width, velobench::Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const std::vector<double> y = noisySine(std::size_t(state.range(0)) + 1);
    std::vector<QPointF> points;
    for (std::size_t i = 0; i < y.size(); ++i)
        points.emplace_back(double(i) * velobench::Width / double(y.size()), (1.0 - y[i]) * velobench::Height / 2);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 0), 1.0));
    painter.setClipRect(image.rect());  // the raster engine's fastest way to a polyline
    for (auto _ : state) {
        painter.drawPolyline(points.data(), int(points.size()));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(Floor_Polyline)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same polyline blended straight into the image, as the control draws its thin lines.
void Line_Direct(benchmark::State& state)
{
    QImage image(velobench::Width, velobench::Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const std::vector<double> y = noisySine(std::size_t(state.range(0)) + 1);
    view::Polyline line;
    for (std::size_t i = 0; i < y.size(); ++i)
        line.add(QPointF(double(i) * velobench::Width / double(y.size()), (1.0 - y[i]) * velobench::Height / 2));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 0), 1.0));
    painter.setClipRect(image.rect());
    const view::RasterTarget target = view::RasterTarget::of(painter);
    view::StrokeScratch scratch;
    for (auto _ : state) {
        view::strokePolyline(painter, line, target, scratch);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(Line_Direct)->Arg(1000)->Unit(benchmark::kMillisecond);

void Floor_Read(benchmark::State& state)
{
    // Each cache line asked for 4 KB ahead, as a long scan of the control's does: the
    // processor's own prefetcher stops at every page.
    constexpr std::size_t Ahead = 512;
    const std::vector<double> y = noisySine(std::size_t(state.range(0)));
    for (auto _ : state) {
        double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        for (std::size_t i = 0; i + 4 <= y.size(); i += 4) {
            if (i % 8 == 0 && i + Ahead < y.size())
                __builtin_prefetch(y.data() + i + Ahead);
            s0 += y[i];
            s1 += y[i + 1];
            s2 += y[i + 2];
            s3 += y[i + 3];
        }
        benchmark::DoNotOptimize(s0 + s1 + s2 + s3);
    }
}
BENCHMARK(Floor_Read)->Arg(10000000)->Unit(benchmark::kMillisecond);

// Copying n doubles into storage of the same size, as a new array of points must be at least.
void Floor_Copy(benchmark::State& state)
{
    const std::vector<double> y = noisySine(std::size_t(state.range(0)));
    std::vector<double> to(y.size());
    for (auto _ : state) {
        std::copy(y.begin(), y.end(), to.begin());
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(Floor_Copy)->Arg(10000000)->Unit(benchmark::kMillisecond);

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
    view::PaintScratch scratch;
    for (auto _ : state) {
        QPainter painter(&p.image);
        painter.fillRect(area, Qt::black);
        view::CurveItem item(p.curve->data(), QColor(255, 255, 0), n > view::PlotRenderer::PyramidThreshold ? &pyramid : nullptr,
            true, view::RasterTarget::of(painter), scratch);
        item.setPenWidth(width);
        item.draw(painter, x, y, area);
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK(Pen)->Args({1, 2000})->Args({2, 2000})->Args({1, 1000000})->Args({2, 1000000})->Unit(benchmark::kMillisecond);

// One notch of the mouse wheel over the control, zooming in and out in turn, and the paint that
// follows: the layout of the frame for the new ranges, then the frame and a 1,000-point curve.
void WheelStep(benchmark::State& state)
{
    view::PlotWidget widget;
    widget.resize(velobench::Width, velobench::Height);
    model::Plot& plot = *widget.plot();
    const std::vector<double> y = noisySine(1000);
    addCurve(plot, y);
    plot.texts().item(0).setText("Title");
    plot.axis(AxisId::X).setRange({0, 999});
    plot.axis(AxisId::Y).setRange({-1.2, 1.2});
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    const QPointF at(velobench::Width * 0.4, velobench::Height * 0.4);
    bool in = true;
    for (auto _ : state) {
        QWheelEvent e(at, at, {}, {0, in ? 120 : -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &e);
        in = !in;
        widget.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(WheelStep)->Unit(benchmark::kMillisecond);

// The columns of a whole curve alone, found and reduced to the polyline that a repaint strokes,
// antialiased, across 1000 device columns: uniform x (0) or explicit x searched through its
// blocks' first x (1), kept by curve data as a view reads them. The view moves by a fraction of
// a column each time, as a follow does.
void ReduceColumns(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    model::CurveData data(std::make_shared<model::ChangeBus>(), 0, 0);
    const std::vector<double> y = noisySine(n);
    if (state.range(1) != 0) {
        data.setPoints(model::SpanSamples(indices(n)), model::SpanSamples(y));
    } else {
        data.setData(0, 1, model::SpanSamples(y));
    }
    view::MinMaxPyramid pyramid;
    pyramid.build(data.y(), data.blockExtents(), data.blockOrigin());
    const view::CurvePoints points{0.0, 1.0, data.y(), data.explicitX(), data.xBlockStarts(), data.blockOrigin()};
    const view::ScaleMap yMap(-1.2, 1.2, velobench::Height, 0);
    view::Polyline line;
    double shift = 0.0;
    for (auto _ : state) {
        shift = shift > 0.9 ? 0.0 : shift + 0.137;
        const view::ScaleMap xMap(shift * double(n) / 1000.0, double(n - 1), 0, 1000);
        view::curveLine(points, &pyramid, xMap, yMap, 0, 1000, 1.0, true, line);
        benchmark::DoNotOptimize(line.points.data());
    }
}
BENCHMARK(ReduceColumns)->ArgsProduct({{100'000, 1'000'000, 10'000'000}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
