// What a program's statement costs through the typed proxies on the real control, and whether
// it allocates: the pointer-tracking lookup and the per-tick data update.

#include "shell/proxies.h"
#include "velograph/dispatch/control.h"
#include "velograph/model/plot.h"

#include "allocation_report.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using shell::I2;
using shell::I4;

shell::Velograph newControl()
{
    return shell::Velograph{velograph::dispatch::makeControlObject(std::make_shared<velograph::model::Plot>())};
}

void PixelToValue_Proxy(benchmark::State& state)
{
    shell::Velograph Velograph1 = newControl();
    Velograph1.Axes().XAxis().Minimum(I2{0});
    Velograph1.Axes().XAxis().Maximum(14.3);
    I4 x{200};
    const long before = bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Velograph1.Axes().XAxis().PixelToValue(x));
    }
    bench::reportAllocations(state, before);
}
BENCHMARK(PixelToValue_Proxy);

void SetData_Proxy(benchmark::State& state)
{
    shell::Velograph Velograph1 = newControl();
    std::vector<velograph::Variant> Samples(static_cast<std::size_t>(state.range(0)), velograph::Variant(0.0));
    for (std::size_t i = 0; i < Samples.size(); ++i) {
        Samples[i] = velograph::Variant(static_cast<double>(i % 17));
    }
    Velograph1.CurveList().Add("Curve1", 0.0, 0.002, Samples, I4{-1});
    const long before = bench::allocationCount();
    for (auto _ : state) {
        Velograph1.CurveList().Item(I2{0}).Data().SetData(0.0, 0.002, Samples, I4{-1});
    }
    bench::reportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SetData_Proxy)->Arg(500);

} // namespace

BENCHMARK_MAIN();
