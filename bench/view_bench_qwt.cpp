// The same two measurements with Qwt 6.1 (Qt 5, its own program): a curve of the same noisy sine
// at the same size with antialiasing, rendered into an image; (a) new points and one render, (b)
// an axis range change and one render. Qwt draws every point; it has no min/max reduction.
#include "view_bench_common.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_renderer.h>

#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

struct QwtFixture {
    QwtPlot plot;
    QwtPlotCurve* curve = new QwtPlotCurve;
    QVector<double> keys;
    QVector<double> values;
    QImage image{velobench::Width, velobench::Height, QImage::Format_ARGB32_Premultiplied};

    explicit QwtFixture(std::size_t n)
    {
        plot.resize(velobench::Width, velobench::Height);
        plot.setCanvasBackground(Qt::black);
        curve->setPen(QColor(255, 255, 0), 1.0);
        curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
        const std::vector<double> y = velobench::noisySine(n);
        values = QVector<double>(y.begin(), y.end());
        keys.resize(int(n));
        for (std::size_t i = 0; i < n; ++i)
            keys[int(i)] = double(i);
        curve->setSamples(keys, values);
        curve->attach(&plot);
        plot.setAxisScale(QwtPlot::xBottom, 0, double(n - 1));
        plot.setAxisScale(QwtPlot::yLeft, -1.2, 1.2);
        plot.replot();
    }
    void render()
    {
        image.fill(Qt::white);
        QPainter p(&image);
        QwtPlotRenderer().render(&plot, &p, QRectF(0, 0, velobench::Width, velobench::Height));
    }
};

void Repaint_Qwt(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    QwtFixture f(n);
    bool wide = true;
    for (auto _ : state) {
        f.plot.setAxisScale(QwtPlot::xBottom, wide ? -0.01 * double(n) : 0.0, double(n - 1));
        wide = !wide;
        f.render();
        benchmark::DoNotOptimize(f.image.constBits());
    }
    if (const char* dir = std::getenv("VELO_BENCH_PNG"))
        f.image.save(QString("%1/qwt_%2.png").arg(dir).arg(n));
}
BENCHMARK(Repaint_Qwt)->Arg(1000)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

void NewData_Qwt(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    QwtFixture f(n);
    const std::vector<double> y = velobench::noisySine(n, 2);
    const QVector<double> other(y.begin(), y.end());
    const QVector<double> first = f.values;
    bool flip = false;
    for (auto _ : state) {
        f.curve->setSamples(f.keys, flip ? first : other);
        flip = !flip;
        f.render();
        benchmark::DoNotOptimize(f.image.constBits());
    }
}
BENCHMARK(NewData_Qwt)->Arg(1000)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

} // namespace
