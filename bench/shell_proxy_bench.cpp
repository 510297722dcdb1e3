// What a program's statement costs through the typed proxies on the real control, and whether
// it allocates: the pointer-tracking lookup and the per-tick data update.

#include "shell/velograph_proxy.h"
#include "velograph/dispatch/control.h"
#include "velograph/model/plot.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long> allocations{0};
} // namespace

// Every heap allocation of the process goes through here, so a benchmark can count its own.
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using shell::I2;
using shell::I4;

shell::Velograph newControl()
{
    return shell::Velograph{velograph::dispatch::makeControlObject(std::make_shared<velograph::model::Plot>())};
}

void reportAllocations(benchmark::State& state, long before)
{
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(allocations.load(std::memory_order_relaxed) - before), benchmark::Counter::kAvgIterations);
}

void PixelToValue_Proxy(benchmark::State& state)
{
    shell::Velograph Velograph1 = newControl();
    Velograph1.Axes().XAxis().Minimum(I2{0});
    Velograph1.Axes().XAxis().Maximum(14.3);
    I4 x{200};
    const long before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Velograph1.Axes().XAxis().PixelToValue(x));
    }
    reportAllocations(state, before);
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
    const long before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        Velograph1.CurveList().Item(I2{0}).Data().SetData(0.0, 0.002, Samples, I4{-1});
    }
    reportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SetData_Proxy)->Arg(500);

} // namespace

BENCHMARK_MAIN();
