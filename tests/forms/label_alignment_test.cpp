// Where a label's caption is painted in a tall label: a centred caption in the middle both ways,
// a left or right one along the top edge.

#include "test_window.h"

#include "forms/widget_builder.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace forms::test {
namespace {

// The smallest rectangle holding every pixel that differs from the background's.
QRect inkOf(const QImage& image)
{
    const QRgb background = image.pixel(image.width() - 2, image.height() - 2);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(LabelAlignment, ACentredCaptionSitsInTheMiddleOthersAlongTheTop)
{
    const std::unique_ptr<Session> session = headlessSession();
    QWidget parent;
    struct Case {
        Alignment alignment;
        bool middleAcross;  // else: against the left or right edge
        bool middleDown;    // else: along the top edge
    };
    for (const Case c : {Case{Alignment::Center, true, true}, Case{Alignment::Left, false, false},
             Case{Alignment::Right, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        const WidgetDesign design{.kind = WidgetKind::Label, .name = "Label1", .caption = "FAIL", .alignment = c.alignment};
        QWidget* label = buildWidget(design, &parent, *session);
        label->resize(120, 90);
        const QRect ink = inkOf(label->grab().toImage());
        ASSERT_FALSE(ink.isEmpty());
        const int above = ink.top(), below = 90 - 1 - ink.bottom();
        const int before = ink.left(), after = 120 - 1 - ink.right();
        if (c.middleDown)
            EXPECT_LE(std::abs(above - below), 3) << above << " above, " << below << " below";
        else
            EXPECT_LT(above, 10) << below << " below";
        if (c.middleAcross)
            EXPECT_LE(std::abs(before - after), 3) << before << " before, " << after << " after";
        else
            EXPECT_LT(std::min(before, after), 10);
        delete label;
    }
}

} // namespace
} // namespace forms::test
