// What a paint draws and where, worked out without painting: the order of the data's layers, and
// the layout of the frame as a function of the plot and the control's size.
#include "velograph/view/data_layers.h"
#include "velograph/view/plot_layout.h"

#include "velograph/model/plot.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace velograph::model {
void PrintTo(const PlotArea& a, std::ostream* out)
{
    *out << a.left << "," << a.top << " " << a.width << "x" << a.height;
}
} // namespace velograph::model

namespace velograph {
namespace {

// The layers as "curve C", "limit U" and "band U/L", in the order they are drawn.
std::string drawn(const model::Plot& plot)
{
    std::string text;
    for (const view::DataLayer& l : view::dataLayers(plot)) {
        text += text.empty() ? "" : ", ";
        switch (l.kind) {
        case view::DataLayer::Kind::Curve: text += "curve " + l.curve->name(); break;
        case view::DataLayer::Kind::Limit: text += "limit " + l.limit->name(); break;
        case view::DataLayer::Kind::Band: text += "band " + l.limit->name() + "/" + l.lower->name(); break;
        }
    }
    return text;
}

struct Scene {
    model::Plot plot;
    const std::vector<double> xs{0, 10};
    const std::vector<double> ys{0, 1};

    Scene() { plot.mainSwitch().setOn(true); }
    std::shared_ptr<model::Curve> curve(const std::string& name, int level = 0)
    {
        auto c = plot.curves().add(name, 0, 1, model::SpanSamples(ys));
        c->data().setLevel(level);
        return c;
    }
    void limit(model::LimitList& list, const std::string& name, int kind, int level = 0, bool visible = true)
    {
        list.add(name, model::SpanSamples(xs), model::SpanSamples(ys), kind, visible, true)->data().setLevel(level);
    }
    void limit(const std::string& name, int kind, int level = 0) { limit(plot.limits(), name, kind, level); }
};

constexpr int Upper = 1;
constexpr int Lower = 2;

TEST(DataLayers, ByLevelThenInCreationOrderWithEachBandUnderItsEarlierLimit)
{
    struct Case {
        const char* what;
        std::function<void(Scene&)> build;
        const char* expected;
    };
    const Case cases[] = {
        {"a band created after a curve of its level lies over the curve",
            [](Scene& s) { s.curve("C"); s.limit("U", Upper); s.limit("L", Lower); },
            "curve C, band U/L, limit U, limit L"},
        {"a band created before a curve lies under it",
            [](Scene& s) { s.limit("U", Upper); s.limit("L", Lower); s.curve("C"); },
            "band U/L, limit U, limit L, curve C"},
        {"a higher level lies over what was created later",
            [](Scene& s) { s.curve("C", 1); s.limit("U", Upper); s.limit("L", Lower); s.curve("D"); },
            "band U/L, limit U, limit L, curve D, curve C"},
        {"the band goes just under its lower limit when that came first",
            [](Scene& s) { s.limit("L", Lower); s.curve("C"); s.limit("U", Upper); },
            "band U/L, limit L, curve C, limit U"},
        {"the band takes its upper limit's level",
            [](Scene& s) { s.limit("L", Lower); s.curve("C"); s.limit("U", Upper, 1); },
            "limit L, curve C, band U/L, limit U"},
        {"a curve's own limits and band lie by the same rule",
            [](Scene& s) {
                auto c = s.curve("C");
                s.limit(c->limits(), "U", Upper);
                s.limit(c->limits(), "L", Lower);
                s.curve("D");
            },
            "curve C, band U/L, limit U, limit L, curve D"},
        {"a hidden limit still bounds its band",
            [](Scene& s) { s.curve("C"); s.limit(s.plot.limits(), "U", Upper, 0, false); s.limit("L", Lower); },
            "curve C, band U/L, limit L"},
        {"without the main switch there is no band",
            [](Scene& s) { s.plot.mainSwitch().setOn(false); s.curve("C"); s.limit("U", Upper); s.limit("L", Lower); },
            "curve C, limit U, limit L"},
    };
    for (const Case& c : cases) {
        Scene s;
        c.build(s);
        EXPECT_EQ(drawn(s.plot), c.expected) << c.what;
    }
}

// A plot whose view depends on its plot area: a wide map, fitted to the area at one scale on both
// axes.
struct MapPlot {
    class SizeOnlyLoader final : public model::ImageLoader {
    public:
        model::ImageResult probe(const std::string&) override { return {nullptr, {900, 200}, {}}; }
        model::ImageResult load(const std::string&) override
        {
            return {std::make_shared<model::DecodedPicture>(), {900, 200}, {}};
        }
    };

    model::Plot plot;
    MapPlot()
    {
        plot.texts().item(model::TextRole::Title).setText("Map");
        plot.texts().item(model::TextRole::YTitle).setText("North");
        plot.setImageLoader(std::make_shared<SizeOnlyLoader>());
        plot.pictures().add("map", "/tmp/map.png", -4.5e5, 0, 0.001, 0.001);
        plot.bitmapMode().setOn(true);
    }
};

// An axis's labels as "0, 500000, 1000000", the lines of a label joined by "/".
std::string labelsOf(const view::AxisLabels& l)
{
    QStringList all;
    for (const QStringList& lines : l.labels)
        all.push_back(lines.join(u'/'));
    return all.join(QStringLiteral(", ")).toStdString();
}

// The layout depends on the plot and the size only, not on the plot area the plot held before;
// its labels are those of the ranges the axes show once that area is stored.
TEST(PlotLayout, IsAFunctionOfThePlotAndTheSizeWithTheLabelsOfTheAreaItFinds)
{
    for (QSizeF size : {QSizeF(400, 300), QSizeF(250, 600), QSizeF(150, 208), QSizeF(173, 179)}) {
        MapPlot m;
        const view::PlotLayout fresh = view::layOutPlot(m.plot, size);
        for (const model::PlotArea held : {model::PlotArea{0, 0, 10, 1000}, model::PlotArea{5, 5, 2000, 20}}) {
            m.plot.setPlotArea(held);
            EXPECT_EQ(view::layOutPlot(m.plot, size).area, fresh.area) << size.width() << "x" << size.height();
        }
        m.plot.setPlotArea(fresh.area);
        const view::PlotLayout around = view::layOutAround(m.plot, size, fresh.area);
        EXPECT_EQ(labelsOf(fresh.x), labelsOf(around.x)) << size.width() << "x" << size.height();
        EXPECT_EQ(labelsOf(fresh.y), labelsOf(around.y)) << size.width() << "x" << size.height();
        // Each area found refits the map, which changes the labels and the room they need: the
        // area is the one its own labels need, found again once the ranges are held where it put them.
        m.plot.zoom(1.0, 0, 0);
        EXPECT_EQ(view::layOutPlot(m.plot, size).area, fresh.area) << size.width() << "x" << size.height();
    }
}

} // namespace
} // namespace velograph
