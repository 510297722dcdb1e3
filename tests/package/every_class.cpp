// Every public class of the installed control, used once through the installed headers: a class
// whose code the library does not export fails here at link time, a member that misbehaves makes
// the program exit with 1 and name what failed.
#include <velograph/proxies/plot_events.h>
#include <velograph/proxies/velograph_proxy.h>
#include <velograph/version.h>
#include <velograph/view/plot_widget.h>

#include <QApplication>
#include <QList>

#include <array>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

namespace {

int failures = 0;

void expect(bool ok, const char* what)
{
    if (!ok) {
        std::printf("failed: %s\n", what);
        ++failures;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    namespace view = velograph::view;
    namespace proxies = velograph::proxies;

    expect(std::strcmp(velograph::version(), VELOGRAPH_VERSION_STR) == 0, "version()");

    // The Qt face: the widget, its handles and the data it takes from each kind of container.
    view::PlotWidget plot;
    const QList<double> listY{0.0, 0.5, 1.0};
    const std::vector<double> vectorX{0.0, 1.0, 2.0};
    const std::array<double, 3> arrayY{1.0, 1.0, 1.0};
    view::CurveHandle* curve = plot.addCurve("list", listY);
    view::CurveHandle* second = plot.addCurve("vector", vectorX, std::span<const double>(arrayY));
    curve->setColor(Qt::yellow);
    curve->setMode(view::CurveMode::Steps);
    expect(curve->name() == "list" && curve->pointCount() == 3 && second->pointCount() == 3, "CurveHandle");
    view::LimitHandle* upper = plot.addLimit("upper", {0.0, 2.0}, {2.0, 2.0}, view::LimitKind::Upper);
    view::LimitHandle* own = second->addLimit("own", {0.0, 2.0}, {0.5, 0.5}, view::LimitKind::Upper);
    upper->setFilled(true);
    expect(upper->kind() == view::LimitKind::Upper && upper->filled() && curve->withinLimits()
            && !second->withinLimits() && own->name() == "own",
        "LimitHandle");
    view::MarkerHandle* marker = plot.addMarker(1.0, 0.5, Qt::red, view::MarkerStyle::Circle);
    marker->setArrow(0.5, 0.0, view::ArrowDirection::In);
    expect(marker->style() == view::MarkerStyle::Circle && marker->arrowDirection() == view::ArrowDirection::In,
        "MarkerHandle");
    plot.setTitle("Every class");
    plot.setRange(view::Axis::Y, -1.0, 3.0);
    expect(plot.curveCount() == 2 && plot.limitCount() == 1 && plot.markerCount() == 1 && plot.yMaximum() == 3.0,
        "PlotWidget");

    // The typed proxies: each class, reached from the root of the same plot.
    const proxies::Velograph root{plot.root()};
    const proxies::Curve first = root.CurveList().Item(proxies::I2{0});
    const proxies::CurveData data = first.Data();
    data.Level(proxies::I2{2});
    expect(root.CurveList().Count() == 2 && data.PointCount() == 3 && curve->level() == 2, "Curve, CurveData");
    const proxies::Limit limit = root.LimitList().Item(proxies::I4{0});
    limit.ShowName(false);
    expect(root.LimitList().Count() == 1 && !upper->nameShown(), "Limit, LimitList");
    const proxies::Marker shown = root.MarkerList().Item(proxies::I4{0});
    shown.Arrow().Length(1.5);
    expect(root.MarkerList().Count() == 1 && shown.X() == 1.0 && marker->arrowLength() == 1.5, "Marker, Arrow");
    root.TextList().Item(proxies::I4{0}).Text("Proxies");
    expect(plot.title() == "Proxies", "TextList, TextItem");
    root.ColorList().Item(proxies::I4{1}).Color(proxies::I4{0x0000FF});
    expect(plot.plotAreaColor() == QColor(Qt::red), "ColorList, ColorSetting");
    const proxies::Axes axes = root.Axes();
    axes.XAxis().Maximum(4.0);
    axes.BitmapMode().On(proxies::Flag{true});
    expect(plot.xMaximum() == 4.0 && plot.bitmapMode(), "Axes, Axis, Switch");
    root.Options().MainSwitch().On(proxies::Flag{true});
    root.Ticker().Interval(proxies::I2{250});
    expect(root.BitmapList().Count() == 0 && plot.tickInterval() == 250, "Options, Ticker, BitmapList");

    // The events, through the typed sink.
    proxies::PlotEvents events;
    int codes = 0;
    events.SettingChanged = [&codes](proxies::I4 code) { codes += code.value; };
    plot.setEventSink(&events);
    plot.setEventsEnabled(true);
    plot.toggleBitmapModeByUser();
    plot.setEventSink(nullptr);
    expect(codes == 10, "PlotEvents");

    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
