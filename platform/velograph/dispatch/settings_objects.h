#pragma once
// Switches, the options and the ticker, in the object model.

#include "member_table.h"

#include "velograph/model/switch.h"
#include "velograph/model/ticker.h"

#include <memory>

namespace velograph::dispatch {

class SwitchObject final : public TableObject<SwitchObject> {
public:
    explicit SwitchObject(std::shared_ptr<model::Switch> value) : switch_(std::move(value)) {}

    std::string_view typeName() const override { return "Switch"; }
    model::Switch& value() { return *switch_; }

    static const std::span<const Member<SwitchObject>> members;

private:
    std::shared_ptr<model::Switch> switch_;
};

class OptionsObject final : public TableObject<OptionsObject> {
public:
    explicit OptionsObject(std::shared_ptr<SwitchObject> mainSwitch) : mainSwitch_(std::move(mainSwitch)) {}

    std::string_view typeName() const override { return "Options"; }
    const std::shared_ptr<SwitchObject>& mainSwitch() const { return mainSwitch_; }

    static const std::span<const Member<OptionsObject>> members;

private:
    std::shared_ptr<SwitchObject> mainSwitch_;
};

class TickerObject final : public TableObject<TickerObject> {
public:
    explicit TickerObject(std::shared_ptr<model::Ticker> ticker) : ticker_(std::move(ticker)) {}

    std::string_view typeName() const override { return "Ticker"; }
    model::Ticker& ticker() { return *ticker_; }

    static const std::span<const Member<TickerObject>> members;

private:
    std::shared_ptr<model::Ticker> ticker_;
};

} // namespace velograph::dispatch
