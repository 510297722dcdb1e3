// The map as Terrameter draws it: each place lies on the drawn map where its kilometres put it,
// land on land and sea on sea, so that a map drawn mirrored or shifted shows.

#include "capitals.h"
#include "terrameter_test.h"

#include "velograph/view/plot_widget.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace terrameter_test {
namespace {

// Places well away from any coast, so that a pixel or two of rounding keeps them where they are.
inline constexpr Capital BayOfBiscay{"Bay of Biscay", -6.0, 45.5};
inline constexpr Capital BlackSea{"Black Sea", 34.0, 43.3};
inline constexpr Capital Tyrrhenian{"Tyrrhenian Sea", 12.0, 39.5};
inline constexpr Capital NorthSea{"North Sea", 3.0, 56.0};

class TerrameterMap : public TerrameterTest {};

TEST_F(TerrameterMap, EachPlaceLiesOnTheDrawnMapWhereItsKilometresSay)
{
    open(testsupport::Plot::Real, forms::Rounding::Pixels);
    auto* plot = qobject_cast<velograph::view::PlotWidget*>(form->Velograph1.widget());
    ASSERT_NE(plot, nullptr);
    const QImage drawn = plot->renderImage();
    struct Place {
        Capital place;
        bool land;
    };
    const Place places[] = {
        {Paris, true}, {Berlin, true}, {Madrid, true}, {Warsaw, true}, {Vienna, true}, {Moscow, true},
        {Rome, true}, {BayOfBiscay, false}, {BlackSea, false}, {Tyrrhenian, false}, {NorthSea, false},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(std::string(p.place.name));
        const Kilometres km = plotPosition(p.place);
        const QPoint at(int(std::floor(form->Velograph1.Axes().XAxis().ValueToPixel(km.x))),
            int(std::floor(form->Velograph1.Axes().YAxis().ValueToPixel(km.y))));
        ASSERT_TRUE(drawn.rect().contains(at)) << at.x() << ", " << at.y();
        // The map's land is olive, its sea dark blue.
        const QColor c = drawn.pixelColor(at);
        EXPECT_EQ(c.green() > c.blue(), p.land) << "drawn " << c.name().toStdString() << " at " << at.x() << ", " << at.y();
    }
}

} // namespace
} // namespace terrameter_test
