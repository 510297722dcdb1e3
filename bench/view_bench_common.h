#pragma once
// What the view's benchmarks share: the signal, the image, and counting differing pixels.

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <vector>

namespace velobench {

inline constexpr int Width = 1000;
inline constexpr int Height = 600;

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

// Percent of pixels where some channel differs by more than `tolerance` (0: any difference).
inline double differingPercent(const QImage& a, const QImage& b, int tolerance = 0)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size())
        return 100.0;
    std::size_t differ = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            differ += std::abs(qRed(p[col]) - qRed(q[col])) > tolerance
                || std::abs(qGreen(p[col]) - qGreen(q[col])) > tolerance
                || std::abs(qBlue(p[col]) - qBlue(q[col])) > tolerance;
    }
    return 100.0 * double(differ) / (double(x.width()) * x.height());
}

} // namespace velobench
