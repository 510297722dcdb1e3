// The widget from synthetic mouse and key input: what it raises, when, and what it shows.
#include "velograph/view/data_copy.h"
#include "velograph/view/plot_widget.h"

#include "velograph/dispatch/events.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace velograph;
using model::AxisId;

namespace {
struct Raised {
    int event;
    std::vector<double> numbers;  // numeric arguments, by-reference ones as they arrived
};

// Records every event; a handler may answer a DistanceText.
class Recorder final : public EventSink {
public:
    std::vector<Raised> raised;
    std::function<std::string(std::span<Variant>)> distanceText;

    void raise(int event, std::span<Variant> args) override
    {
        Raised r{event, {}};
        for (Variant& a : args) {
            const Variant& v = a.target();
            if (v.type() == VarType::I4)
                r.numbers.push_back(v.i4());
            else if (v.type() == VarType::R8)
                r.numbers.push_back(v.r8());
        }
        if (event == velograph::event::DistanceText && distanceText)
            args[8].target() = Variant(distanceText(args));
        raised.push_back(std::move(r));
    }
    std::vector<Raised> of(int event) const
    {
        std::vector<Raised> out;
        for (const Raised& r : raised)
            if (r.event == event)
                out.push_back(r);
        return out;
    }
};

struct WidgetFixture {
    view::PlotWidget widget;
    Recorder sink;

    WidgetFixture()
    {
        widget.resize(400, 300);
        widget.plot()->axis(AxisId::X).setRange({0, 100});
        widget.plot()->axis(AxisId::Y).setRange({-50, 50});
        widget.setEventSink(&sink);
        widget.setEventsEnabled(true);
    }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
        Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent e(type, at, widget.mapToGlobal(at), button, held, mods);
        QApplication::sendEvent(&widget, &e);
    }
    void key(Qt::Key k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&widget, &e);
    }
};
} // namespace

TEST(PlotWidget, PointerMoveReportsControlPixels)
{
    WidgetFixture f;
    f.mouse(QEvent::MouseMove, {123, 45}, Qt::NoButton, Qt::NoButton);
    f.mouse(QEvent::MouseMove, {200.6, 10.2}, Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
    const auto moves = f.sink.of(event::PointerMove);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].numbers, (std::vector<double>{0, 0, 123, 45}));
    EXPECT_EQ(moves[1].numbers, (std::vector<double>{0, 1, 201, 10}));
}

