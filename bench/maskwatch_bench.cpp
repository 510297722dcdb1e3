// Maskwatch's hot path on the real control: one measurement cycle as a tick delivers it, the
// whole tick with the repaint of the window at its designed size, and the memory the program
// keeps as cycles go by. Offscreen, so what is measured is the program and the control, not a
// display server.

#include "maskwatch/form1.h"
#include "shell/plot_binding.h"

#include "allocation_report.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <vector>

namespace {

// Maskwatch's window as the program opens it, with its plot control's event sink at hand.
struct MaskwatchWindow {
    forms::Session session{"Maskwatch", shell::plotHosts(), {forms::Mode::Headless, forms::Rounding::Pixels}};
    Form1* form = session.open<Form1>();
    velograph::EventSink& sink = *shell::PlotBinding::of(form->Velograph1.widget()).eventSink();

    MaskwatchWindow() { QApplication::processEvents(); }  // the window is exposed: repaints paint

    // The control's Tick, through the window's gate, into the program's handler.
    void tick() { sink.raise(velograph::event::Tick, {}); }
    void repaint() { form->window()->repaint(); }
};

double residentMegabytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

// One cycle: 500 samples of 5,000 cosines, SetData, the verdict and the label. The label's text
// and colour are Qt's work; their allocations are measured apart, by replaying the same label
// updates alone, and left out of the count.
void MaskwatchCycle(benchmark::State& state)
{
    MaskwatchWindow w;
    w.tick();  // the first tick after Load: every later one only updates the curve
    const bool initialPass = w.form->Label1.BackColor() == 65280u;
    std::vector<bool> passed;
    passed.reserve(static_cast<std::size_t>(state.max_iterations));

    const long before = bench::allocationCount();
    for (auto _ : state) {
        w.tick();
        passed.push_back(w.form->Label1.BackColor() == 65280u);
    }
    const long total = bench::allocationCount() - before;

    auto showVerdict = [&](bool pass) {
        w.form->Label1.Caption(pass ? "Pass" : "FAIL");
        w.form->Label1.BackColor(pass ? 65280u : 255u);
    };
    showVerdict(initialPass);
    const long labelBefore = bench::allocationCount();
    for (bool pass : passed)
        showVerdict(pass);
    const long label = bench::allocationCount() - labelBefore;

    const auto perCycle = [&](long count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["allocs/cycle"] = perCycle(total - label);
    state.counters["label_allocs/cycle"] = perCycle(label);
}
BENCHMARK(MaskwatchCycle)->Unit(benchmark::kMicrosecond);

// The cycle's 5,000 cosines alone, as the program computes them: what the cycle stands against.
// The cycle's time follows this one's from run to run (a shared machine's load moves both), so
// compare the two from the same run, interleaved:
//   taskset -c 3 maskwatch_bench --benchmark_filter=MaskwatchC --benchmark_repetitions=10
//   --benchmark_enable_random_interleaving=true
void MaskwatchCosines(benchmark::State& state)
{
    std::vector<double> samples(500);
    for (auto _ : state) {
        for (int i = 0; i <= 499; ++i) {
            double sample = 0;
            double s = -1;
            for (int k = 1; k <= 20; k += 2) {
                sample = sample + ((s * 50) / k) * std::cos(i * 6.283 * k / 500);
                s = -s;
            }
            samples[std::size_t(i)] = sample;
        }
        benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(MaskwatchCosines)->Unit(benchmark::kMicrosecond);

// One tick end to end: the cycle, then the window painted at its designed size.
void MaskwatchTick(benchmark::State& state)
{
    MaskwatchWindow w;
    w.tick();
    w.repaint();
    for (auto _ : state) {
        w.tick();
        w.repaint();
    }
}
BENCHMARK(MaskwatchTick)->Unit(benchmark::kMicrosecond);

// Resident memory after 1,000 and after 100,000 ticks with repaints, driven as fast as they run.
void MaskwatchMemory(benchmark::State& state)
{
    MaskwatchWindow w;
    for (auto _ : state) {
        for (int i = 1; i <= 100'000; ++i) {
            w.tick();
            w.repaint();
            if (i == 1'000)
                state.counters["rss_MB_1000"] = residentMegabytes();
        }
        state.counters["rss_MB_100000"] = residentMegabytes();
    }
}
BENCHMARK(MaskwatchMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
