// A pointer move in a grid of arrows: 100 markers, each arrow given a new angle and length
// through the object model, with the control's widget listening as in a window.
//
//   cmake --preset release && cmake --build build/release --target view_bench
//   build/release/bench/view_bench --benchmark_filter=ArrowUpdates
#include "velograph/view/plot_widget.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

using namespace velograph;

namespace {

void ArrowUpdates(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    view::PlotWidget widget;
    widget.resize(560, 400);
    const ObjectRef markers = widget.root()->invoke(11, Kind::Get, {}).object();
    std::vector<ObjectRef> arrows;
    for (std::size_t i = 0; i < n; ++i) {
        std::array<Variant, 4> add{Variant(double(i % 10)), Variant(double(i / 10)), Variant(std::int32_t{0xFF0000}),
            Variant(std::int32_t{5})};
        arrows.push_back(markers->invoke(4, Kind::Call, add).object()->invoke(16, Kind::Get, {}).object());
    }
    double turn = 0;
    for (auto _ : state) {
        turn += 1e-3;  // every setting a new value, as the pointer moves
        for (std::size_t i = 0; i < n; ++i) {
            std::array<Variant, 1> angle{Variant(turn + double(i))};
            std::array<Variant, 1> length{Variant(0.5 + turn)};
            arrows[i]->invoke(5, Kind::Put, angle);
            arrows[i]->invoke(4, Kind::Put, length);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ArrowUpdates)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
