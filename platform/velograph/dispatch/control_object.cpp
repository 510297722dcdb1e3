#include "control_object.h"
#include "control.h"

namespace velograph::dispatch {

namespace {

// The handler of a member that hands out the sub-object `Field`.
template <ObjectRef ControlObject::SubObjects::*Field>
Variant subObject(ControlObject& self, const CallArguments&, Kind)
{
    return self.subObjects().*Field;
}

using Subs = ControlObject::SubObjects;

constexpr Handler<ControlObject> controlHandlers[] = {
    {"ColorList", subObject<&Subs::colors>},
    {"TextList", subObject<&Subs::texts>},
    {"Options", subObject<&Subs::options>},
    {"Axes", subObject<&Subs::axes>},
    {"CurveList", subObject<&Subs::curves>},
    {"LimitList", subObject<&Subs::limits>},
    {"BitmapList", subObject<&Subs::pictures>},
    {"MarkerList", subObject<&Subs::markers>},
    {"Ticker", subObject<&Subs::ticker>},
};

} // namespace

static_assert(handlesEveryRow<ControlObject>(members::Velograph, controlHandlers));
const std::span<const Handler<ControlObject>> ControlObject::handlers = controlHandlers;

ControlObject::ControlObject(const std::shared_ptr<model::Plot>& plot)
    : plot_(plot)
    , subObjects_{
          .colors = std::make_shared<ColorListObject>(plot, plot->colors()),
          .texts = std::make_shared<TextListObject>(plot, plot->texts()),
          .options = std::make_shared<OptionsObject>(
              std::make_shared<SwitchObject>(std::shared_ptr<model::Switch>(plot, &plot->mainSwitch()))),
          .axes = std::make_shared<AxesObject>(plot),
          .curves = std::make_shared<CurveListObject>(plot),
          .limits = std::make_shared<LimitListObject>(plot->limitsHandle()),
          .pictures = std::make_shared<PictureListObject>(std::shared_ptr<model::PictureList>(plot, &plot->pictures())),
          .markers = std::make_shared<MarkerListObject>(plot, plot->markers()),
          .ticker = std::make_shared<TickerObject>(std::shared_ptr<model::Ticker>(plot, &plot->ticker())),
      }
{
}

ObjectRef makeControlObject(std::shared_ptr<model::Plot> plot)
{
    return std::make_shared<ControlObject>(plot);
}

} // namespace velograph::dispatch
