// Vector's hot path on the real control: a pointer move turning and sizing every arrow through
// the object model, alone and with the repaint that follows at the window's designed size, for
// the program's 100 markers and for 10,000. Offscreen, so what is measured is the program and
// the control, not a display server.

#include "vector/form1.h"
#include "shell/plot_binding.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

using velograph::Variant;

// Vector's window as the program opens it, with as many markers as the benchmark asks for.
struct VectorWindow {
    forms::Session session{"Vector", shell::plotHosts(), {forms::Mode::Headless, forms::Rounding::Pixels}};
    Form1* form = session.open<Form1>();
    velograph::EventSink& sink = *shell::PlotBinding::of(form->Velograph1.widget()).eventSink();
    int moves = 0;

    explicit VectorWindow(std::int64_t markers)
    {
        // Further markers spread over the plot, the same in every run.
        for (std::int64_t i = 100; i < markers; ++i) {
            const double u = std::fmod(static_cast<double>(i) * 0.6180339887, 1.0);
            const double v = std::fmod(static_cast<double>(i) * 0.7548776662, 1.0);
            form->Velograph1.MarkerList().Add(0.1 + 14.1 * u, 0.1 + 14.1 * v, shell::I4{16711680}, shell::I4{12})
                .Arrow().Length(shell::I2{1});
        }
        QApplication::processEvents();  // the window is exposed: repaints paint
    }

    // The control's PointerMove through the window's gate into the program's handler, at the
    // next of eight places spread over the plot, so that every arrow changes and any number of
    // iterations averages over the same mix of near and far.
    void pointerMove()
    {
        static constexpr std::array<std::array<std::int32_t, 2>, 8> places{{
            {100, 80}, {300, 80}, {200, 180}, {120, 280}, {320, 280}, {220, 120}, {160, 220}, {280, 200}}};
        const auto& place = places[static_cast<std::size_t>(moves++ % 8)];
        Variant x(place[0]), y(place[1]);
        std::array<Variant, 4> args{Variant(std::int32_t{0}), Variant(std::int32_t{0}), Variant::ref(x), Variant::ref(y)};
        sink.raise(velograph::event::PointerMove, args);
    }
    void repaint() { form->window()->repaint(); }
};

// The handler alone: two PixelToValue, Count, and per marker Item, X, Y, Angle and Length.
void PointerMove(benchmark::State& state)
{
    VectorWindow w(state.range(0));
    w.pointerMove();
    for (auto _ : state)
        w.pointerMove();
    state.counters["markers"] = static_cast<double>(w.form->Velograph1.MarkerList().Count());
}
BENCHMARK(PointerMove)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// What the user waits for: the handler, then the window painted with the arrows where they now are.
void PointerMoveRepaint(benchmark::State& state)
{
    VectorWindow w(state.range(0));
    w.pointerMove();
    w.repaint();
    for (auto _ : state) {
        w.pointerMove();
        w.repaint();
    }
}
BENCHMARK(PointerMoveRepaint)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The repaint alone, after a pointer move that is not timed: the control's share of the above.
void VectorRepaint(benchmark::State& state)
{
    VectorWindow w(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        w.pointerMove();
        state.ResumeTiming();
        w.repaint();
    }
}
BENCHMARK(VectorRepaint)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