TEST(PlotWidget, MeasuringDragRaisesBothDataPointsAndShowsTheAnswer)
{
    WidgetFixture f;
    f.sink.distanceText = [](std::span<Variant> args) {
        return "Distance = " + std::to_string(int(args[3].r8() - args[2].r8())) + " km";
    };
    const model::Plot& plot = *f.widget.plot();
    const QPointF a(100, 100), b(250, 180);
    f.mouse(QEvent::MouseButtonPress, a, Qt::RightButton, Qt::RightButton);
    f.mouse(QEvent::MouseMove, a + QPointF(1, 1), Qt::NoButton, Qt::RightButton);  // still a click
    EXPECT_TRUE(f.sink.of(event::DistanceText).empty());
    f.mouse(QEvent::MouseMove, b, Qt::NoButton, Qt::RightButton);
    const auto texts = f.sink.of(event::DistanceText);
    ASSERT_EQ(texts.size(), 1u);
    const std::vector<double>& n = texts[0].numbers;
    ASSERT_EQ(n.size(), 8u);
    EXPECT_EQ(n[0], 2);  // right button
    EXPECT_DOUBLE_EQ(n[2], plot.pixelToValue(AxisId::X, a.x()));
    EXPECT_DOUBLE_EQ(n[3], plot.pixelToValue(AxisId::X, b.x()));
    EXPECT_DOUBLE_EQ(n[4], plot.pixelToValue(AxisId::Y, a.y()));
    EXPECT_DOUBLE_EQ(n[5], plot.pixelToValue(AxisId::Y, b.y()));
    EXPECT_EQ(n[6], 250);
    EXPECT_EQ(n[7], 180);
    const std::string want = "Distance = " + std::to_string(int(n[3] - n[2])) + " km";
    EXPECT_EQ(f.widget.measurement().text.toStdString(), want);
    EXPECT_TRUE(f.widget.measurement().shown);
    f.mouse(QEvent::MouseButtonRelease, b, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(f.widget.measurement().shown);  // stays to be read

    // Without a handler the readout is the control's own.
    WidgetFixture g;
    g.widget.setEventSink(nullptr);
    g.mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    g.mouse(QEvent::MouseMove, {130, 140}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    const QPointF from(g.widget.plot()->pixelToValue(AxisId::X, 100), g.widget.plot()->pixelToValue(AxisId::Y, 100));
    const QPointF to(g.widget.plot()->pixelToValue(AxisId::X, 130), g.widget.plot()->pixelToValue(AxisId::Y, 140));
    EXPECT_EQ(g.widget.measurement().text, view::defaultReadout(*g.widget.plot(), from, to));
}

// The control's own readout: the differences in the axes' units, and the distance only where one
// data unit is as long on both axes.
TEST(PlotWidget, DefaultReadoutGivesTheDistanceOnlyAtOneScale)
{
    model::Plot plot;
    plot.setPlotArea({0, 0, 100, 100});
    plot.axis(AxisId::X).setRange({0, 10});
    plot.axis(AxisId::Y).setRange({0, 10});
    plot.texts().item(7).setText("s");
    plot.texts().item(8).setText("V");
    const QPointF a(1, 2), b(4, 6);
    EXPECT_EQ(view::defaultReadout(plot, a, b).toStdString(), "\u0394x = 3 s, \u0394y = 4 V");
    plot.bitmapMode().setOn(true);
    EXPECT_EQ(view::defaultReadout(plot, a, b).toStdString(), "\u0394x = 3 s, \u0394y = 4 V, distance = 5 s");
    plot.axis(AxisId::Y).setRange({0, 20});  // one unit of y is half as long as one of x
    EXPECT_EQ(view::defaultReadout(plot, a, b).toStdString(), "\u0394x = 3 s, \u0394y = 4 V");
    plot.texts().item(8).setVisible(false);
    EXPECT_EQ(view::defaultReadout(plot, a, b).toStdString(), "\u0394x = 3 s, \u0394y = 4");
}

TEST(PlotWidget, BitmapModeRaisesSettingChangedOnlyForTheUser)
{
    WidgetFixture f;
    f.widget.plot()->bitmapMode().setOn(true);  // as the object model does
    EXPECT_TRUE(f.sink.of(event::SettingChanged).empty());
    f.key(Qt::Key_B);
    ASSERT_EQ(f.sink.of(event::SettingChanged).size(), 1u);
    EXPECT_EQ(f.sink.of(event::SettingChanged)[0].numbers, (std::vector<double>{10}));
    EXPECT_FALSE(f.widget.plot()->bitmapMode().on());
    // The context menu's entry does the same and shows the mode.
    QMenu* menu = f.widget.contextMenu();
    QAction* bitmap = nullptr;
    for (QAction* a : menu->actions())
        if (a->isCheckable())
            bitmap = a;
    ASSERT_NE(bitmap, nullptr);
    EXPECT_FALSE(bitmap->isChecked());
    bitmap->trigger();
    EXPECT_TRUE(f.widget.plot()->bitmapMode().on());
    EXPECT_EQ(f.sink.of(event::SettingChanged).size(), 2u);
}

TEST(PlotWidget, NothingIsRaisedBeforeEventsAreEnabled)
{
    WidgetFixture f;
    f.widget.setEventsEnabled(false);
    f.widget.plot()->ticker().setInterval(5);
    f.widget.plot()->ticker().setEnabled(true);
    f.mouse(QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::NoButton);
    f.key(Qt::Key_B);
    EXPECT_TRUE(f.sink.raised.empty());
    EXPECT_FALSE(f.widget.tickerRunning());
    f.widget.setEventsEnabled(true);
    EXPECT_TRUE(f.widget.tickerRunning());
    f.widget.plot()->ticker().setEnabled(false);
    EXPECT_FALSE(f.widget.tickerRunning());
}

TEST(PlotWidget, TheTimerRunsAtTheIntervalTheProgramSets)
{
    WidgetFixture f;
    model::Ticker& ticker = f.widget.plot()->ticker();
    ticker.setInterval(100);
    EXPECT_EQ(f.widget.tickerInterval(), 0) << "not before the ticker is enabled";
    ticker.setEnabled(true);
    EXPECT_EQ(f.widget.tickerInterval(), 100);
    for (int interval : {500, 1, 32767, 100}) {
        ticker.setInterval(interval);
        EXPECT_EQ(f.widget.tickerInterval(), interval) << "changed while running";
    }
}

TEST(PlotWidget, WheelPanAndDoubleClickMoveTheView)
{
    WidgetFixture f;
    model::Plot& plot = *f.widget.plot();
    const QPointF centre(200, 150);
    const double under = plot.pixelToValue(AxisId::X, centre.x());
    QWheelEvent wheel(centre, f.widget.mapToGlobal(centre), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&f.widget, &wheel);
    EXPECT_LT(plot.viewRange(AxisId::X).span(), 100.0);
    EXPECT_NEAR(plot.pixelToValue(AxisId::X, centre.x()), under, 1e-9);  // zoomed around the pointer

    const double before = plot.pixelToValue(AxisId::X, 100);
    f.mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    f.mouse(QEvent::MouseMove, {140, 100}, Qt::NoButton, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, {140, 100}, Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(plot.pixelToValue(AxisId::X, 140), before, 1e-9);  // the content follows the pointer

    f.mouse(QEvent::MouseButtonDblClick, {140, 100}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(plot.viewRange(AxisId::X), (model::Range{0, 100}));
}

TEST(PlotWidget, CopyDataIsTabSeparated)
{
    WidgetFixture f;
    const std::vector<double> y{1.5, -2};
    f.widget.plot()->curves().add("Curve1", 10, 0.5, model::SpanSamples(y));
    EXPECT_EQ(f.widget.dataText().toStdString(), "Curve1 X\tCurve1 Y\n10\t1.5\n10.5\t-2\n");
}

// The copy takes the points when made and writes the text only when a reader asks; over its
// bound it takes the first points of each curve, and the menu entry says so.
TEST(PlotWidget, CopyDataIsBoundedAndMadeWhenAskedFor)
{
    model::Plot plot;
    const std::vector<double> five{1, 2, 3, 4, 5};
    const std::vector<double> three{7, 8, 9};
    auto first = plot.curves().add("a", 0, 1, model::SpanSamples(five));
    plot.curves().add("b", 10, 1, model::SpanSamples(three));
    EXPECT_EQ(view::DataCopy::menuText(plot, 10), QStringLiteral("Copy data"));
    EXPECT_EQ(view::DataCopy::menuText(plot, 4), QStringLiteral("Copy data (first 2 points of each curve)"));

    view::DataCopy copy(plot, 4);
    first->data().setData(0, 1, model::SpanSamples(three));  // after the copy: not in it
    EXPECT_TRUE(copy.hasText());
    EXPECT_FALSE(copy.textMade());
    EXPECT_EQ(copy.text().toStdString(), "a X\ta Y\tb X\tb Y\n0\t1\t10\t7\n1\t2\t11\t8\n");
    EXPECT_TRUE(copy.textMade());
    EXPECT_EQ(view::DataCopy(plot, 5).text().toStdString(), "a X\ta Y\tb X\tb Y\n0\t7\t10\t7\n1\t8\t11\t8\n");
}

TEST(PlotWidget, ContextMenuSaysWhenCopyDataTakesOnlyPartOfACurve)
{
    WidgetFixture f;
    const std::vector<double> y(view::DataCopy::MaxPoints + 1, 0.5);
    f.widget.plot()->curves().add("long", 0, 1, model::SpanSamples(y));
    QStringList texts;
    for (QAction* a : f.widget.contextMenu()->actions())
        texts << a->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Copy data (first 1000000 points of each curve)"))) << texts.join(u',').toStdString();
    f.widget.copyData();
    EXPECT_EQ(QApplication::clipboard()->text().count(u'\n'), 1000001);
}

TEST(PlotWidget, AFailingCommandShowsAMessageAndThrowsNothing)
{
    WidgetFixture f;
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"Copy data: not enough memory", [] { throw std::bad_alloc(); }},
        {"Zoom: broken", [] { throw std::runtime_error("broken"); }},
    };
    for (const auto& [message, command] : failures) {
        const QString name = QString::fromUtf8(message).section(u':', 0, 0);
        EXPECT_NO_THROW(f.widget.runCommand(name, command));
        const auto boxes = f.widget.findChildren<QMessageBox*>();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes.front()->text(), QString::fromUtf8(message));
        delete boxes.front();
    }
}

TEST(PlotWidget, PlotAreaFollowsTextsAndSize)
{
    WidgetFixture f;
    model::Plot& plot = *f.widget.plot();
    plot.texts().item(0).setText("Title");
    const model::PlotArea titled = plot.plotArea();
    plot.texts().item(0).setText("");  // no title: the area grows upwards
    EXPECT_LT(plot.plotArea().top, titled.top);
    const model::PlotArea untitled = plot.plotArea();
    plot.markers().add(1, 1, 0x00FF0000, 5)->arrow().setAngle(1.0);
    EXPECT_EQ(plot.plotArea().top, untitled.top);
    EXPECT_EQ(plot.plotArea().width, untitled.width);
    f.widget.resize(600, 300);
    QResizeEvent resize(QSize(600, 300), QSize(400, 300));
    QApplication::sendEvent(&f.widget, &resize);
    EXPECT_GT(plot.plotArea().width, untitled.width + 150);
}

TEST(PlotWidget, RendersAtTheDevicePixelRatio)
{
    WidgetFixture f;
    const std::vector<double> y{-40, 40};
    f.widget.plot()->curves().add("c", 0, 100, model::SpanSamples(y))->data().color().set(0x0000FF00);
    const QImage one = f.widget.renderImage(1.0);
    const QImage two = f.widget.renderImage(2.0);
    EXPECT_EQ(two.size(), one.size() * 2);
    // The curve's middle in device pixels of each.
    const QPointF mid(f.widget.plot()->valueToPixel(AxisId::X, 50), f.widget.plot()->valueToPixel(AxisId::Y, 0));
    auto greenNear = [](const QImage& image, QPoint p) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (image.pixelColor(p + QPoint(dx, dy)).green() > 200 && image.pixelColor(p + QPoint(dx, dy)).red() < 60)
                    return true;
        return false;
    };
    EXPECT_TRUE(greenNear(one, mid.toPoint()));
    EXPECT_TRUE(greenNear(two, (mid * 2).toPoint()));
}

