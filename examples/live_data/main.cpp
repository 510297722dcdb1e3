// Live data: a worker thread measures a signal at 2,000 samples a second and pushes them to a
// SampleQueue; the plot's own tick takes them into a curve that keeps the last ten seconds,
// and the X range follows the newest sample until the user zooms or pans (Home follows again).
// The worker never waits on the plot, and the plot only waits for the copy of the new samples.
#include <velograph/view/plot_widget.h>

#include <QApplication>

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

using namespace velograph::view;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PlotWidget plot;
    plot.resize(720, 400);

    constexpr double Rate = 2000;  // samples a second
    CurveHandle* curve = plot.addCurve("signal", 0, 1 / Rate, Values{});
    curve->setColor(Qt::white);
    curve->setCapacity(qint64(10 * Rate));
    plot.setXTitle("Time");
    plot.setXUnit("s");
    plot.setYTitle("Level");
    plot.setRange(Axis::X, 0, 2);
    plot.setRange(Axis::Y, -1.5, 1.5);
    plot.setFollowsNewest(true);

    SampleQueue queue;
    std::atomic<bool> running{true};
    std::thread worker([&] {
        std::mt19937 random(1);
        std::normal_distribution<double> noise(0.0, 0.05);
        std::vector<double> samples(20);  // 10 ms of them
        for (std::size_t n = 0; running.load(); n += samples.size()) {
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = std::sin(double(n + i) / Rate * 6.283) + noise(random);
            queue.push(samples);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });

    QObject::connect(&plot, &PlotWidget::tick, [&] {
        curve->append(queue);
        plot.setTitle(QString("%1 samples shown").arg(curve->pointCount()));
    });
    plot.setTickInterval(50);
    plot.setTicking(true);

    plot.show();
    const int status = app.exec();
    running.store(false);
    worker.join();
    return status;
}
