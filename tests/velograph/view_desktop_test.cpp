// The control on the desktop: it follows a palette changed while it runs, and its frame lands on
// whole device pixels at the screen's device pixel ratio (run once per ratio, with an offscreen
// screen of that ratio) and at the common ratios of a copied image.
#include "velograph/view/plot_widget.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace velograph;
using model::AxisId;

namespace {

void dump(const QImage& image, const QString& name)
{
    if (const char* dir = std::getenv("VELO_DUMP"))
        image.save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(dir), name));
}

// --- Sharpness ------------------------------------------------------------------------------

constexpr QRgb Background = 0xFFFFFFFF;
constexpr QRgb PlotArea = 0xFF000000;
constexpr QRgb Axes = 0xFFFF0000;
constexpr QRgb Grid = 0xFF00FF00;

// A plot with a grid on both axes, dotted minor lines on X, and the frame in four colours that
// nothing blends into.
struct GriddedPlot {
    view::PlotWidget widget;

    GriddedPlot()
    {
        widget.resize(401, 303);  // odd sizes: the plot area's edges fall anywhere
        model::Plot& plot = *widget.plot();
        plot.axis(AxisId::X).setRange({0, 10});
        plot.axis(AxisId::Y).setRange({0, 7});
        plot.axis(AxisId::X).setGrid(2);
        plot.axis(AxisId::Y).setGrid(1);
        const std::map<std::size_t, QRgb> colours{{0, Background}, {1, PlotArea}, {2, Axes}, {3, Grid}};
        for (const auto& [index, rgb] : colours)
            plot.colors().item(index).set(std::uint32_t(qRed(rgb)) | std::uint32_t(qGreen(rgb)) << 8
                | std::uint32_t(qBlue(rgb)) << 16);
    }
};

// A run of one colour along a line of device pixels.
struct PixelRun {
    QRgb colour;
    int start;
    int length;
};

// The runs of pixels from `from` towards `step`, `count` pixels long.
std::vector<PixelRun> runs(const QImage& image, QPoint from, QPoint step, int count)
{
    std::vector<PixelRun> out;
    for (int i = 0; i < count; ++i) {
        const QPoint p = from + step * i;
        const QRgb c = image.pixel(p);
        if (out.empty() || out.back().colour != c)
            out.push_back({c, i, 1});
        else
            ++out.back().length;
    }
    return out;
}

// What is not sharp in the frame of `image` (device pixels at `ratio`): along a row and a column
// through the plot area, and along a row and a column through the ticks, every pixel is one of
// the frame's colours (nothing half-blended), and every line (border, grid, tick) is the same
// whole number of device pixels wide. Empty when all is sharp.
std::vector<std::string> blurs(const QImage& image, const model::PlotArea& a, double ratio)
{
    const int lineWidth = std::max(1, int(std::lround(ratio)));
    const int left = int(std::floor((a.left - 3) * ratio));
    const int right = int(std::ceil((a.left + a.width + 3) * ratio));
    const int top = int(std::floor((a.top - 3) * ratio));
    const int bottom = int(std::ceil((a.top + a.height + 3) * ratio));
    struct Scan {
        const char* what;
        QPoint from;
        QPoint step;
        int count;
        std::vector<QRgb> allowed;
    };
    // Half way between grid lines, a third of the way in: clear of the lines that cross the scan.
    const int midY = int(std::lround((a.top + a.height * 0.37) * ratio));
    const int midX = int(std::lround((a.left + a.width * 0.37) * ratio));
    const int tickRow = int(std::lround((a.top + a.height + 2) * ratio));
    const int tickColumn = int(std::lround((a.left - 2) * ratio));
    const std::vector<Scan> scans{
        {"row through the plot area", {left, midY}, {1, 0}, right - left, {Background, Axes, PlotArea, Grid}},
        {"column through the plot area", {midX, top}, {0, 1}, bottom - top, {Background, Axes, PlotArea, Grid}},
        {"row through the X ticks", {left, tickRow}, {1, 0}, right - left, {Background, Axes}},
        {"column through the Y ticks", {tickColumn, top}, {0, 1}, bottom - top, {Background, Axes}},
    };
    std::vector<std::string> faults;
    for (const Scan& s : scans) {
        int lines = 0;
        for (const PixelRun& r : runs(image, s.from, s.step, s.count)) {
            const QPoint at = s.from + s.step * r.start;
            const std::string where = std::string(s.what) + " at (" + std::to_string(at.x()) + ", "
                + std::to_string(at.y()) + ")";
            if (std::find(s.allowed.begin(), s.allowed.end(), r.colour) == s.allowed.end())
                faults.push_back(where + ": blended colour " + QColor::fromRgba(r.colour).name().toStdString());
            else if ((r.colour == Axes || r.colour == Grid) && r.length != lineWidth)
                faults.push_back(where + ": a line " + std::to_string(r.length) + " pixels wide, not "
                    + std::to_string(lineWidth));
            lines += r.colour == Axes || r.colour == Grid;
        }
        if (lines < 3)
            faults.push_back(std::string(s.what) + ": only " + std::to_string(lines) + " lines");
    }
    return faults;
}

std::string joined(const std::vector<std::string>& faults)
{
    std::string out;
    for (const std::string& f : faults)
        out += f + '\n';
    return out;
}

} // namespace