TEST(PlotWidget, CopyCommandsFillTheClipboard)
{
    WidgetFixture f;
    const std::vector<double> y{3, 4};
    f.widget.plot()->curves().add("Curve1", 0, 1, model::SpanSamples(y));
    f.widget.copyData();
    EXPECT_EQ(QApplication::clipboard()->text(), f.widget.dataText());
    f.widget.copyImage();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    ASSERT_TRUE(mime->hasFormat("image/png"));
    QImage png;
    ASSERT_TRUE(png.loadFromData(mime->data("image/png"), "PNG"));
    EXPECT_EQ(png.size(), f.widget.size() * f.widget.devicePixelRatioF());
}

TEST(PlotWidget, ValueToPixelAnswersWhereThePointIsDrawn)
{
    // A one-point curve in points mode is a dot centred on its point; the object model's
    // ValueToPixel must name that centre for ordinary and extreme ranges alike.
    struct Case {
        double min, max;
    };
    for (const Case& c : {Case{0, 10}, Case{-50, 50}, Case{0, 1e308}, Case{-1.7e308, 1.7e308},
             Case{1e300, 1e300 + 1e288}, Case{1, 1 + 1e-12}}) {
        WidgetFixture f;
        model::Plot& plot = *f.widget.plot();
        plot.axis(AxisId::X).setRange({c.min, c.max});
        plot.axis(AxisId::Y).setRange({c.min, c.max});
        const double at = c.min + 0.6 * (c.max / 2 - c.min / 2);
        const std::vector<double> y{at};
        auto curve = plot.curves().add("dot", at, 1, model::SpanSamples(y));
        curve->data().color().set(0x0000FF00);
        curve->data().setMode(1);

        const ObjectRef axes = f.widget.root()->invoke(5, Kind::Get, {}).object();
        auto valueToPixel = [&](int axis) {
            std::array<Variant, 1> args{Variant(at)};
            return axes->invoke(axis, Kind::Get, {}).object()->invoke(15, Kind::Call, args).r8();
        };
        const QPointF asked(valueToPixel(2), valueToPixel(3));

        const QImage image = f.widget.renderImage(1.0);
        double sx = 0, sy = 0, n = 0;
        for (int py = 0; py < image.height(); ++py)
            for (int px = 0; px < image.width(); ++px)
                if (const QColor q = image.pixelColor(px, py); q.green() > 100 && q.red() < 60 && q.blue() < 60) {
                    sx += px + 0.5;
                    sy += py + 0.5;
                    ++n;
                }
        ASSERT_GT(n, 0) << c.min << ".." << c.max << ": no dot drawn";
        EXPECT_NEAR(sx / n, asked.x(), 1.0) << c.min << ".." << c.max;
        EXPECT_NEAR(sy / n, asked.y(), 1.0) << c.min << ".." << c.max;
    }
}

