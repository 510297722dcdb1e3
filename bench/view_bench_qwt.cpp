// The side-by-side cases with Qwt (Qt 5, its own program): a curve of the same noisy sine at the
// same size with antialiasing, rendered into an image. Its data is uniform x like ours (a series
// that works out x from the index, 8 bytes a point), shared with the curve, not copied.
//
// Debian's Qwt is 6.1, which has no data reduction: it draws every point, so its pictures differ
// from every point drawn in nothing. From 6.2 on, FilterPointsAggressive reduces the points, and
// is used when the Qwt found is that new.
#include "view_bench_common.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_renderer.h>
#include <qwt_series_data.h>

#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace {

// y values at x = 0, 1, 2, ...
class UniformSeries final : public QwtSeriesData<QPointF> {
public:
    explicit UniformSeries(QVector<double> y) : y_(std::move(y)) {}
    size_t size() const override { return size_t(y_.size()); }
    QPointF sample(size_t i) const override { return QPointF(double(i), y_[int(i)]); }
    // Worked out when first asked for, as Qwt's own series do.
    QRectF boundingRect() const override
    {
        if (d_boundingRect.width() < 0 && !y_.isEmpty()) {
            const auto [lo, hi] = std::minmax_element(y_.begin(), y_.end());
            d_boundingRect = QRectF(0, *lo, double(y_.size() - 1), *hi - *lo);
        }
        return d_boundingRect;
    }

private:
    QVector<double> y_;
};

QVector<double> toQVector(const std::vector<double>& v)
{
    return QVector<double>(v.begin(), v.end());
}

struct QwtFixture {
    QwtPlot plot;
    QwtPlotCurve* curve = new QwtPlotCurve;
    QImage image{velobench::Width, velobench::Height, QImage::Format_ARGB32_Premultiplied};

    explicit QwtFixture(std::size_t n, double pen = 1.0)
    {
        plot.resize(velobench::Width, velobench::Height);
        plot.setCanvasBackground(Qt::black);
        curve->setPen(QColor(255, 255, 0), pen);
        curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
#if QWT_VERSION >= 0x060200
        curve->setPaintAttribute(QwtPlotCurve::FilterPointsAggressive, true);
#endif
        curve->setData(new UniformSeries(toQVector(velobench::noisySine(n))));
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
    void reportDifference(benchmark::State& state, const std::string& key)
    {
#if QWT_VERSION >= 0x060200
        velobench::reportDifference(state, key, [&] {
            render();
            const QImage reduced = image.copy();
            curve->setPaintAttribute(QwtPlotCurve::FilterPointsAggressive, false);
            render();
            curve->setPaintAttribute(QwtPlotCurve::FilterPointsAggressive, true);
            return std::pair{reduced, image.copy()};
        });
#else
        (void)key;
        state.counters["no_reduction"] = 1;
#endif
    }
    void repaintLoop(benchmark::State& state, double first, double last)
    {
        bool wide = true;
        for (auto _ : state) {
            plot.setAxisScale(QwtPlot::xBottom, wide ? first - 0.01 * (last - first) : first, last);
            wide = !wide;
            render();
            benchmark::DoNotOptimize(image.constBits());
        }
    }
};

void RepaintCase(benchmark::State& state, const char* name, double pen)
{
    const std::size_t n = std::size_t(state.range(0));
    QwtFixture f(n, pen);
    f.reportDifference(state, name + std::to_string(n));
    f.repaintLoop(state, 0, double(n - 1));
    if (const char* dir = std::getenv("VELO_BENCH_PNG"))
        f.image.save(QString("%1/qwt_%2_%3.png").arg(dir).arg(pen).arg(n));
}
BENCHMARK_CAPTURE(RepaintCase, plain, "Repaint_Qwt/", 1.0)->Name("Repaint_Qwt")->Apply(velobench::sizes);
BENCHMARK_CAPTURE(RepaintCase, pen2, "RepaintPen2_Qwt/", 2.0)->Name("RepaintPen2_Qwt")->Apply(velobench::sizes);

void RepaintZoomed_Qwt(benchmark::State& state)
{
    QwtFixture f(velobench::ZoomedOf);
    const auto [first, last] = velobench::zoomedRange();
    f.plot.setAxisScale(QwtPlot::xBottom, first, last);
    f.reportDifference(state, "RepaintZoomed_Qwt");
    f.repaintLoop(state, first, last);
}
BENCHMARK(RepaintZoomed_Qwt)->Unit(benchmark::kMillisecond);

void NewData_Qwt(benchmark::State& state)
{
    const std::size_t n = std::size_t(state.range(0));
    QwtFixture f(n);
    const QVector<double> first = toQVector(velobench::noisySine(n));
    const QVector<double> other = toQVector(velobench::noisySine(n, 2));
    bool flip = false;
    for (auto _ : state) {
        f.curve->setData(new UniformSeries(flip ? first : other));
        flip = !flip;
        f.render();
        benchmark::DoNotOptimize(f.image.constBits());
    }
}
BENCHMARK(NewData_Qwt)->Apply(velobench::sizes);

} // namespace
