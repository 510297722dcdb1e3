// The control's Designer plugin as Designer and QUiLoader use it: loaded from its file, asked for
// its widget, and the widget made through it. The test does not link the control, so it sees the
// widget only as Designer does, through Qt's meta-objects and the accessible description.
#include <QAccessible>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QUiLoader>
#include <QWidget>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {
// The one built here, unless the test is given an installed one.
QString pluginFile()
{
    const char* installed = std::getenv("VELO_DESIGNER_PLUGIN");
    return installed ? QString::fromLocal8Bit(installed) : QStringLiteral(VELO_DESIGNER_PLUGIN);
}

QDesignerCustomWidgetInterface* loadPlugin(QPluginLoader& loader)
{
    loader.setFileName(pluginFile());
    QObject* instance = loader.instance();
    EXPECT_NE(instance, nullptr) << loader.errorString().toStdString();
    return qobject_cast<QDesignerCustomWidgetInterface*>(instance);
}

int yellowPixels(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.red() > 200 && c.green() > 200 && c.blue() < 80)
                ++n;
    return n;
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
    QDesignerFormEditorInterface formEditor;  // what Designer hands its plugins
    plugin->initialize(&formEditor);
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
    EXPECT_GT(yellowPixels(*widget), 150);  // the sample curve in the default curve colour
    if (const char* dir = std::getenv("VELO_DUMP"))
        widget->grab().save(QStringLiteral("%1/designer_plot.png").arg(QString::fromLocal8Bit(dir)));
    delete widget;
}

TEST(DesignerPlugin, TheSettingsArePropertiesDesignerEdits)
{
    QPluginLoader loader;
    QDesignerCustomWidgetInterface* plugin = loadPlugin(loader);
    ASSERT_NE(plugin, nullptr);
    std::unique_ptr<QWidget> widget(plugin->createWidget(nullptr));
    const QMetaObject* meta = widget->metaObject();
    QStringList own;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (p.isDesignable() && p.isWritable() && p.hasNotifySignal())
            own << QString::fromLatin1(p.name());
    }
    EXPECT_GE(own.size(), 8) << own.join(' ').toStdString();
    for (const char* name : {"title", "xTitle", "xUnit", "xMinimum", "yMaximum", "xGrid", "bitmapMode", "bandFilled",
             "antialiased", "plotAreaColor", "gridColor", "measureColor"})
        EXPECT_TRUE(own.contains(QLatin1String(name))) << name;
    EXPECT_TRUE(meta->property(meta->indexOfProperty("xGrid")).isEnumType());
}

// A form loaded while the program runs starts with an empty plot and what the form sets, however
// Designer may have drawn it; QUiLoader makes the plot through the same plugin Designer uses.
TEST(DesignerPlugin, AFormLoadedAtRunTimeHoldsAnEmptyPlotWithTheFormsSettings)
{
    {
        QDesignerFormEditorInterface formEditor;  // Designer was here once, and has gone
        QPluginLoader loader;
        QDesignerCustomWidgetInterface* plugin = loadPlugin(loader);
        ASSERT_NE(plugin, nullptr);
        plugin->initialize(&formEditor);
    }
    QUiLoader uiLoader;
    uiLoader.clearPluginPaths();
    uiLoader.addPluginPath(QFileInfo(pluginFile()).absolutePath());
    ASSERT_TRUE(uiLoader.availableWidgets().contains(QStringLiteral("velograph::view::PlotWidget")))
        << uiLoader.availableWidgets().join(' ').toStdString();
    QFile file(QStringLiteral(VELO_PLOT_FORM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> form(uiLoader.load(&file));
    ASSERT_NE(form, nullptr) << uiLoader.errorString().toStdString();
    auto* plot = form->findChild<QWidget*>(QStringLiteral("plot"));
    ASSERT_NE(plot, nullptr);
    EXPECT_STREQ(plot->metaObject()->className(), "velograph::view::PlotWidget");

    EXPECT_EQ(plot->property("title").toString(), QStringLiteral("From the form"));
    EXPECT_EQ(plot->property("xUnit").toString(), QStringLiteral("s"));
    EXPECT_EQ(plot->property("xMaximum").toDouble(), 20.0);
    EXPECT_EQ(plot->property("xGrid").toInt(), 2);  // MajorAndMinor
    EXPECT_TRUE(plot->property("bandFilled").toBool());
    EXPECT_EQ(plot->property("plotAreaColor").value<QColor>(), QColor(0, 0, 64));
    EXPECT_EQ(plot->property("yTitle").toString(), QString());  // nothing of the sample

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(plot);
    ASSERT_NE(accessible, nullptr);
    const QString description = accessible->text(QAccessible::Description);
    for (const char* part : {"Signal", "Upper", "Lower"})
        EXPECT_FALSE(description.contains(QLatin1String(part))) << part << " in " << description.toStdString();
    plot->resize(400, 300);
    EXPECT_EQ(yellowPixels(*plot), 0);
}
