// The widget's Qt face: handles set what the model holds, signals come from real mouse and key
// events with the object model's events off, properties round-trip and notify once per change,
// a plot that was never shown renders fully, and a form compiled by uic sets the plot up.
#include "velograph/view/plot_widget.h"

#include "ui_plot_form.h"

#include "velograph/model/model_error.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

using namespace velograph;
using view::PlotWidget;

namespace {
struct QtFaceFixture {
    PlotWidget widget;

    QtFaceFixture()
    {
        widget.resize(400, 300);
        widget.setRange(view::Axis::X, 0, 100);
        widget.setRange(view::Axis::Y, -50, 50);
    }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&widget, &e);
    }
    QPointF value(QPointF pixel) const
    {
        const model::Plot& p = *widget.plot();
        return {p.pixelToValue(model::AxisId::X, pixel.x()), p.pixelToValue(model::AxisId::Y, pixel.y())};
    }
};

// Every value of a named choice reaches the model as the number the object model uses.
template <class Enum, class Set, class Get>
void expectEveryValueArrives(Set set, Get get)
{
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    ASSERT_GT(meta.keyCount(), 1);
    for (int i = 0; i < meta.keyCount(); ++i) {
        set(Enum(meta.value(i)));
        EXPECT_EQ(get(), meta.value(i)) << meta.key(i);
    }
}

int pixelsNear(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue()) < 60;
        }
    return n;
}
} // namespace

TEST(QtFaceHandles, CurvesTakeEveryKindOfArrayAndKeepTheirOwnCopy)
{
    PlotWidget widget;
    QList<double> list{1, 2, 3};
    std::vector<double> vector{4, 5, 6};
    const std::array<double, 3> array{7, 8, 9};
    view::CurveHandle* fromList = widget.addCurve("list", 10, 0.5, list);
    view::CurveHandle* fromVector = widget.addCurve("vector", vector, list);
    view::CurveHandle* fromSpan = widget.addCurve("span", std::span<const double>(array));
    widget.addCurve("braced", {1, 2});
    std::vector<double> writable{5, 6};
    widget.addCurve("writable span", std::span<double>(writable));
    list[0] = vector[0] = 99;  // the plot has its own copy

    const model::CurveList& curves = widget.plot()->curves();
    ASSERT_EQ(curves.count(), 5u);
    const model::CurveData& a = curves.item(0)->data();
    EXPECT_EQ(a.y(0), 1);
    EXPECT_EQ(a.x(2), 11);
    const model::CurveData& b = curves.item(1)->data();
    EXPECT_FALSE(b.uniformX());
    EXPECT_EQ(b.x(0), 4);
    EXPECT_EQ(b.y(0), 1);
    EXPECT_EQ(curves.item(2)->data().x(2), 2);  // x0 0 and dx 1 unless given
    EXPECT_EQ(curves.item(3)->data().pointCount(), 2u);
    EXPECT_EQ(curves.item(4)->data().y(1), 6);
    EXPECT_EQ(fromList->name(), "list");
    EXPECT_EQ(fromSpan->pointCount(), 3);

    fromVector->setData(5, 2, {1, 2, 3, 4});
    EXPECT_TRUE(b.uniformX());
    EXPECT_EQ(b.x(3), 11);
}

