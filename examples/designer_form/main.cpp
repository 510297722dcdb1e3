// A window designed in Qt Designer and loaded while the program runs: the form sets the plot's
// title, units, grid and colours; the program adds the data and shows where the pointer is.
//
// The loader makes the plot itself, so that the program holds a PlotWidget it can call; the
// same form also loads through the Designer plugin, as a plot reached by its properties only.
#include <velograph/view/plot_widget.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QUiLoader>

#include <cmath>
#include <memory>
#include <vector>

using namespace velograph::view;

namespace {
class FormLoader final : public QUiLoader {
public:
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        if (className != QLatin1String(PlotWidget::staticMetaObject.className()))
            return QUiLoader::createWidget(className, parent, name);
        auto* plot = new PlotWidget(parent);
        plot->setObjectName(name);
        return plot;
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFile file(QStringLiteral(":/plot_window.ui"));
    FormLoader loader;
    std::unique_ptr<QWidget> window(file.open(QIODevice::ReadOnly) ? loader.load(&file) : nullptr);
    auto* plot = window ? window->findChild<PlotWidget*>(QStringLiteral("plot")) : nullptr;
    auto* position = window ? window->findChild<QLabel*>(QStringLiteral("position")) : nullptr;
    if (!plot || !position) {
        QMessageBox::critical(nullptr, QStringLiteral("Designer form"),
            QStringLiteral("The form could not be loaded: %1").arg(loader.errorString()));
        return 1;
    }

    // The form's plot starts empty; its settings came from the form.
    std::vector<double> x(400), y(400);
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = double(i) / 40;
        y[i] = 20 + 5 * std::sin(x[i]) + std::sin(7 * x[i]);
    }
    plot->addCurve("temperature", x, y);
    plot->addLimit("alarm", {0, 10}, {26, 26}, LimitKind::Upper)->setFilled(true);
    plot->rescale();

    QObject::connect(plot, &PlotWidget::pointerMoved, position, [position, plot](QPointF, QPointF at) {
        position->setText(QStringLiteral("%1 %2, %3 %4").arg(at.x(), 0, 'f', 2).arg(plot->xUnit())
                              .arg(at.y(), 0, 'f', 2).arg(plot->yUnit()));
    });

    window->show();
    return app.exec();
}
