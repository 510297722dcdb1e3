// Every member number of shell's table names, on a real control, the member the proxies mean.

#include "shell/member_table.h"
#include "shell/velograph_proxy.h"
#include "velograph/dispatch/control.h"
#include "velograph/model/plot.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace shell {
namespace {

// One real object of each type the table lists, reached from a new control as a program would.
std::map<std::string_view, velograph::ObjectRef> objectsOfEveryType(const velograph::ObjectRef& control)
{
    Velograph v{control};
    const std::vector<double> x{0.0, 1.0};
    const std::vector<double> y{1.0, 2.0};
    Curve curve = v.CurveList().Add("c", 0.0, 1.0, y, I4{-1});
    Limit limit = v.LimitList().Add("l", x, y, I4{-1}, I4{1}, true, true);
    Marker marker = v.MarkerList().Add(1.0, 1.0, I4{0}, I4{1});
    std::map<std::string_view, velograph::ObjectRef> objects;
    for (const Proxy& p : std::initializer_list<Proxy>{v, v.CurveList(), curve, curve.Data(), v.LimitList(), limit,
             v.Axes(), v.Axes().XAxis(), v.MarkerList(), marker, marker.Arrow(), v.TextList(), v.TextList().Item(I4{0}),
             v.ColorList(), v.ColorList().Item(I4{0}), v.BitmapList(), v.Ticker(), v.Options(), v.Axes().BitmapMode()}) {
        objects.emplace(p.object()->typeName(), p.object());
    }
    return objects;
}

TEST(MemberTable, EveryNumberNamesItsMemberOnTheControl)
{
    const auto objects = objectsOfEveryType(velograph::dispatch::makeControlObject(std::make_shared<velograph::model::Plot>()));
    for (const members::ObjectMembers& table : members::all) {
        SCOPED_TRACE(table.objectType);
        const auto it = objects.find(table.objectType);
        ASSERT_NE(it, objects.end()) << "the control has no object of this type";
        for (const members::Member& m : table.members) {
            EXPECT_EQ(it->second->memberName(m.number), m.name) << "member " << m.number;
        }
    }
}

} // namespace
} // namespace shell