TEST(QtFaceHandles, ColoursAndNamedChoicesReachTheModel)
{
    PlotWidget widget;
    view::CurveHandle* curve = widget.addCurve("signal", {1, 2, 3});
    const model::CurveData& data = widget.plot()->curves().item(0)->data();
    EXPECT_FALSE(data.color().isSet());
    curve->setColor(Qt::yellow);
    EXPECT_EQ(data.color().value(), 0x0000FFFFu);  // 0x00BBGGRR
    curve->setColor(QColor(0x12, 0x34, 0x56, 10));  // alpha is ignored
    EXPECT_EQ(data.color().value(), 0x00563412u);
    EXPECT_EQ(curve->color(), QColor(0x12, 0x34, 0x56));
    expectEveryValueArrives<view::CurveMode>([&](auto m) { curve->setMode(m); }, [&] { return int(data.mode()); });
    curve->setFilled(true);
    curve->setLevel(3);
    EXPECT_TRUE(data.fillOutside());
    EXPECT_EQ(data.level(), 3);

    for (view::LimitKind kind : {view::LimitKind::Upper, view::LimitKind::Lower}) {
        view::LimitHandle* limit = widget.addLimit("limit", {0, 10}, {1, 1}, kind);
        EXPECT_EQ(int(widget.plot()->limits().limits().back()->kind()), int(kind));
        EXPECT_EQ(limit->kind(), kind);
    }
    view::LimitHandle* own = curve->addLimit("own", {0, 2}, {5, 5}, view::LimitKind::Upper);
    own->setFilled(true);
    own->setNameShown(false);
    const model::Limit& ownLimit = *widget.plot()->curves().item(0)->limits().item(0);
    EXPECT_TRUE(ownLimit.data().fillOutside());
    EXPECT_FALSE(ownLimit.showName());
    EXPECT_FALSE(curve->withinLimits());  // the plot's upper limit at 1 judges it too

    const QMetaEnum styles = QMetaEnum::fromType<view::MarkerStyle>();
    for (int i = 0; i < styles.keyCount(); ++i) {
        view::MarkerHandle* m = widget.addMarker(1, 2, Qt::blue, view::MarkerStyle(styles.value(i)));
        EXPECT_EQ(int(widget.plot()->markers().markers().back()->style()), styles.value(i)) << styles.key(i);
        EXPECT_EQ(widget.plot()->markers().markers().back()->color().value(), 0x00FF0000u);
        EXPECT_EQ(m->style(), view::MarkerStyle(styles.value(i)));
    }
    view::MarkerHandle* marker = widget.marker(0);
    const model::Arrow& arrow = widget.plot()->markers().item(0)->arrow();
    expectEveryValueArrives<view::ArrowDirection>(
        [&](auto d) { marker->setArrow(2, 0.5, d); }, [&] { return int(arrow.direction()); });
    EXPECT_EQ(arrow.length(), 2);
    EXPECT_EQ(arrow.angle(), 0.5);

    expectEveryValueArrives<view::GridLines>(
        [&](auto g) { widget.setGrid(view::Axis::Y, g); }, [&] { return widget.plot()->axis(model::AxisId::Y).grid(); });
    // Each text and colour lands at the index the object model gives it.
    const QMetaEnum texts = QMetaEnum::fromType<view::TextRole>();
    for (int i = 0; i < texts.keyCount(); ++i) {
        widget.setText(view::TextRole(texts.value(i)), texts.key(i));
        EXPECT_EQ(widget.plot()->texts().item(std::size_t(texts.value(i))).text(), texts.key(i));
    }
    const QMetaEnum colours = QMetaEnum::fromType<view::ColorRole>();
    for (int i = 0; i < colours.keyCount(); ++i) {
        widget.setColor(view::ColorRole(colours.value(i)), QColor(colours.value(i) + 1, 0, 0));
        EXPECT_EQ(widget.plot()->colors().item(std::size_t(colours.value(i))).value(), std::uint32_t(colours.value(i) + 1))
            << colours.key(i);
    }
}

TEST(QtFaceHandles, OneHandlePerThingValidWhileThePlotLives)
{
    PlotWidget widget;
    view::CurveHandle* first = widget.addCurve("first", {1, 2});
    // A curve added through the object model's side gets its handle on first request.
    const std::vector<double> y{3, 4};
    widget.plot()->curves().add("model", 0, 1, model::SpanSamples(y));
    for (int i = 0; i < 200; ++i)  // enough for the handles' table to grow several times
        widget.addCurve(QString::number(i), {double(i)});
    EXPECT_EQ(widget.curve(0), first);
    EXPECT_EQ(widget.curve(1)->name(), "model");
    EXPECT_EQ(widget.curve(1), widget.curve(1));
    first->setColor(Qt::red);
    EXPECT_EQ(widget.plot()->curves().item(0)->data().color().value(), 0x000000FFu);
    EXPECT_EQ(widget.curveCount(), 202);
    EXPECT_EQ(widget.curve(202), nullptr);
    EXPECT_EQ(widget.curve(-1), nullptr);
    EXPECT_EQ(widget.limit(0), nullptr);
    EXPECT_EQ(widget.marker(0), nullptr);
}

