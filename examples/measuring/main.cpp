// Measuring with a distance readout: drag with the right button (or Shift and the left button)
// across the plot; the label below follows the line and keeps the last finished measurement.
#include <velograph/view/plot_widget.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>
#include <vector>

using namespace velograph::view;

namespace {
QString point(QPointF p)
{
    return QStringLiteral("(%1 s, %2 V)").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(720, 520);
    auto* layout = new QVBoxLayout(&window);
    auto* plot = new PlotWidget;
    auto* readout = new QLabel(QStringLiteral("Drag with the right button to measure."));
    auto* last = new QLabel;
    layout->addWidget(plot, 1);  // the plot takes the room the labels leave
    layout->addWidget(readout);
    layout->addWidget(last);

    // Two pulses to measure between.
    std::vector<double> y(2000);
    for (std::size_t i = 0; i < y.size(); ++i) {
        const double t = double(i) * 0.005;
        y[i] = std::exp(-40 * (t - 3) * (t - 3)) + 0.6 * std::exp(-40 * (t - 6.5) * (t - 6.5));
    }
    plot->addCurve("pulses", 0, 0.005, y)->setColor(Qt::cyan);
    plot->setTitle("Two pulses");
    plot->setXTitle("Time");
    plot->setXUnit("s");
    plot->setYTitle("Level");
    plot->setYUnit("V");
    plot->setMeasureColor(Qt::yellow);
    plot->rescale();

    QObject::connect(plot, &PlotWidget::measureChanged, readout, [readout](QPointF from, QPointF to, double) {
        readout->setText(QStringLiteral("From %1 to %2: Δt %3 s, ΔV %4 V")
                             .arg(point(from), point(to))
                             .arg(to.x() - from.x(), 0, 'f', 3)
                             .arg(to.y() - from.y(), 0, 'f', 3));
    });
    QObject::connect(plot, &PlotWidget::measureFinished, last, [last](QPointF from, QPointF to, double distance) {
        last->setText(QStringLiteral("Last measurement: %1 to %2, %3 apart in data units")
                          .arg(point(from), point(to))
                          .arg(distance, 0, 'f', 3));
    });

    window.show();
    return app.exec();
}
