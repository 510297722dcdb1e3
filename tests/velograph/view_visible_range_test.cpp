// The points a curve's line is drawn through when its start lies left of the plot area: the
// line that enters at the left edge must look as the line through every point does, whatever
// fraction of a step the edge cuts, for thin and wide pens, antialiased or not.
#include "velograph/view/decimate.h"
#include "velograph/view/min_max_pyramid.h"
#include "velograph/view/paint_scratch.h"
#include "velograph/view/polyline.h"
#include "velograph/view/raster_target.h"
#include "velograph/view/stroke_polyline.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace velograph::view;

namespace {

const QSize Size(300, 200);

// Values that swing steeply, so that the segments crossing the left edge slope.
std::vector<double> zigzag(std::size_t n)
{
    std::vector<double> y(n);
    for (std::size_t i = 0; i < n; ++i)
        y[i] = (i % 2 == 0 ? 0.8 : -0.7) * std::cos(double(i) * 0.05);
    return y;
}

QImage stroke(const Polyline& line, double pen, bool antialiased)
{
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, antialiased);
    p.setClipRect(QRectF(QPointF(0, 0), QSizeF(Size)));
    p.setPen(QPen(QColor(255, 255, 0), pen));
    StrokeScratch scratch;
    strokePolyline(p, line, RasterTarget::of(p, Rendering::Reference), scratch);
    return image;
}

// The pixels of the left half where the two pictures differ by more than a few levels in some
// channel: antialiased, overlapping segments outside the area may shift a blend by a level.
int leftHalfDifferences(const QImage& a, const QImage& b)
{
    int differ = 0;
    for (int row = 0; row < a.height(); ++row)
        for (int column = 0; column < a.width() / 2; ++column) {
            const QColor p = a.pixelColor(column, row);
            const QColor q = b.pixelColor(column, row);
            differ += std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())}) > 4;
        }
    return differ;
}

TEST(VisibleRange, TheLineEnteringAtTheLeftEdgeLooksAsTheLineThroughEveryPoint)
{
    struct Case {
        const char* what;
        double step;  // pixels between points
    };
    const Case cases[] = {{"sparse", 7.0}, {"a point every two pixels", 2.0}, {"dense", 0.6}};
    for (const Case& c : cases) {
        for (double fraction : {0.1, 0.45, 0.8}) {
            for (double pen : {1.0, 3.0}) {
                for (bool antialiased : {false, true}) {
                    SCOPED_TRACE(std::string(c.what) + ", the edge at " + std::to_string(fraction) + " of a step, pen "
                        + std::to_string(pen) + (antialiased ? ", antialiased" : ", aliased"));
                    const double start = 40 + fraction;  // the index at the area's left edge
                    const double visible = Size.width() / c.step;
                    const std::vector<double> y = zigzag(std::size_t(start + visible) + 60);
                    const ScaleMap x(start, start + visible, 0, Size.width());
                    const ScaleMap yMap(-1, 1, Size.height(), 0);
                    // Placed by the same sum as the drawn line's points, so that only which
                    // points are drawn can differ.
                    Polyline every;
                    for (std::size_t i = 0; i < y.size(); ++i)
                        every.add(QPointF(x.toPixel(0) + x.factor() * double(i), yMap.toPixel(y[i])));
                    Polyline shown;
                    curveLine(CurvePoints{0.0, 1.0, y}, nullptr, x, yMap, 0, Size.width(), 1.0, antialiased, shown, pen);
                    EXPECT_EQ(leftHalfDifferences(stroke(shown, pen, antialiased), stroke(every, pen, antialiased)), 0);
                }
            }
        }
    }
}

} // namespace