TEST(QtFaceHandles, RefusedDataThrowsTheModelsErrorAndAddsNothing)
{
    PlotWidget widget;
    EXPECT_THROW(widget.addLimit("falling", {2, 1}, {0, 0}, view::LimitKind::Upper), model::ModelError);
    EXPECT_THROW(widget.addCurve("sizes", {1, 2}, {1}), model::ModelError);
    EXPECT_EQ(widget.limitCount(), 0);
    EXPECT_EQ(widget.curveCount(), 0);
}

TEST(QtFaceSignals, PointerAndMeasuringFromRealMouseEventsWithEventsOff)
{
    QtFaceFixture f;
    ASSERT_FALSE(f.widget.eventsEnabled());
    QSignalSpy pointer(&f.widget, &PlotWidget::pointerMoved);
    QSignalSpy changed(&f.widget, &PlotWidget::measureChanged);
    QSignalSpy finished(&f.widget, &PlotWidget::measureFinished);

    const QPointF a(100, 100), b(250, 200);
    f.mouse(QEvent::MouseMove, a, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(pointer.count(), 1);
    EXPECT_EQ(pointer[0][0].toPointF(), a);
    EXPECT_EQ(pointer[0][1].toPointF(), f.value(a));

    f.mouse(QEvent::MouseButtonPress, a, Qt::RightButton, Qt::RightButton);
    f.mouse(QEvent::MouseMove, b, Qt::NoButton, Qt::RightButton);
    f.mouse(QEvent::MouseButtonRelease, b, Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(changed.count(), 1);
    ASSERT_EQ(finished.count(), 1);
    const QPointF from = f.value(a), to = f.value(b);
    for (const QList<QVariant>& s : {changed[0], finished[0]}) {
        EXPECT_EQ(s[0].toPointF(), from);
        EXPECT_EQ(s[1].toPointF(), to);
        EXPECT_DOUBLE_EQ(s[2].toDouble(), std::hypot(to.x() - from.x(), to.y() - from.y()));
    }
    EXPECT_GT(finished[0][2].toDouble(), 0);
}

TEST(QtFaceSignals, TheUsersViewAndBitmapModeWithEventsOff)
{
    QtFaceFixture f;
    QSignalSpy view(&f.widget, &PlotWidget::viewChanged);
    QSignalSpy byUser(&f.widget, &PlotWidget::bitmapModeChangedByUser);
    QSignalSpy mode(&f.widget, &PlotWidget::bitmapModeChanged);
    QSignalSpy range(&f.widget, &PlotWidget::xRangeChanged);

    QWheelEvent wheel(QPointF(200, 150), f.widget.mapToGlobal(QPointF(200, 150)), {}, {0, 120}, Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&f.widget, &wheel);
    ASSERT_EQ(view.count(), 1);
    const model::Range x = f.widget.plot()->viewRange(model::AxisId::X);
    const model::Range y = f.widget.plot()->viewRange(model::AxisId::Y);
    EXPECT_LT(x.span(), 100);
    EXPECT_EQ(view[0], (QList<QVariant>{x.min, x.max, y.min, y.max}));

    f.mouse(QEvent::MouseButtonDblClick, QPointF(200, 150), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(view.count(), 2);
    EXPECT_EQ(view[1], (QList<QVariant>{0.0, 100.0, -50.0, 50.0}));
    EXPECT_EQ(range.count(), 0);  // the user's view leaves the ranges the program set

    QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
    QApplication::sendEvent(&f.widget, &b);
    ASSERT_EQ(byUser.count(), 1);
    EXPECT_TRUE(byUser[0][0].toBool());
    ASSERT_EQ(mode.count(), 1);
    f.widget.setBitmapMode(false);  // the program's change is no user's
    EXPECT_EQ(byUser.count(), 1);
    EXPECT_EQ(mode.count(), 2);
}

TEST(QtFaceSignals, TicksArriveWhileSomethingListensWithEventsOff)
{
    PlotWidget widget;
    widget.setTickInterval(1);
    widget.setTicking(true);
    EXPECT_FALSE(widget.tickerRunning());  // nobody listens
    QSignalSpy ticks(&widget, &PlotWidget::tick);
    EXPECT_TRUE(widget.tickerRunning());
    EXPECT_TRUE(ticks.wait(5000));
    widget.setTicking(false);
    EXPECT_FALSE(widget.tickerRunning());
}

TEST(QtFaceProperties, EachRoundTripsAndNotifiesOncePerRealChange)
{
    struct Case {
        const char* name;
        QVariant value;
    };
    const std::vector<Case> cases{{"title", "Velocity"}, {"xTitle", "Time"}, {"yTitle", "Level"},
        {"y1Title", "Rate"}, {"xUnit", "s"}, {"yUnit", "V"}, {"y1Unit", "Hz"}, {"xMinimum", -3.5},
        {"xMaximum", 7.25}, {"yMinimum", -2.0}, {"yMaximum", 9.0}, {"y1Minimum", 1.0}, {"y1Maximum", 3.0},
        {"xGrid", QVariant::fromValue(view::GridLines::MajorAndMinor)},
        {"yGrid", QVariant::fromValue(view::GridLines::None)},
        {"xScale", QVariant::fromValue(view::AxisScale::DateTime)},
        {"yScale", QVariant::fromValue(view::AxisScale::Logarithmic)},
        {"y1Scale", QVariant::fromValue(view::AxisScale::Logarithmic)}, {"bitmapMode", true}, {"bandFilled", true},
        {"antialiased", false}, {"backgroundColor", QColor(1, 2, 3)}, {"plotAreaColor", QColor(4, 5, 6)},
        {"axesColor", QColor(7, 8, 9)}, {"gridColor", QColor(10, 11, 12)}, {"textColor", QColor(13, 14, 15)},
        {"bandFillColor", QColor(16, 17, 18)}, {"measureColor", QColor(19, 20, 21)},
        {"outsideColor", QColor(22, 23, 24)}, {"followsNewest", true},
        {"legendPosition", QVariant::fromValue(view::LegendPosition::Right)}};
    const QMetaObject& meta = PlotWidget::staticMetaObject;
    EXPECT_EQ(meta.propertyCount() - meta.propertyOffset(), int(cases.size()));  // each one is tried here
    for (const Case& c : cases) {
        PlotWidget widget;
        const QMetaProperty property = meta.property(meta.indexOfProperty(c.name));
        ASSERT_TRUE(property.isValid()) << c.name;
        EXPECT_TRUE(property.isDesignable() && property.isWritable() && property.hasNotifySignal()) << c.name;
        QSignalSpy notified(&widget, property.notifySignal());
        ASSERT_NE(widget.property(c.name), c.value) << c.name << " starts elsewhere";
        ASSERT_TRUE(widget.setProperty(c.name, c.value)) << c.name;
        EXPECT_EQ(widget.property(c.name), c.value) << c.name;
        EXPECT_EQ(notified.count(), 1) << c.name;
        widget.setProperty(c.name, c.value);
        EXPECT_EQ(notified.count(), 1) << c.name << " notified again for the same value";
    }
}

TEST(QtFaceProperties, ChangesThroughTheModelNotifyToo)
{
    PlotWidget widget;
    QSignalSpy title(&widget, &PlotWidget::titleChanged);
    QSignalSpy unit(&widget, &PlotWidget::xUnitChanged);
    QSignalSpy range(&widget, &PlotWidget::yRangeChanged);
    QSignalSpy colours(&widget, &PlotWidget::colorsChanged);
    widget.plot()->texts().item(0).setText("From the model");
    widget.plot()->axis(model::AxisId::Y).setRange({2, 4});
    widget.plot()->colors().item(3).set(0x00112233);
    widget.addCurve("c", {1, 2})->setColor(Qt::red);  // a curve's colour is no property of the plot
    ASSERT_EQ(title.count(), 1);
    EXPECT_EQ(title[0][0].toString(), "From the model");
    EXPECT_EQ(unit.count(), 0);
    ASSERT_EQ(range.count(), 1);
    EXPECT_EQ(range[0], (QList<QVariant>{2.0, 4.0}));
    EXPECT_EQ(colours.count(), 1);
    EXPECT_EQ(widget.gridColor(), QColor(0x33, 0x22, 0x11));
}

TEST(QtFaceProperties, EnumPropertiesAreEnumsToDesigner)
{
    const QMetaObject& meta = PlotWidget::staticMetaObject;
    for (const char* name : {"xGrid", "yGrid"}) {
        const QMetaProperty p = meta.property(meta.indexOfProperty(name));
        EXPECT_TRUE(p.isEnumType()) << name;
        EXPECT_STREQ(p.enumerator().name(), "GridLines");
        EXPECT_EQ(p.enumerator().keyCount(), 3);
    }
}

// render() and grab() of a plot that was never shown draw it at its size, as Qt's own widgets do.
TEST(QtFaceOffscreen, RenderAndGrabOfAHiddenPlotDrawItFully)
{
    PlotWidget widget;
    widget.addCurve("signal", 0, 33, {-40, 40, -40, 40})->setColor(Qt::yellow);
    widget.setRange(view::Axis::X, 0, 100);
    widget.setRange(view::Axis::Y, -50, 50);
    widget.resize(500, 350);  // hidden: no resize event arrives
    ASSERT_FALSE(widget.isVisible());

    QImage rendered(widget.size(), QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::white);
    {
        QPainter p(&rendered);
        widget.render(&p);
    }
    const QImage grabbed = widget.grab().toImage();
    const QImage reference = widget.renderImage();
    if (const char* dir = std::getenv("VELO_DUMP")) {
        rendered.save(QStringLiteral("%1/hidden_rendered.png").arg(dir));
        grabbed.save(QStringLiteral("%1/hidden_grabbed.png").arg(dir));
        reference.save(QStringLiteral("%1/hidden_reference.png").arg(dir));
    }
    for (const QImage& image : {rendered, grabbed}) {
        EXPECT_EQ(image.size(), QSize(500, 350));
        EXPECT_GT(pixelsNear(image, Qt::yellow), 120);  // three antialiased lines
        // The black plot area spans most of the control, as it does at this size when shown.
        EXPECT_NEAR(pixelsNear(image, Qt::black), pixelsNear(reference, Qt::black), 500);
        EXPECT_EQ(pixelsNear(image, Qt::white), pixelsNear(reference, Qt::white));
    }
    EXPECT_GT(pixelsNear(reference, Qt::black), 500 * 350 / 2);
}

// uic's code makes the plot itself and sets each property through its setter.
TEST(QtFaceForms, AFormCompiledByUicHoldsAnEmptyPlotWithTheFormsSettings)
{
    QWidget form;
    Ui::PlotForm ui;
    ui.setupUi(&form);
    PlotWidget& plot = *ui.plot;
    EXPECT_EQ(plot.title(), "From the form");
    EXPECT_EQ(plot.xUnit(), "s");
    EXPECT_EQ(plot.xMaximum(), 20);
    EXPECT_EQ(plot.xGrid(), view::GridLines::MajorAndMinor);
    EXPECT_TRUE(plot.bandFilled());
    EXPECT_EQ(plot.plotAreaColor(), QColor(0, 0, 64));
    EXPECT_EQ(plot.curveCount(), 0);
    EXPECT_EQ(plot.limitCount(), 0);
}

// A plot never resized keeps the size it reports until it is shown: rendering at that size
// draws it all, with nothing of the target left uncovered.
TEST(QtFaceOffscreen, RenderOfAPlotNeverResizedCoversItsSize)
{
    PlotWidget widget;
    widget.addCurve("signal", {1, 3, 2})->setColor(Qt::yellow);
    widget.rescale();
    const QSize size = widget.size();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);  // a colour the plot never draws
    widget.render(&image);
    if (const char* dir = std::getenv("VELO_DUMP"))
        image.save(QStringLiteral("%1/never_resized.png").arg(dir));
    EXPECT_EQ(widget.size(), size);
    EXPECT_EQ(pixelsNear(image, Qt::magenta), 0);
    EXPECT_GT(pixelsNear(image, Qt::black), size.width() * size.height() / 2);
}