TEST(PlotWidget, KeyboardMeasuringRaisesDistanceTextAsADragDoes)
{
    WidgetFixture f;
    f.sink.distanceText = [](std::span<Variant>) { return std::string("by keys"); };
    f.key(Qt::Key_M);
    f.key(Qt::Key_Return);
    f.key(Qt::Key_Right);
    const auto raised = f.sink.of(velograph::event::DistanceText);
    ASSERT_EQ(raised.size(), 2u);
    // x1 and x2 lie 10 pixels apart at the plot's scale; y1 and y2 are equal.
    const double perPixel = (f.widget.plot()->pixelToValue(AxisId::X, 10) - f.widget.plot()->pixelToValue(AxisId::X, 0)) / 10;
    EXPECT_NEAR(raised[1].numbers[3] - raised[1].numbers[2], 10 * perPixel, 1e-9);
    EXPECT_EQ(raised[1].numbers[4], raised[1].numbers[5]);
    EXPECT_TRUE(f.widget.measurement().shown);
    EXPECT_EQ(f.widget.measurement().text, QStringLiteral("by keys"));
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.widget.measurement().shown);
}

TEST(PlotWidget, ContextMenuShowsEachEntrysKeyAndFocusShowsAFrame)
{
    WidgetFixture f;
    QStringList keys;
    for (QAction* a : f.widget.contextMenu()->actions())
        if (!a->isSeparator())
            keys << a->text() + u'=' + a->shortcut().toString();
    EXPECT_EQ(keys.join(u' '), QStringLiteral("Reset view=Home Measure=M Bitmap mode=B Copy image=Ctrl+C "
                                             "Copy data=Ctrl+Shift+C Save as\u2026=Ctrl+S Print\u2026=Ctrl+P"));

    f.widget.show();
    const QColor frame = f.widget.palette().color(QPalette::Highlight);
    EXPECT_NE(f.widget.grab().toImage().pixelColor(1, 150), frame);
    f.widget.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.widget.hasFocus());
    EXPECT_EQ(f.widget.grab().toImage().pixelColor(1, 150), frame);
}

