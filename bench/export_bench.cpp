// Saving a plot of a million points as a vector file, through the widget's save(): the time of a
// save, and the file's size, which stays small because the curve is drawn decimated (per pixel
// column minimum and maximum), not point by point.
#include "view_bench_common.h"

#include "velograph/view/plot_widget.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
using namespace velograph;

void saveCase(benchmark::State& state, const char* suffix)
{
    const std::size_t n = std::size_t(state.range(0));
    view::PlotWidget widget;
    widget.resize(velobench::Width, velobench::Height);
    widget.addCurve(QStringLiteral("signal"), velobench::noisySine(n));
    widget.setRange(view::Axis::X, 0, double(n - 1));
    widget.setRange(view::Axis::Y, -1.2, 1.2);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("plot.") + QLatin1String(suffix));
    for (auto _ : state) {
        if (widget.save(path) != view::SaveError::None) {
            state.SkipWithError("the plot was not saved");
            return;
        }
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
}
} // namespace

BENCHMARK_CAPTURE(saveCase, svg, "svg")->Name("SaveSvg")->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(saveCase, pdf, "pdf")->Name("SavePdf")->Arg(1000000)->Unit(benchmark::kMillisecond);
