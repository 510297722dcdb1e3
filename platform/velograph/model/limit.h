#pragma once
// A limit curve: a bound from above (upper) or below (lower) on the curves it judges, drawn from
// its own data shifted by its vertical offset.

#include "velograph/export.h"

#include "curve_data.h"

#include <memory>
#include <string>

namespace velograph::model {

// Which side of a limit is allowed.
enum class LimitKind : std::uint8_t {
    Upper = 1,  // curves must stay at or below it
    Lower = 2,  // curves must stay at or above it
};

class VELOGRAPH_EXPORT Limit {
public:
    Limit(std::shared_ptr<ChangeBus> changes, std::string name, std::shared_ptr<CurveData> data,
        LimitKind kind, bool visible, bool active);

    // The name given to Add, shown at the limit's right end while showName is on.
    const std::string& name() const { return name_; }
    // The limit's points (not shifted by the offset).
    CurveData& data() { return *data_; }
    const CurveData& data() const { return *data_; }
    const std::shared_ptr<CurveData>& dataHandle() const { return data_; }
    // Upper or lower, as given to Add.
    LimitKind kind() const { return kind_; }
    // Whether it is drawn; as given to Add.
    bool visible() const { return visible_; }
    // Whether it judges curves; as given to Add.
    bool active() const { return active_; }
    // Whether its name is drawn at its right end; default true.
    bool showName() const { return showName_; }
    void setShowName(bool on);
    // Vertical offset added to every y of the data, data units of Y; default 0.
    double offset() const { return offset_; }

    // Adds v to the offset (the limit list applies it to all of its limits).
    void addOffset(double v);

private:
    std::shared_ptr<ChangeBus> changes_;
    std::string name_;
    std::shared_ptr<CurveData> data_;
    double offset_ = 0;
    LimitKind kind_;
    bool visible_;
    bool active_;
    bool showName_ = true;
};

} // namespace velograph::model
