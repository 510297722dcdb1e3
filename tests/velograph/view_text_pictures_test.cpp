// Texts from kept pictures land exactly as the raster engine draws them: at whole and fractional
// places, moved by whole pixels onto a picture made elsewhere, on both direct formats, and where
// the background under the text is not plain or the clip cuts it (the engine draws those).
#include "velograph/view/raster_target.h"
#include "velograph/view/text_pictures.h"

#include "paint_compare.h"

#include <QPainter>
#include <QStaticText>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace velograph;

namespace {

struct TextCase {
    std::string name;
    std::vector<QPointF> places;  // drawn one after another, each on a fresh background
    std::function<void(QImage&)> background = [](QImage&) {};
    std::function<void(QPainter&)> set = [](QPainter&) {};
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<TextCase> cases()
{
    const QPointF at(20.3, 10.7);
    const QPointF whole(5, 3);
    return {
        {"WholePlace", {QPointF(20, 10), QPointF(20, 10), QPointF(20, 10)}},
        {"FractionalPlace", {at, at, at}},
        {"JustBelowASixtyFourth", {QPointF(20 + 16.999 / 64, 10), QPointF(20 + 16.999 / 64, 10), QPointF(20 + 17.0 / 64, 10)}},
        // The picture made at the first place serves the others: same fraction, whole pixels away.
        {"MovedByWholePixels", {at, at, at + whole, at + whole * 2, at - whole}},
        {"AnotherFractionAfterThePicture", {at, at, at + QPointF(0.5, 0), at + QPointF(0.5, 0.25)}},
        {"BackgroundNotPlainUnderTheText", {at, at, at},
            [](QImage& image) {
                QPainter p(&image);
                p.fillRect(QRect(30, 0, 1, image.height()), Qt::red);
            }},
        {"ClipCutsTheText", {at, at, at}, [](QImage&) {}, [](QPainter& p) { p.setClipRect(QRect(0, 0, 32, 40)); }},
        {"TextPastTheImageEdge", {QPointF(-4.5, 10.25), QPointF(-4.5, 10.25), QPointF(70.5, 10.25)}},
    };
}

class TextPictureCase : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextPictureCase, LandsAsTheEngineDrawsIt)
{
    const TextCase& c = GetParam();
    const QString text = QStringLiteral("-12.5 kV");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage background(90, 40, format);
        background.fill(QColor(40, 40, 48));
        c.background(background);
        view::TextPictures pictures;
        QStaticText kept(text);
        QStaticText reference(text);
        auto paint = [&](QPointF place, bool fromPictures) {
            QImage surface = background.copy();
            QPainter p(&surface);
            c.set(p);
            p.setFont(font);
            p.setPen(QColor(230, 230, 120));
            if (fromPictures) {
                const std::optional<view::DirectRaster> direct = view::RasterTarget::of(p).direct(p);
                EXPECT_TRUE(direct);
                pictures.draw(p, direct ? &*direct : nullptr, place, kept);
            } else {
                p.drawStaticText(place, reference);
            }
            p.end();
            return surface;
        };
        for (std::size_t k = 0; k < c.places.size(); ++k) {
            const QPointF place = c.places[k];
            EXPECT_EQ(test::difference(paint(place, true), paint(place, false)), "")
                << "format " << format << ", draw " << k << " at " << place.x() << ", " << place.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, TextPictureCase, ::testing::ValuesIn(cases()),
    [](const ::testing::TestParamInfo<TextCase>& p) { return p.param.name; });

} // namespace
