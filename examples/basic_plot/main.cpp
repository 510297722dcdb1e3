// A basic plot: a damped oscillation and its envelope, judged against a tolerance band, with
// titles and units. Zoom with the wheel, pan with a left drag, reset with a double click.
#include <velograph/view/plot_widget.h>

#include <QApplication>

#include <cmath>
#include <vector>

using namespace velograph::view;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PlotWidget plot;
    plot.resize(720, 480);

    // Uniform x: 1000 points from 0 s, one every 10 ms.
    constexpr double Step = 0.01;
    std::vector<double> signal(1000), envelope(1000);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = double(i) * Step;
        envelope[i] = std::exp(-0.4 * t);
        signal[i] = envelope[i] * std::cos(6 * t);
    }
    CurveHandle* response = plot.addCurve("response", 0, Step, signal);
    response->setColor(Qt::yellow);
    plot.addCurve("envelope", 0, Step, envelope)->setColor(QColor(255, 160, 0));

    // A tolerance band that the response leaves at the start: those points are marked red.
    plot.addLimit("upper", {0, 10}, {0.7, 0.7}, LimitKind::Upper);
    plot.addLimit("lower", {0, 10}, {-0.7, -0.7}, LimitKind::Lower);
    plot.setBandFilled(true);

    plot.setTitle(response->withinLimits() ? "Within tolerance" : "Outside tolerance");
    plot.setXTitle("Time");
    plot.setXUnit("s");
    plot.setYTitle("Displacement");
    plot.setYUnit("mm");
    plot.setXGrid(GridLines::MajorAndMinor);
    plot.rescale();

    plot.show();
    return app.exec();
}
