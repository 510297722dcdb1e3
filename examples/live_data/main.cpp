// Live data: a noisy pulse measured anew 20 times a second and judged against a tolerance band,
// the verdict in the title. The plot's own tick drives the measurements, so nothing waits on a
// timer of the program's; each new measurement replaces the curve's points in place.
#include <velograph/view/plot_widget.h>

#include <QApplication>

#include <cmath>
#include <random>
#include <vector>

using namespace velograph::view;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PlotWidget plot;
    plot.resize(720, 400);

    constexpr std::size_t Samples = 500;
    std::vector<double> pulse(Samples);
    std::mt19937 random(1);
    std::normal_distribution<double> noise(0.0, 0.06);
    auto measure = [&] {
        for (std::size_t i = 0; i < Samples; ++i) {
            const double t = double(i) / Samples;
            pulse[i] = std::exp(-std::pow((t - 0.5) / 0.15, 2)) + noise(random);
        }
    };
    measure();
    CurveHandle* curve = plot.addCurve("pulse", 0, 1, pulse);
    curve->setColor(Qt::white);
    curve->setLevel(1);  // over the band, which is made after it
    plot.addLimit("upper", {0, 150, 200, 300, 350, 499}, {0.3, 0.3, 1.15, 1.15, 0.3, 0.3}, LimitKind::Upper);
    plot.addLimit("lower", {0, 200, 230, 270, 300, 499}, {-0.2, -0.2, 0.8, 0.8, -0.2, -0.2}, LimitKind::Lower);
    plot.setBandFilled(true);
    plot.setXTitle("Sample");
    plot.setYTitle("Level");
    plot.setRange(Axis::X, 0, Samples - 1);
    plot.setRange(Axis::Y, -0.4, 1.4);

    int passed = 0, measured = 0;
    QObject::connect(&plot, &PlotWidget::tick, [&] {
        measure();
        curve->setData(0, 1, pulse);
        passed += curve->withinLimits() ? 1 : 0;
        ++measured;
        plot.setTitle(QString("%1, %2 of %3 passed")
                          .arg(curve->withinLimits() ? "Pass" : "FAIL")
                          .arg(passed)
                          .arg(measured));
    });
    plot.setTickInterval(50);
    plot.setTicking(true);

    plot.show();
    return app.exec();
}
