// A plot with a curve and a limit in a Qt window, through the installed library alone; with
// "--check" it paints the plot offscreen, reads it back through the typed proxies, compares the
// library's version with the headers' and exits.
#include <velograph/proxies/velograph_proxy.h>
#include <velograph/version.h>
#include <velograph/view/plot_widget.h>

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    velograph::view::PlotWidget plot;
    velograph::model::Plot& model = *plot.plot();
    std::vector<double> y(1000);
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = std::sin(0.01 * double(i));
    model.curves().add("sine", 0.0, 0.01, velograph::model::SpanSamples(y));
    const std::vector<double> x{0, 10}, upper{0.8, 0.8};
    model.limits().add("upper", velograph::model::SpanSamples(x), velograph::model::SpanSamples(upper), 1, true, true);
    model.rescale();
    plot.resize(640, 400);
    if (argc < 2 || std::strcmp(argv[1], "--check") != 0) {
        plot.show();
        return app.exec();
    }

    // The typed proxies speak to the same plot through its object model.
    const velograph::proxies::Velograph proxy{plot.root()};
    const bool within = proxy.CurveList().Item(velograph::proxies::I2{0}).WithinLimits();
    const QImage image = plot.renderImage();
    int yellow = 0;
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px)
            if (const QColor c = image.pixelColor(px, py); c.red() > 200 && c.green() > 200 && c.blue() < 80)
                ++yellow;
    const bool sameVersion = std::strcmp(velograph::version(), VELOGRAPH_VERSION_STR) == 0;
    std::printf("curves %d, within limits %d, curve pixels %d, library %s, headers %s\n", proxy.CurveList().Count(),
        within ? 1 : 0, yellow, velograph::version(), VELOGRAPH_VERSION_STR);
    return proxy.CurveList().Count() == 1 && !within && yellow > 200 && sameVersion ? 0 : 1;
}
