// A live tick painted onto each surface a widget may be given: the RGB32 backing store of Qt's
// offscreen platform and others, the premultiplied one of X11, and a format that only the raster
// engine writes. The kept frame is copied row by row onto the first two; the last converts it.
//
//   taskset -c 3 build/release/bench/view_bench --benchmark_filter='^LiveTick_'
#include "view_bench_common.h"

#include "velograph/model/plot.h"
#include "velograph/view/plot_renderer.h"

#include <QApplication>
#include <QPainter>

using namespace velograph;
using model::AxisId;

namespace {

// One tick: 500 new samples, then a paint onto a surface of `format` that persists as a
// backing store does.
void LiveTick(benchmark::State& state, QImage::Format format)
{
    const std::size_t n = std::size_t(state.range(0));
    model::Plot plot;
    view::PlotRenderer renderer;
    QImage surface(velobench::Width, velobench::Height, format);
    const QPalette palette = QApplication::palette();
    const std::vector<double> first = velobench::noisySine(n, 3);
    const std::vector<double> other = velobench::noisySine(n, 4);
    auto curve = plot.curves().add("Curve1", 0, 1, model::SpanSamples(first));
    curve->data().color().set(0x0000FFFF);
    plot.axis(AxisId::X).setRange({0, double(n - 1)});
    plot.axis(AxisId::Y).setRange({-1.2, 1.2});
    plot.setPlotArea(renderer.layout(plot, QSizeF(surface.size())));
    auto paint = [&] {
        QPainter p(&surface);
        renderer.paint(p, plot, QSizeF(surface.size()), palette, view::Measurement{});
    };
    paint();
    bool flip = false;
    for (auto _ : state) {
        curve->data().setData(0, 1, model::SpanSamples(flip ? first : other));
        flip = !flip;
        paint();
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK_CAPTURE(LiveTick, rgb32, QImage::Format_RGB32)->Name("LiveTick_RGB32")->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LiveTick, argb32p, QImage::Format_ARGB32_Premultiplied)
    ->Name("LiveTick_ARGB32P")->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LiveTick, argb32, QImage::Format_ARGB32)->Name("LiveTick_ARGB32")->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