namespace {
// What is wrong with the frame as drawn: tick labels (in colour 2, pure red) cut off at the
// control's edge or lying on an axis title (in colour 4, pure green). Empty when all is well.
std::vector<std::string> labelFaults(view::PlotWidget& widget, const char* name)
{
    const QImage image = widget.renderImage(1.0);
    if (const char* dir = std::getenv("VELO_DUMP"))
        image.save(QString("%1/labels_%2.png").arg(dir, name));
    const model::PlotArea a = widget.plot()->plotArea();
    auto red = [&](int x, int y) {
        const QColor q = image.pixelColor(x, y);
        return q.red() > 100 && q.green() < 80;
    };
    auto green = [&](int x, int y) {
        const QColor q = image.pixelColor(x, y);
        return q.green() > 100 && q.red() < 80;
    };
    std::vector<std::string> faults;
    const int w = image.width(), h = image.height();
    for (int x = 0; x < w; ++x)
        if (red(x, 0) || red(x, h - 1))
            faults.push_back("a label touches the top or bottom edge at x = " + std::to_string(x));
    for (int y = 0; y < h; ++y)
        if (red(0, y) || red(w - 1, y))
            faults.push_back("a label touches the left or right edge at y = " + std::to_string(y));
    // Each title's box: its green pixels left of the plot area (Y) or below it (X).
    struct Box {
        const char* name;
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    };
    Box titles[2] = {{"Y"}, {"X"}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (green(x, y)) {
                Box* b = x < a.left ? &titles[0] : y > a.top + a.height ? &titles[1] : nullptr;
                if (!b)
                    continue;
                b->left = std::min(b->left, x);
                b->right = std::max(b->right, x);
                b->top = std::min(b->top, y);
                b->bottom = std::max(b->bottom, y);
            }
    for (const Box& b : titles) {
        if (b.right < 0)
            faults.push_back(std::string("no ") + b.name + " title");
        for (int y = b.top; y <= b.bottom; ++y)
            for (int x = b.left; x <= b.right; ++x)
                if (red(x, y)) {
                    faults.push_back(std::string("a label lies on the ") + b.name + " title at " + std::to_string(x)
                        + ", " + std::to_string(y));
                    y = b.bottom;
                    break;
                }
    }
    return faults;
}
} // namespace

TEST(PlotWidget, TickLabelsKeepInsideTheControlAndOffTheTitlesAtAnyZoom)
{
    WidgetFixture f;
    model::Plot& plot = *f.widget.plot();
    plot.texts().item(1).setText("X-Axis");
    plot.texts().item(2).setText("Y-Axis");
    plot.colors().item(0).set(0x00000000);
    plot.colors().item(1).set(0x00303030);
    plot.colors().item(2).set(0x000000FF);
    plot.colors().item(4).set(0x0000FF00);
    auto wheel = [&](int steps, QPointF at) {
        for (int i = 0; i < std::abs(steps); ++i) {
            QWheelEvent e(at, f.widget.mapToGlobal(at), {}, {0, steps > 0 ? 120 : -120}, Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QApplication::sendEvent(&f.widget, &e);
        }
    };
    struct Step {
        const char* what;
        int wheelSteps;
    };
    for (const Step& s : {Step{"as set", 0}, Step{"deep in", 60}, Step{"as deep as it goes", 100}, Step{"out again", -160},
             Step{"far out", -400},
             Step{"in from far out", 30}}) {
        wheel(s.wheelSteps, QPointF(137, 91));
        const std::vector<std::string> faults = labelFaults(f.widget, s.what);
        EXPECT_TRUE(faults.empty()) << s.what << ": " << faults.size() << " faults, first: " << faults.front()
                                    << "; y view " << plot.viewRange(AxisId::Y).min << ".." << plot.viewRange(AxisId::Y).max;
    }
}

namespace {
// Counts the paints a widget receives.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};
} // namespace

TEST(PlotWidget, ManyChangesInARowPaintOnceAndEveryLaterChangePaintsAgain)
{
    WidgetFixture f;
    f.widget.show();
    QApplication::processEvents();
    PaintCounter counter;
    f.widget.installEventFilter(&counter);
    auto marker = f.widget.plot()->markers().add(50, 0, 0x00FFFFFF, 12);
    QApplication::processEvents();
    for (int round = 1; round <= 3; ++round) {
        counter.paints = 0;
        for (int i = 0; i < 100; ++i)
            marker->arrow().setAngle(round + i * 0.01);
        QApplication::processEvents();
        EXPECT_EQ(counter.paints, 1) << "round " << round;
    }
}

// A program outside a window (a report, a test) resizes the widget and takes its picture: the
// plot area fits the size it has then, although a hidden widget gets no resize event.
TEST(PlotWidget, AHiddenWidgetIsLaidOutForItsSizeWhenRendered)
{
    view::PlotWidget widget;
    widget.resize(400, 300);
    const QImage image = widget.renderImage();
    const model::PlotArea& a = widget.plot()->plotArea();
    EXPECT_EQ(image.size(), QSize(400, 300));
    EXPECT_GT(a.left, 0);
    EXPECT_LT(a.left + a.width, 400);
    EXPECT_LT(a.top + a.height, 300);
}

// Inside a parent, the widget paints through an offset that only the device knows of: the frame
// it keeps between paints must still land where the frame drawn afresh does.
TEST(PlotWidget, AKeptFrameLandsWhereTheWidgetSitsInItsParent)
{
    QWidget parent;
    parent.resize(420, 320);
    view::PlotWidget widget(&parent);
    widget.setGeometry(7, 5, 400, 300);
    widget.plot()->axis(AxisId::X).setRange({0, 100});
    widget.plot()->axis(AxisId::Y).setRange({-50, 50});
    widget.plot()->curves().add("c", 0, 50, model::SpanSamples(std::vector<double>{-40, 40, 0}));
    auto render = [&] {
        QImage image(parent.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        parent.render(&image);
        return image.copy(widget.geometry());
    };
    const QImage fresh = render();
    for (int paint = 2; paint <= 3; ++paint)
        EXPECT_EQ(render(), fresh) << "paint " << paint;
}

// On the screen the widget paints into the window's backing store (RGB32 under the offscreen
// platform, premultiplied ARGB32 under X11), and the kept frame is copied straight into it: the
// pixels there must be those of the frame drawn afresh.
TEST(PlotWidget, AKeptFrameOnTheScreenLooksAsAFreshOne)
{
    QWidget window;
    window.resize(420, 320);
    view::PlotWidget widget(&window);
    widget.setGeometry(7, 5, 400, 300);
    widget.plot()->axis(AxisId::X).setRange({0, 100});
    widget.plot()->axis(AxisId::Y).setRange({-50, 50});
    widget.plot()->curves().add("c", 0, 50, model::SpanSamples(std::vector<double>{-40, 40, 0}));
    window.show();
    for (int i = 0; i < 200 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    auto shown = [&] {
        widget.repaint();
        return window.screen()->grabWindow(window.winId()).toImage().copy(widget.geometry()).convertToFormat(QImage::Format_RGB32);
    };
    // Another range and back: the frame is then drawn afresh, then kept, then copied.
    widget.plot()->axis(AxisId::X).setRange({0, 200});
    shown();
    widget.plot()->axis(AxisId::X).setRange({0, 100});
    const QImage fresh = shown();
    ASSERT_FALSE(fresh.isNull());
    for (int paint = 2; paint <= 3; ++paint)
        EXPECT_EQ(shown(), fresh) << "paint " << paint;
}