// The widget as the screen shows it: painted by the desktop at the screen's ratio, twice (the
// second paint copies the frame kept from the first).
TEST(Sharpness, FrameLandsOnWholeDevicePixelsOnThisScreen)
{
    GriddedPlot f;
    f.widget.show();
    f.widget.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.widget.hasFocus());
    const double ratio = f.widget.devicePixelRatioF();
    if (const char* want = std::getenv("VELO_EXPECT_RATIO")) {
        ASSERT_DOUBLE_EQ(ratio, std::atof(want)) << "the offscreen screen's ratio";
    }
    std::vector<QImage> paints;
    for (int paint = 1; paint <= 2; ++paint) {
        paints.push_back(f.widget.grab().toImage());
        dump(paints.back(), QStringLiteral("sharp_screen_%1_%2").arg(ratio).arg(paint));
        ASSERT_EQ(paints.back().devicePixelRatio(), ratio);
        EXPECT_EQ(joined(blurs(paints.back(), f.widget.plot()->plotArea(), ratio)), "") << "ratio " << ratio << ", paint " << paint;
    }
    // The focus frame: two logical pixels wide, in whole device pixels, at the control's left and
    // right edges alike.
    const QImage& shown = paints[0];
    for (const auto& [from, step] : {std::pair{QPoint(0, shown.height() / 2), QPoint(1, 0)},
             std::pair{QPoint(shown.width() - 1, shown.height() / 2), QPoint(-1, 0)}}) {
        const std::vector<PixelRun> edge = runs(shown, from, step, 8);
        EXPECT_EQ(QColor::fromRgba(edge[0].colour), f.widget.palette().color(QPalette::Highlight));
        EXPECT_EQ(edge[0].length, std::lround(2 * ratio)) << "focus frame from x = " << from.x();
        EXPECT_EQ(edge[1].colour, Background);
    }
    // The kept frame is the one drawn at the device's own resolution, texts and all, not a
    // picture scaled to it.
    EXPECT_TRUE(paints[0] == paints[1]) << "the kept frame differs from the frame drawn directly";
}

// A copied image at each common ratio, whatever the screen's.
TEST(Sharpness, CopiedImageIsSharpAtCommonRatios)
{
    GriddedPlot f;
    for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
        const QImage image = f.widget.renderImage(ratio);
        dump(image, QStringLiteral("sharp_copy_%1").arg(ratio));
        EXPECT_EQ(joined(blurs(image, f.widget.plot()->plotArea(), ratio)), "") << "ratio " << ratio;
    }
}

namespace {

// --- Palette --------------------------------------------------------------------------------

QPalette darkPalette()
{
    QPalette dark;
    const std::map<QPalette::ColorRole, QColor> colours{{QPalette::Window, QColor(0x20, 0x22, 0x25)},
        {QPalette::Button, QColor(0x2a, 0x2d, 0x32)}, {QPalette::Base, QColor(0x14, 0x15, 0x17)},
        {QPalette::WindowText, QColor(0xe8, 0xe6, 0xe3)}, {QPalette::Text, QColor(0xf0, 0xee, 0xea)},
        {QPalette::ButtonText, QColor(0xe8, 0xe6, 0xe3)}, {QPalette::Highlight, QColor(0x3d, 0x7e, 0xd6)}};
    for (const auto& [role, colour] : colours)
        dark.setColor(role, colour);
    return dark;
}

// What the screen shows of the widget once pending paints are done.
QImage onScreen(QWidget& widget)
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    return widget.screen()->grabWindow(widget.winId()).toImage();
}

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// What `r` (logical pixels of `image`) shows: how much of it is `background`, and the ink on it
// (the pixel least like the background).
struct Region {
    double backgroundShare = 0.0;
    QColor ink;
};

Region region(const QImage& image, QRectF r, QColor background)
{
    const double ratio = image.devicePixelRatio();
    const QRect device = QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect();
    Region out{0.0, background};
    int count = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            out.backgroundShare += c.rgb() == background.rgb();
            ++count;
            if (distance(c, background) > distance(out.ink, background))
                out.ink = c;
        }
    out.backgroundShare /= std::max(1, count);
    return out;
}

} // namespace

// The background, the axes' labels and the title follow the desktop's colours when they change
// while the control is on screen, without anything else changing: the kept frame is drawn anew.
TEST(Palette, ControlFollowsTheDesktopPaletteWhileRunning)
{
    const QPalette light = QApplication::palette();
    view::PlotWidget widget;
    widget.resize(400, 300);
    widget.plot()->texts().item(0).setText("Title");
    widget.plot()->axis(AxisId::Y).setRange({0, 10});
    widget.show();
    for (const auto& [name, palette] : {std::pair{"dark", darkPalette()}, std::pair{"light", light}}) {
        for (int paint = 0; paint < 2; ++paint) {  // the frame is kept from the second paint on
            widget.update();
            onScreen(widget);
        }
        QApplication::setPalette(palette);
        const QImage image = onScreen(widget);
        dump(image, QStringLiteral("palette_%1").arg(name));
        const model::PlotArea a = widget.plot()->plotArea();
        const QColor background = palette.color(QPalette::Button);
        const QColor text = palette.color(QPalette::Text);
        const std::vector<std::pair<const char*, QRectF>> parts{{"title", QRectF(a.left, 0, a.width, a.top - 2)},
            {"tick labels", QRectF(0, a.top, a.left - 6, a.height)}};
        for (const auto& [part, r] : parts) {
            const Region shown = region(image, r, background);
            EXPECT_GT(shown.backgroundShare, 0.5) << name << ": " << part;
            // Thin antialiased strokes come near the text colour without reaching it.
            EXPECT_LT(distance(shown.ink, text), distance(background, text) / 8) << name << ": " << part;
        }
    }
    QApplication::setPalette(light);
}
