#pragma once
// Switches, the options and the ticker, in the object model.

#include "table_object.h"

#include "velograph/model/switch.h"
#include "velograph/model/ticker.h"

#include <memory>

namespace velograph::dispatch {

class SwitchObject final : public TableObject<SwitchObject, members::Switch> {
public:
    explicit SwitchObject(std::shared_ptr<model::Switch> value) : switch_(std::move(value)) {}

    std::string_view typeName() const override { return "Switch"; }
    model::Switch& value() { return *switch_; }

    static const std::span<const Handler<SwitchObject>> handlers;

private:
    std::shared_ptr<model::Switch> switch_;
};

class OptionsObject final : public TableObject<OptionsObject, members::Options> {
public:
    explicit OptionsObject(std::shared_ptr<SwitchObject> mainSwitch) : mainSwitch_(std::move(mainSwitch)) {}

    std::string_view typeName() const override { return "Options"; }
    const std::shared_ptr<SwitchObject>& mainSwitch() const { return mainSwitch_; }

    static const std::span<const Handler<OptionsObject>> handlers;

private:
    std::shared_ptr<SwitchObject> mainSwitch_;
};

class TickerObject final : public TableObject<TickerObject, members::Ticker> {
public:
    explicit TickerObject(std::shared_ptr<model::Ticker> ticker) : ticker_(std::move(ticker)) {}

    std::string_view typeName() const override { return "Ticker"; }
    model::Ticker& ticker() { return *ticker_; }

    static const std::span<const Handler<TickerObject>> handlers;

private:
    std::shared_ptr<model::Ticker> ticker_;
};

} // namespace velograph::dispatch
