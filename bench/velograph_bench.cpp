// The control's hot paths through the object model, as the programs call them: new data for a
// curve, the verdict, and the pixel/value map under the pointer, with the heap allocations each
// makes per iteration.

#include "allocation_counter.h"

#include "velograph/dispatch/control.h"
#include "velograph/model/plot.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace velograph;

template <std::size_t N>
Variant invoke(const ObjectRef& object, int member, Kind kind, std::array<Variant, N> args)
{
    return object->invoke(member, kind, args);
}

Variant invoke(const ObjectRef& object, int member, Kind kind)
{
    return object->invoke(member, kind, {});
}

// A plot with the two six-point limits of a tolerance mask and one curve of n points inside it.
struct Fixture {
    explicit Fixture(std::size_t n)
        : plot(std::make_shared<model::Plot>())
        , control(dispatch::makeControlObject(plot))
        , samples(n)
    {
        plot->setPlotArea({40, 10, 600, 400});
        const std::vector<double> ux = {0.02, 0.2, 0.25, 0.5, 0.6, 0.98};
        const std::vector<double> uy = {20, 20, 25, 25, 20, 20};
        const std::vector<double> lx = {0.02, 0.25, 0.3, 0.45, 0.6, 0.98};
        const std::vector<double> ly = {-20, -25, -25, -20, -20, -20};
        const ObjectRef limits = invoke(control, 9, Kind::Get).object();
        invoke(limits, 6, Kind::Call, std::array<Variant, 7>{"upper", std::span<const double>(ux),
            std::span<const double>(uy), std::int32_t{-1}, std::int32_t{1}, true, true});
        invoke(limits, 6, Kind::Call, std::array<Variant, 7>{"lower", std::span<const double>(lx),
            std::span<const double>(ly), std::int32_t{-1}, std::int32_t{2}, true, true});
        for (std::size_t i = 0; i < n; ++i)
            samples[i] = 5 * std::sin(static_cast<double>(i) * 0.01);
        curve = invoke(invoke(control, 8, Kind::Get).object(), 10, Kind::Call,
            std::array<Variant, 5>{"Curve1", 0.0, 1.0 / static_cast<double>(n), std::span<const double>(samples),
                std::int32_t{-1}}).object();
        data = invoke(curve, 1, Kind::Get).object();
    }

    std::shared_ptr<model::Plot> plot;
    ObjectRef control;
    std::vector<double> samples;
    ObjectRef curve;
    ObjectRef data;
};

// SetData from an array of variants, as a program holds its samples.
void SetDataVariants(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    Fixture f(n);
    std::vector<Variant> samples(n);
    for (std::size_t i = 0; i < n; ++i)
        samples[i] = f.samples[i];
    const double dx = 1.0 / static_cast<double>(n);
    const long before = bench::allocationCount();
    for (auto _ : state)
        invoke(f.data, 31, Kind::Call, std::array<Variant, 4>{0.0, dx, std::span<const Variant>(samples), std::int32_t{-1}});
    bench::reportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// SetData from an array of doubles.
void SetData(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    Fixture f(n);
    const double dx = 1.0 / static_cast<double>(n);
    const long before = bench::allocationCount();
    for (auto _ : state)
        invoke(f.data, 31, Kind::Call, std::array<Variant, 4>{0.0, dx, std::span<const double>(f.samples), std::int32_t{-1}});
    bench::reportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void WithinLimits(benchmark::State& state)
{
    Fixture f(static_cast<std::size_t>(state.range(0)));
    const long before = bench::allocationCount();
    for (auto _ : state) {
        const bool within = invoke(f.curve, 2, Kind::Get).boolean();
        if (!within)
            state.SkipWithError("the curve should be within its limits");
        benchmark::DoNotOptimize(within);
    }
    bench::reportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PixelToValue(benchmark::State& state)
{
    Fixture f(16);
    const ObjectRef axis = invoke(invoke(f.control, 5, Kind::Get).object(), 2, Kind::Get).object();
    Variant pixel = std::int32_t{123};
    const long before = bench::allocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(invoke(axis, 14, Kind::Get, std::array<Variant, 1>{Variant::ref(pixel)}).r8());
    bench::reportAllocations(state, before);
}

BENCHMARK(SetDataVariants)->Name("SetData")->Arg(500)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetData)->Name("SetData/doubles")->Arg(500)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(WithinLimits)->Arg(500)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PixelToValue);

} // namespace

BENCHMARK_MAIN();
