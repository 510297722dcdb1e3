#pragma once
// What the view's benchmarks share, ours and the peers' alike: the signal, the image size, the
// sizes and cases of the side-by-side, and how a reduced picture differs from every point drawn.

#include <QImage>

#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace velobench {

inline constexpr int Width = 1000;
inline constexpr int Height = 600;
// The zoomed-in case: this many points of ZoomedOf in view, from the middle.
inline constexpr std::size_t ZoomedPoints = 1000;
inline constexpr std::size_t ZoomedOf = 10'000'000;

// Explicit x 0, 1, … n - 1: the points of a uniform curve, kept as keys.
inline std::vector<double> indices(std::size_t n)
{
    std::vector<double> xs(n);
    std::iota(xs.begin(), xs.end(), 0.0);
    return xs;
}

// A noisy sine over n points in [-1, 1], one period per 200,000 points at least 2 periods.
inline std::vector<double> noisySine(std::size_t n, unsigned seed = 1)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, 0.12);
    std::vector<double> v(n);
    const double w = 2.0 * M_PI * 3.0 / double(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = 0.7 * std::sin(double(i) * w) + noise(rng);
    return v;
}

// The same signal with every tenth point, at random, a gap (NaN).
inline std::vector<double> noisySineWithGaps(std::size_t n)
{
    std::vector<double> v = noisySine(n);
    std::mt19937 rng(7);
    std::bernoulli_distribution gap(0.1);
    for (double& y : v)
        if (gap(rng))
            y = std::nan("");
    return v;
}

// The sizes of the side-by-side, for every case that draws the whole curve.
inline void sizes(benchmark::internal::Benchmark* b)
{
    for (long n : {1'000L, 10'000L, 100'000L, 1'000'000L, 10'000'000L, 30'000'000L})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

// The x range of the zoomed-in case, in point indices.
inline std::array<double, 2> zoomedRange()
{
    const double first = double(ZoomedOf / 2);
    return {first, first + double(ZoomedPoints - 1)};
}

// How far `reduced` is from `every`: the percent of pixels where some channel differs by more
// than 0, 16, 32, 64 and 128, and the mean absolute difference over all channels and pixels
// (0..255). A single threshold hides how much a picture differs; the histogram shows it.
inline benchmark::UserCounters difference(const QImage& reduced, const QImage& every)
{
    static constexpr std::array<int, 5> Thresholds{0, 16, 32, 64, 128};
    const QImage a = reduced.convertToFormat(QImage::Format_ARGB32);
    const QImage b = every.convertToFormat(QImage::Format_ARGB32);
    benchmark::UserCounters counters;
    if (a.size() != b.size()) {
        counters["size_differs"] = 1;
        return counters;
    }
    std::array<std::size_t, Thresholds.size()> over{};
    double sum = 0;
    for (int row = 0; row < a.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(row));
        for (int col = 0; col < a.width(); ++col) {
            const int dr = std::abs(qRed(p[col]) - qRed(q[col]));
            const int dg = std::abs(qGreen(p[col]) - qGreen(q[col]));
            const int db = std::abs(qBlue(p[col]) - qBlue(q[col]));
            sum += dr + dg + db;
            const int worst = std::max(dr, std::max(dg, db));
            for (std::size_t k = 0; k < Thresholds.size(); ++k)
                over[k] += worst > Thresholds[k];
        }
    }
    const double pixels = double(a.width()) * a.height();
    for (std::size_t k = 0; k < Thresholds.size(); ++k)
        counters["diff>" + std::to_string(Thresholds[k])] = 100.0 * double(over[k]) / pixels;
    counters["mean_abs_diff"] = sum / (3.0 * pixels);
    return counters;
}

// The difference of the pictures `both()` returns (reduced, every point), worked out once per
// `key`: each repetition of a benchmark runs it anew, and every point of 30,000,000 takes seconds.
template <class Both>
void reportDifference(benchmark::State& state, const std::string& key, Both both)
{
    static std::map<std::string, benchmark::UserCounters> known;
    auto it = known.find(key);
    if (it == known.end()) {
        const auto [reduced, every] = both();
        it = known.emplace(key, difference(reduced, every)).first;
    }
    for (const auto& [name, value] : it->second)
        state.counters[name] = value;
}

} // namespace velobench
