// Arrows as a person sees them: at every angle, for each direction and with the tangent on and
// off, the head sits where angle and length put it, pointed, from a blue marker on black and
// with the light outline, at device pixel ratios 1 and 2.
#include "velograph/view/marker_item.h"
#include "velograph/view/marker_layer.h"

#include "velograph/model/change_bus.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

using namespace velograph;

namespace {

// 20 logical pixels a data unit on both axes, data 0..10 over 200 × 200, +Y up.
const view::ScaleMap X(0, 10, 0, 200);
const view::ScaleMap Y(0, 10, 200, 0);
// The marker at data (5, 5) lands on logical (100, 100), a pixel corner; it is drawn around the
// centre of the device pixel there.
const QPointF Corner(100, 100);
constexpr double LengthUnits = 3;       // 60 logical pixels
constexpr double Far = LengthUnits * 20;

struct Picture {
    QImage image;
    double ratio;

    // The device pixel under a logical point; black outside the picture.
    QColor colourAt(QPointF p) const
    {
        const QPoint device(int(std::floor(p.x() * ratio)), int(std::floor(p.y() * ratio)));
        return image.rect().contains(device) ? image.pixelColor(device) : QColor(Qt::black);
    }
    // How much of it the arrow's own blue covers, 0 to 1: blue over black raises only the blue
    // channel, the light outline all three alike.
    double blueAt(QPointF p) const
    {
        const QColor c = colourAt(p);
        return std::max(0, c.blue() - c.red()) / 255.0;
    }
    // How much of it the light outline covers: the arrow's blue has no red in it.
    double outlineAt(QPointF p) const { return colourAt(p).red() / 192.0; }
    bool darkAt(QPointF p) const { return colourAt(p).lightness() < 20; }
};

Picture draw(int direction, double angle, bool tangent, double ratio, const view::ScaleMap& y = Y)
{
    model::MarkerList markers(std::make_shared<model::ChangeBus>());
    model::Arrow& arrow = markers.add(5, 5, 0x00FF0000, 12)->arrow();
    arrow.setLength(LengthUnits);
    arrow.setAngle(angle);
    arrow.setTangent(tangent);
    arrow.setDirection(direction);
    Picture p{QImage(int(200 * ratio), int(200 * ratio), QImage::Format_ARGB32_Premultiplied), ratio};
    p.image.setDevicePixelRatio(ratio);
    p.image.fill(Qt::black);
    QPainter painter(&p.image);
    const QPalette palette;
    view::MarkerLayer(markers, palette, QColor(0, 0, 0)).draw(painter, X, y, QRectF(0, 0, 200, 200));
    painter.end();
    if (const char* dir = std::getenv("VELO_DUMP"))
        p.image.save(QString("%1/arrow_%2_%3_%4_%5.png").arg(dir).arg(direction).arg(angle).arg(tangent).arg(ratio));
    return p;
}

} // namespace

TEST(Arrow, HeadSitsWhereAngleAndLengthPutItAtEveryAngle)
{
    const double rim = view::markerRadius(model::MarkerStyle::FilledCircle);
    for (double ratio : {1.0, 2.0}) {
        for (int k = 0; k < 8; ++k) {
            for (bool tangent : {false, true}) {
                for (int direction : {0, 1, 2}) {
                    const double angle = k * std::numbers::pi / 4;
                    SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", angle " << k << "/4 pi, tangent "
                                                    << tangent << ", direction " << direction);
                    const Picture p = draw(direction, angle, tangent, ratio);
                    // On screen +Y is up; the tangent turns a quarter anticlockwise.
                    const double drawn = angle + (tangent ? std::numbers::pi / 2 : 0);
                    const QPointF u(std::cos(drawn), -std::sin(drawn));
                    const QPointF n(-u.y(), u.x());
                    const QPointF centre = view::pixelCentre(Corner, ratio);
                    const auto along = [&](double d, double side = 0) { return centre + u * d + n * side; };
                    // Width of the arrow's blue across it, logical pixels.
                    const auto width = [&](double d) {
                        double w = 0;
                        for (double t = -6; t <= 6; t += 0.125)
                            w += p.blueAt(along(d, t)) * 0.125;
                        return w;
                    };
                    const double shaft = width(Far / 2);
                    const double nearFar = width(Far - 6.5);
                    const double nearMarker = width(rim + 6.5);
                    EXPECT_GT(shaft, 0.75);
                    EXPECT_LT(shaft, 2.5);
                    if (direction == 1) {
                        EXPECT_GT(nearFar, shaft + 2) << "no head at the far end";
                        EXPECT_LT(std::abs(nearMarker - shaft), 1) << "a head at the marker";
                    } else if (direction == 2) {
                        EXPECT_GT(nearMarker, shaft + 2) << "no head at the marker";
                        EXPECT_LT(std::abs(nearFar - shaft), 1) << "a head at the far end";
                    } else {
                        EXPECT_LT(std::abs(nearFar - shaft), 1) << "a head on a plain line";
                        EXPECT_LT(std::abs(nearMarker - shaft), 1) << "a head on a plain line";
                    }
                    // The arrow ends at its length: blue just before, none beyond, and nothing
                    // at all behind the marker.
                    EXPECT_GT(p.blueAt(along(Far - 2.5)), 0.5);
                    for (double d = Far + 1; d <= Far + 4; d += 0.5)
                        EXPECT_LT(p.blueAt(along(d)), 0.1) << "blue " << d - Far << " beyond the far end";
                    EXPECT_TRUE(p.darkAt(along(-20)));
                    // Blue on black: a light outline along both sides.
                    EXPECT_GT(p.outlineAt(along(Far / 2, 1.25)), 0.3);
                    EXPECT_GT(p.outlineAt(along(Far / 2, -1.25)), 0.3);
                    // A pointed head: next to its tip it is clearly narrower than the shaft.
                    if (direction == 1) {
                        EXPECT_LT(width(Far - 0.75), shaft - 0.5) << "a blunt tip";
                    }
                    if (direction == 2) {
                        EXPECT_LT(width(rim + 0.75), shaft - 0.5) << "a blunt tip";
                    }
                }
            }
        }
    }
}

TEST(Arrow, ItsLengthIsInUnitsOfTheXAxisAlongEitherAxis)
{
    // A unit of Y drawn half as long as a unit of X: the arrow is as long up as across.
    const view::ScaleMap squashedY(-5, 15, 200, 0);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(testing::Message() << "angle " << k << "/2 pi");
        const double angle = k * std::numbers::pi / 2;
        const Picture p = draw(0, angle, false, 1.0, squashedY);
        const QPointF u(std::cos(angle), -std::sin(angle));
        const QPointF centre = view::pixelCentre(Corner, 1.0);
        EXPECT_GT(p.blueAt(centre + u * (Far - 2.5)), 0.5) << "shorter than its length";
        for (double d = Far + 1; d <= Far + 4; d += 0.5)
            EXPECT_LT(p.blueAt(centre + u * d), 0.1) << "blue " << d - Far << " beyond the far end";
    }
}
