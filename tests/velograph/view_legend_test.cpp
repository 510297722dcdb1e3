// The legend: its entries, where it goes and the room it takes, a click that hides a curve, and
// what a screen reader reads of it.
#include "view_output_fixture.h"

#include "velograph/view/plot_accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace velograph;
using test::OutputFixture;
using view::LegendEntry;
using view::LegendPosition;

namespace {
QRectF areaOf(const view::PlotWidget& w)
{
    const model::PlotArea& a = w.plot()->plotArea();
    return QRectF(a.left, a.top, a.width, a.height);
}

void click(view::PlotWidget& w, QPointF at)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, w.mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}
} // namespace

TEST(Legend, ListsEachCurveItsBandAndLimitsThenThePlotsInOrder)
{
    OutputFixture f;
    f.widget.addLimit(QStringLiteral("far above"), {0, 1}, {5, 5}, view::LimitKind::Upper);
    f.widget.plot()->limits().add("not drawn", model::SpanSamples(std::vector<double>{0, 1}),
        model::SpanSamples(std::vector<double>{2, 2}), 1, false, true);
    f.widget.setLegendPosition(LegendPosition::TopRight);
    QStringList seen;
    for (const LegendEntry& e : f.widget.legend().entries)
        seen << e.name;
    // The curve's own list has an upper limit only: no band of its own.
    EXPECT_EQ(seen.join(u','), QStringLiteral("signal,ceiling,reference,Band,upper,lower,far above"));
    const auto& entries = f.widget.legend().entries;
    EXPECT_EQ(entries[0].kind, LegendEntry::Kind::Curve);
    EXPECT_EQ(entries[1].kind, LegendEntry::Kind::Limit);
    EXPECT_TRUE(entries[1].dashed);  // it has no colour of its own, so it is drawn dashed, as it is in the plot
    EXPECT_EQ(entries[2].line, QColor(Qt::cyan));
    EXPECT_EQ(entries[3].kind, LegendEntry::Kind::Band);
    EXPECT_TRUE(entries[3].fill.isValid());
}

TEST(Legend, GoesInsideACornerOrOutsideWhereThePlotAreaMakesRoom)
{
    OutputFixture f;
    const QRectF plain = areaOf(f.widget);
    const QRectF control(QPointF(0, 0), QSizeF(f.widget.size()));
    struct Case {
        LegendPosition position;
        bool inside;
    };
    for (const Case c : {Case{LegendPosition::TopLeft, true}, Case{LegendPosition::TopRight, true},
             Case{LegendPosition::BottomLeft, true}, Case{LegendPosition::BottomRight, true},
             Case{LegendPosition::Right, false}, Case{LegendPosition::Below, false}}) {
        SCOPED_TRACE(int(c.position));
        f.widget.setLegendPosition(c.position);
        const QRectF box = f.widget.legend().box;
        const QRectF area = areaOf(f.widget);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_TRUE(control.contains(box));
        if (c.inside) {
            EXPECT_EQ(area, plain);
            EXPECT_TRUE(area.contains(box));
            const bool left = c.position == LegendPosition::TopLeft || c.position == LegendPosition::BottomLeft;
            const bool top = c.position == LegendPosition::TopLeft || c.position == LegendPosition::TopRight;
            EXPECT_EQ(box.center().x() < area.center().x(), left);
            EXPECT_EQ(box.center().y() < area.center().y(), top);
        } else if (c.position == LegendPosition::Right) {
            EXPECT_LT(area.right(), plain.right() - box.width() / 2);
            EXPECT_EQ(area.height(), plain.height());
            EXPECT_GE(box.left(), area.right());
        } else {
            EXPECT_LT(area.bottom(), plain.bottom() - box.height() / 2);
            EXPECT_EQ(area.width(), plain.width());
            EXPECT_GE(box.top(), area.bottom());
        }
        for (const LegendEntry& e : f.widget.legend().entries)
            EXPECT_TRUE(box.contains(e.box)) << e.name.toStdString();
    }
    // Back to no legend: the plain layout and picture, exactly.
    const QImage withLegend = f.widget.renderImage();
    f.widget.setLegendPosition(LegendPosition::None);
    EXPECT_EQ(areaOf(f.widget), plain);
    EXPECT_TRUE(f.widget.legend().entries.empty());
    OutputFixture never;
    EXPECT_EQ(f.widget.renderImage(), never.widget.renderImage());
    EXPECT_NE(withLegend, never.widget.renderImage());
}

