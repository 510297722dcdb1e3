// Terrameter on the real control: the window opened to its first paint, a repaint of the plot
// with its map, and one pointer move of a measuring drag over the map, which raises DistanceText into the program and repaints with the
// new line and readout. Offscreen, at the window's designed size.

#include "terrameter/form1.h"
#include "velograph/view/plot_widget.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

struct TerrameterWindow {
    forms::Session session{"Terrameter", shell::plotHosts(), {forms::Mode::Headless, forms::Rounding::Pixels}};
    Form1* form = session.open<Form1>();
    velograph::view::PlotWidget* plot = form ? qobject_cast<velograph::view::PlotWidget*>(form->Velograph1.widget()) : nullptr;

    TerrameterWindow() { QApplication::processEvents(); }  // the window is exposed: repaints paint

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, plot->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(plot, &event);
    }
};

// Program start in the process: the window made, Load with the map read and decoded, the first
// showing and the first paint of the plot.
void OpenToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        TerrameterWindow w;
        if (!w.plot) {
            state.SkipWithError("the window did not open (is europe.png two levels up?)");
            return;
        }
        w.plot->repaint();
    }
}
BENCHMARK(OpenToFirstPaint)->Unit(benchmark::kMillisecond);

void RepaintMap(benchmark::State& state)
{
    TerrameterWindow w;
    if (!w.plot) {
        state.SkipWithError("the window did not open (is europe.png two levels up?)");
        return;
    }
    for (auto _ : state)
        w.plot->repaint();
}
BENCHMARK(RepaintMap)->Unit(benchmark::kMillisecond);

// A move of the pointer while measuring: the readout worded by the program, then the repaint.
void MeasureMove(benchmark::State& state)
{
    TerrameterWindow w;
    if (!w.plot) {
        state.SkipWithError("the window did not open (is europe.png two levels up?)");
        return;
    }
    const QPointF from(150, 300);
    w.mouse(QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    double step = 0;
    for (auto _ : state) {
        step = step >= 200 ? 0 : step + 1;
        w.mouse(QEvent::MouseMove, from + QPointF(100 + step, -step / 2), Qt::NoButton, Qt::RightButton);
        w.plot->repaint();
    }
    w.mouse(QEvent::MouseButtonRelease, from, Qt::RightButton, Qt::NoButton);
    if (w.plot->measurement().text.left(10) != QStringLiteral("Distance ="))
        state.SkipWithError("the program did not word the readout");
}
BENCHMARK(MeasureMove)->Unit(benchmark::kMillisecond);

} // namespace
