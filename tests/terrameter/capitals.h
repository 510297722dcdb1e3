#pragma once
// Capitals of Europe where Terrameter's map shows them: the map's projection (Lambert azimuthal
// equal-area on the WGS 84 ellipsoid, centred at 52° N, 10° E) and the place of its centre in
// the plot, 2602.386 km from the map's left edge and 2107.026 km above its lower edge, where the
// program puts the map's corner at 0, 0 km. And their great-circle distances, on the sphere of
// the Earth's mean radius, to hold the readout against.

#include <cmath>
#include <numbers>
#include <string_view>

namespace terrameter_test {

struct Capital {
    std::string_view name;
    double longitude;  // degrees east
    double latitude;   // degrees north
};

inline constexpr Capital Paris{"Paris", 2.3522, 48.8566};
inline constexpr Capital Berlin{"Berlin", 13.4050, 52.5200};
inline constexpr Capital London{"London", -0.1276, 51.5072};
inline constexpr Capital Rome{"Rome", 12.4964, 41.9028};
inline constexpr Capital Madrid{"Madrid", -3.7038, 40.4168};
inline constexpr Capital Warsaw{"Warsaw", 21.0122, 52.2297};
inline constexpr Capital Reykjavik{"Reykjavik", -21.8174, 64.1265};
inline constexpr Capital Lisbon{"Lisbon", -9.1393, 38.7223};
inline constexpr Capital Athens{"Athens", 23.7275, 37.9838};
inline constexpr Capital Moscow{"Moscow", 37.6173, 55.7558};
inline constexpr Capital Oslo{"Oslo", 10.7522, 59.9139};
inline constexpr Capital Vienna{"Vienna", 16.3738, 48.2082};

struct Kilometres {
    double x;
    double y;
};

inline double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Where the capital lies in the plot, in km.
inline Kilometres plotPosition(const Capital& c)
{
    constexpr double a = 6378.137;  // km
    constexpr double f = 1 / 298.257223563;
    const double e2 = f * (2 - f);
    const double e = std::sqrt(e2);
    // q of the authalic latitude, and the equal-area sphere it defines.
    auto q = [&](double phi) {
        const double s = std::sin(phi);
        return (1 - e2) * (s / (1 - e2 * s * s) - std::log((1 - e * s) / (1 + e * s)) / (2 * e));
    };
    const double qp = q(std::numbers::pi / 2);
    const double phi1 = radians(52);
    const double beta1 = std::asin(q(phi1) / qp);
    const double rq = a * std::sqrt(qp / 2);
    const double m1 = std::cos(phi1) / std::sqrt(1 - e2 * std::sin(phi1) * std::sin(phi1));
    const double d = a * m1 / (rq * std::cos(beta1));

    const double beta = std::asin(q(radians(c.latitude)) / qp);
    const double lambda = radians(c.longitude - 10);
    const double b = rq * std::sqrt(2 / (1 + std::sin(beta1) * std::sin(beta) + std::cos(beta1) * std::cos(beta) * std::cos(lambda)));
    const double x = b * d * std::cos(beta) * std::sin(lambda);
    const double y = (b / d) * (std::cos(beta1) * std::sin(beta) - std::sin(beta1) * std::cos(beta) * std::cos(lambda));
    return {x + 2602.3861020, y + 2107.0257448};
}

// Great-circle distance in km.
inline double greatCircle(const Capital& from, const Capital& to)
{
    constexpr double meanRadius = 6371.0088;  // km
    const double p1 = radians(from.latitude);
    const double p2 = radians(to.latitude);
    const double h = std::pow(std::sin((p2 - p1) / 2), 2)
        + std::cos(p1) * std::cos(p2) * std::pow(std::sin(radians(to.longitude - from.longitude) / 2), 2);
    return 2 * meanRadius * std::asin(std::sqrt(h));
}

} // namespace terrameter_test
