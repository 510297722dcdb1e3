// The control's Designer plugin as Designer uses it: loaded from its file, asked for its widget,
// and the widget made through it. The test does not link the control, so it sees the widget only
// as Designer does, through Qt's meta-objects and the accessible description.
#include <QAccessible>
#include <QImage>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
QDesignerCustomWidgetInterface* loadPlugin(QPluginLoader& loader)
{
    // The one built here, unless the test is given an installed one.
    const char* installed = std::getenv("VELO_DESIGNER_PLUGIN");
    loader.setFileName(installed ? QString::fromLocal8Bit(installed) : QStringLiteral(VELO_DESIGNER_PLUGIN));
    QObject* instance = loader.instance();
    EXPECT_NE(instance, nullptr) << loader.errorString().toStdString();
    return qobject_cast<QDesignerCustomWidgetInterface*>(instance);
}
} // namespace

TEST(DesignerPlugin, OffersThePlotForForms)
{
    QPluginLoader loader;
    QDesignerCustomWidgetInterface* plugin = loadPlugin(loader);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), QStringLiteral("velograph::view::PlotWidget"));
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("velograph/view/plot_widget.h"));
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_FALSE(plugin->icon().isNull());
    // The form's entry names the same class, so that uic writes code that makes it.
    EXPECT_TRUE(plugin->domXml().contains(QStringLiteral("class=\"velograph::view::PlotWidget\"")))
        << plugin->domXml().toStdString();
    plugin->initialize(nullptr);
    EXPECT_TRUE(plugin->isInitialized());
}

TEST(DesignerPlugin, DroppedPlotShowsASampleCurveWithLimits)
{
    QPluginLoader loader;
    QDesignerCustomWidgetInterface* plugin = loadPlugin(loader);
    ASSERT_NE(plugin, nullptr);
    QWidget form;
    QWidget* widget = plugin->createWidget(&form);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parent(), &form);
    EXPECT_STREQ(widget->metaObject()->className(), "velograph::view::PlotWidget");

    // What a person dropping it into a form sees: a titled plot with a curve and its limits.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_TRUE(accessible->text(QAccessible::Name).contains(QStringLiteral("Velograph")))
        << accessible->text(QAccessible::Name).toStdString();
    const QString description = accessible->text(QAccessible::Description);
    for (const char* part : {"Signal", "Upper", "Lower"})
        EXPECT_TRUE(description.contains(QLatin1String(part))) << part << " in " << description.toStdString();

    widget->resize(400, 300);
    const QImage image = widget->grab().toImage();
    int curve = 0;  // the sample curve in the default curve colour, yellow
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.red() > 200 && c.green() > 200 && c.blue() < 80)
                ++curve;
    EXPECT_GT(curve, 150);
    if (const char* dir = std::getenv("VELO_DUMP"))
        image.save(QStringLiteral("%1/designer_plot.png").arg(QString::fromLocal8Bit(dir)));
    delete widget;
}
