// Bandfill's repaint at its designed size: the window with its three curves, two filled bands,
// limit names and the marks of the points outside their limits, offscreen, so that what is
// measured is the program's window and the control, not a display server.

#include "bandfill/form1.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// Counts the paint events a widget receives, to show that each repaint painted the plot.
class PaintCounter : public QObject {
public:
    long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void BandfillRepaint(benchmark::State& state)
{
    forms::Session session{"Bandfill", shell::plotHosts(), {forms::Mode::Headless, forms::Rounding::Pixels}};
    Form1* form = session.open<Form1>();
    QApplication::processEvents();  // the window is exposed: repaints paint
    QWidget* plot = form->Velograph1.widget();
    plot->repaint();
    PaintCounter counter;
    plot->installEventFilter(&counter);
    for (auto _ : state)
        plot->repaint();
    state.counters["plot_paints/repaint"] =
        benchmark::Counter(static_cast<double>(counter.paints), benchmark::Counter::kAvgIterations);
    state.counters["plot_px"] = form->Velograph1.widget()->width() * form->Velograph1.widget()->height();
}
BENCHMARK(BandfillRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
