// What hostile sizes cost the control: a repaint that lays out a title of n bytes, and Copy data
// of a curve of n points (the copy taken, then its text made as a reader asks for it).
//
//   cmake --build build/release --target view_bench
//   build/release/bench/view_bench --benchmark_filter='LongTitle|CopyData'
#include "velograph/view/data_copy.h"
#include "velograph/view/plot_renderer.h"

#include "velograph/model/plot.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace velograph;

namespace {

// A layout and a paint of a 1000 x 600 plot whose title holds n bytes.
void RepaintLongTitle(benchmark::State& state)
{
    model::Plot plot;
    view::PlotRenderer renderer;
    QImage image(1000, 600, QImage::Format_ARGB32_Premultiplied);
    plot.texts().item(0).setText(std::string(std::size_t(state.range(0)), 'W'));
    bool wide = false;
    for (auto _ : state) {
        // A new range lays the frame out anew, title included.
        plot.axis(model::AxisId::X).setRange({wide ? -1.0 : 0.0, 1});
        wide = !wide;
        plot.setPlotArea(renderer.layout(plot, QSizeF(image.size())));
        QPainter p(&image);
        renderer.paint(p, plot, QSizeF(image.size()), QApplication::palette(), {});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(RepaintLongTitle)->Arg(10)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// Copy data of one curve of n points, and its text.
void CopyData(benchmark::State& state)
{
    model::Plot plot;
    const std::vector<double> y(std::size_t(state.range(0)), 0.25);
    plot.curves().add("Curve1", 0, 1, model::SpanSamples(y));
    for (auto _ : state) {
        view::DataCopy copy(plot);
        benchmark::DoNotOptimize(copy.text().size());
    }
}
BENCHMARK(CopyData)->Arg(1000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

} // namespace
