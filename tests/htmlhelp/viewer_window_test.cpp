// The viewer window as a screen reader and a keyboard user meet it, and its pages on a dark
// desktop palette, linked directly and shown under Qt's offscreen platform.

#include "help_browser.h"
#include "viewer_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

using htmlhelp::HelpFile;
using htmlhelp::ViewerWindow;

// The share of a picture's pixels lighter (or darker) than the middle grey.
double shareOf(const QImage& image, bool light)
{
    long n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (qGray(image.pixel(x, y)) > 128) == light;
    return double(n) / (double(image.width()) * image.height());
}

QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    return dark;
}

TEST(ViewerWindow, TheContentsAreNamedAndThePageTakesTheFocus)
{
    ViewerWindow viewer;
    viewer.showTopic(std::make_shared<const HelpFile>(HelpFile::fromFile(VELO_HELP_FILE)), "/maskwatch.htm");
    EXPECT_EQ(viewer.contents()->accessibleName().toStdString(), "Contents");
    EXPECT_TRUE(viewer.contents()->isHeaderHidden());
    EXPECT_EQ(viewer.contents()->headerItem()->text(0).toStdString(), "Contents");
    EXPECT_EQ(viewer.browser()->accessibleName().toStdString(), "Maskwatch");
    EXPECT_EQ(viewer.browser()->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    EXPECT_TRUE(viewer.browser()->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    EXPECT_FALSE(viewer.browser()->tabChangesFocus());
}

// On a dark desktop palette a page keeps its own light ground under its own dark text: most of
// the page is light, and its text is dark on it. Before, both were dark.
TEST(ViewerWindow, PagesKeepTheirLightGroundOnADarkPalette)
{
    const QPalette before = QApplication::palette();
    QApplication::setPalette(darkPalette());
    {
        ViewerWindow viewer;
        viewer.showTopic(std::make_shared<const HelpFile>(HelpFile::fromFile(VELO_HELP_FILE)), "/maskwatch.htm");
        const QImage page = viewer.browser()->viewport()->grab().toImage();
        ASSERT_FALSE(page.isNull());
        EXPECT_GT(shareOf(page, true), 0.7);
        EXPECT_GT(shareOf(page, false), 0.01);
        // The rest of the viewer follows the desktop.
        EXPECT_EQ(viewer.contents()->palette().color(QPalette::Base), QColor(0x20, 0x20, 0x20));
    }
    QApplication::setPalette(before);
}

} // namespace