TEST(Legend, AClickOnACurvesEntryHidesAndShowsItButKeepsItsVerdict)
{
    OutputFixture f;
    // Above the plot's upper limit, so that its verdict is false and its outside marks show.
    f.reference->setData(0, 2000, {1.1, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1});
    f.widget.setLegendPosition(LegendPosition::Right);
    const QImage shown = f.widget.renderImage();
    ASSERT_GT(test::pixelsOf(shown, Qt::cyan), 100);
    EXPECT_FALSE(f.reference->withinLimits());

    const LegendEntry& entry = f.widget.legend().entries[2];
    ASSERT_EQ(entry.name, QStringLiteral("reference"));
    click(f.widget, entry.box.center());
    EXPECT_FALSE(f.reference->visible());
    EXPECT_FALSE(f.widget.legend().entries[2].shown);
    EXPECT_FALSE(f.reference->withinLimits());
    EXPECT_FALSE(f.widget.measurement().shown);  // the click measured nothing
    const QImage hidden = f.widget.renderImage();
    // The curve and its red outside marks are gone; only the faded sample is left of its cyan.
    EXPECT_LT(test::pixelsOf(hidden, Qt::cyan), 10);
    EXPECT_LT(test::pixelsOf(hidden, Qt::red), test::pixelsOf(shown, Qt::red) / 4);

    click(f.widget, f.widget.legend().entries[2].box.center());
    EXPECT_TRUE(f.reference->visible());
    EXPECT_EQ(f.widget.renderImage(), shown);

    // A limit's entry tells what it is, and a click on it does nothing.
    click(f.widget, f.widget.legend().entries[1].box.center());
    EXPECT_EQ(f.widget.renderImage(), shown);
}

TEST(Legend, IsReadByScreenReadersEntryByEntry)
{
    OutputFixture f;
    f.widget.setLegendPosition(LegendPosition::BottomLeft);
    QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(&f.widget);
    ASSERT_NE(plot, nullptr);
    ASSERT_EQ(plot->childCount(), 1 + int(f.widget.legend().entries.size()));
    QStringList read;
    for (int i = 1; i < plot->childCount(); ++i) {
        QAccessibleInterface* entry = plot->child(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(plot->indexOfChild(entry), i);
        read << entry->text(QAccessible::Name);
    }
    EXPECT_EQ(read.join(u'|'), QStringLiteral("Curve \u201csignal\u201d|Limit \u201cceiling\u201d|"
                                             "Curve \u201creference\u201d|Band|Limit \u201cupper\u201d|"
                                             "Limit \u201clower\u201d"));
    QAccessibleInterface* reference = plot->child(3);
    EXPECT_EQ(reference->role(), QAccessible::CheckBox);
    EXPECT_TRUE(reference->state().checked);
    f.reference->setVisible(false);
    EXPECT_FALSE(reference->state().checked);
    EXPECT_TRUE(plot->text(QAccessible::Description).contains(QStringLiteral("\u201creference\u201d, 11 points")));
    EXPECT_TRUE(plot->text(QAccessible::Description).contains(QStringLiteral("hidden")));

    // A screen reader hears of the check mark that changed, and of entries that come or go.
    static std::vector<QAccessible::Event> heard;
    heard.clear();
    view::tellScreenReaders(f.widget, [](QAccessibleEvent* e) { heard.push_back(e->type()); });
    EXPECT_NE(std::find(heard.begin(), heard.end(), QAccessible::StateChanged), heard.end());
    f.widget.setLegendPosition(LegendPosition::None);
    heard.clear();
    view::tellScreenReaders(f.widget, [](QAccessibleEvent* e) { heard.push_back(e->type()); });
    EXPECT_NE(std::find(heard.begin(), heard.end(), QAccessible::ObjectReorder), heard.end());
    EXPECT_EQ(plot->childCount(), 1);
    EXPECT_FALSE(reference->isValid());
}
