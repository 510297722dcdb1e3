#include "window_layout.h"

#include <QWidget>

#include <algorithm>

namespace testsupport {

void expectShown(const std::vector<const forms::Control*>& widgets, const std::vector<Geometry>& expected)
{
    ASSERT_EQ(widgets.size(), expected.size()) << "the case names another number of widgets";
    // The pixels a place in twips covers on this screen, rounded as the forms layer rounds it.
    const forms::Twips screen = forms::Twips::ofScreen(forms::Rounding::Exact);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const forms::Control& w = *widgets[i];
        const Geometry& e = expected[i];
        expectGeometry(w, e);
        const QRect shown(screen.pixelsX(e.left), screen.pixelsY(e.top), screen.pixelsX(e.width), screen.pixelsY(e.height));
        EXPECT_EQ(w.widget()->geometry(), shown) << w.name() << " lies elsewhere in the window";
    }
}

void expectTabOrder(forms::Form& form, const std::string& caption, const std::vector<std::string>& names)
{
    EXPECT_EQ(form.Caption(), caption);
    std::vector<QWidget*> designed;
    for (const std::string& name : names) {
        QWidget* w = form.window()->findChild<QWidget*>(QString::fromStdString(name));
        ASSERT_NE(w, nullptr) << "no widget " << name;
        designed.push_back(w);
    }
    // The focus chain from the first, keeping only the named widgets (not the parts inside them),
    // once each.
    std::vector<std::string> chain;
    QWidget* w = designed.front();
    do {
        const auto at = std::find(designed.begin(), designed.end(), w);
        if (at != designed.end()) {
            const std::string name = names[std::size_t(at - designed.begin())];
            if (std::find(chain.begin(), chain.end(), name) == chain.end())
                chain.push_back(name);
        }
        w = w->nextInFocusChain();
    } while (w && w != designed.front());
    EXPECT_EQ(chain, names) << "the keyboard focus runs through the widgets in another order";
}

} // namespace testsupport
