// Bandfill's four limit names, as the real control renders them at the window's designed size
// and at twice its pixels: each is shown, none printed over another.

#include "bandfill/form1.h"

#include "program_test.h"

#include "velograph/model/plot.h"
#include "velograph/view/plot_widget.h"

#include <QImage>

#include <array>

namespace bandfill_test {
namespace {

using velograph::model::Limit;

class BandfillNames : public testsupport::ProgramTest<Form1> {
protected:
    void SetUp() override { open({.plot = testsupport::Plot::Real, .rounding = forms::Rounding::Pixels}); }

    QWidget& plot() const { return *form->Velograph1.widget(); }
    std::array<Limit*, 4> limits() const
    {
        velograph::model::Plot& p = *qobject_cast<velograph::view::PlotWidget*>(&plot())->plot();
        auto& own = p.curves().item(0)->limits();
        return {own.item(0).get(), own.item(1).get(), p.limits().item(0).get(), p.limits().item(1).get()};
    }
    QImage render(double ratio) const
    {
        QImage image(plot().size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        plot().render(&image);
        return image;
    }
};

// Where changing one limit's colour changes the picture with names but not the picture without:
// the pixels of its name, wherever it was placed. A limit's colour is no part of the placing.
// Two names whose letters touch read as one word, so their boxes must keep a pixel apart.
TEST_F(BandfillNames, NoTwoNamesMeetAtTheDesignedSizeNorAtScaleTwo)
{
    const std::array<Limit*, 4> named = limits();
    const auto renderAll = [&](double ratio, bool names) {
        for (Limit* l : named)
            l->setShowName(names);
        return render(ratio);
    };
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        std::array<QRect, 4> boxes{};
        for (std::size_t i = 0; i < named.size(); ++i) {
            std::array<QImage, 2> shown, bare;
            for (const int k : {0, 1}) {
                named[i]->data().color().set(k == 0 ? 0xFF00FF : 0x00FF00);
                shown[k] = renderAll(ratio, true);
                bare[k] = renderAll(ratio, false);
            }
            for (int y = 0; y < shown[0].height(); ++y)
                for (int x = 0; x < shown[0].width(); ++x)
                    if (shown[0].pixel(x, y) != shown[1].pixel(x, y) && bare[0].pixel(x, y) == bare[1].pixel(x, y))
                        boxes[i] |= QRect(x, y, 1, 1);
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_FALSE(boxes[i].isEmpty()) << named[i]->name() << " is not shown";
            for (std::size_t k = i + 1; k < boxes.size(); ++k)
                EXPECT_FALSE(boxes[i].adjusted(-1, -1, 1, 1).intersects(boxes[k]))
                    << named[i]->name() << " meets or touches " << named[k]->name();
        }
    }
}

} // namespace
} // namespace bandfill_test
