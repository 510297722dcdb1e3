#include "control_object.h"
#include "control.h"

namespace velograph::dispatch {

namespace {

template <int Number>
Variant subObject(ControlObject& self, const Args&, Kind)
{
    return self.sub(Number);
}

const Member<ControlObject> controlMembers[] = {
    {1, "ColorList", Gets, 0, subObject<1>},
    {2, "TextList", Gets, 0, subObject<2>},
    {3, "Options", Gets, 0, subObject<3>},
    {5, "Axes", Gets, 0, subObject<5>},
    {8, "CurveList", Gets, 0, subObject<8>},
    {9, "LimitList", Gets, 0, subObject<9>},
    {10, "BitmapList", Gets, 0, subObject<10>},
    {11, "MarkerList", Gets, 0, subObject<11>},
    {13, "Ticker", Gets, 0, subObject<13>},
};

} // namespace

const std::span<const Member<ControlObject>> ControlObject::members = controlMembers;

ControlObject::ControlObject(const std::shared_ptr<model::Plot>& plot)
    : plot_(plot)
    , colors_(std::make_shared<ColorListObject>(plot, plot->colors()))
    , texts_(std::make_shared<TextListObject>(plot, plot->texts()))
    , options_(std::make_shared<OptionsObject>(
          std::make_shared<SwitchObject>(std::shared_ptr<model::Switch>(plot, &plot->mainSwitch()))))
    , axes_(std::make_shared<AxesObject>(plot))
    , curves_(std::make_shared<CurveListObject>(plot))
    , limits_(std::make_shared<LimitListObject>(plot->limitsHandle()))
    , pictures_(std::make_shared<PictureListObject>(std::shared_ptr<model::PictureList>(plot, &plot->pictures())))
    , markers_(std::make_shared<MarkerListObject>(plot, plot->markers()))
    , ticker_(std::make_shared<TickerObject>(std::shared_ptr<model::Ticker>(plot, &plot->ticker())))
{
}

const ObjectRef& ControlObject::sub(int number) const
{
    switch (number) {
    case 1: return colors_;
    case 2: return texts_;
    case 3: return options_;
    case 5: return axes_;
    case 8: return curves_;
    case 9: return limits_;
    case 10: return pictures_;
    case 11: return markers_;
    default: return ticker_;
    }
}

ObjectRef makeControlObject(std::shared_ptr<model::Plot> plot)
{
    return std::make_shared<ControlObject>(plot);
}

} // namespace velograph::dispatch
