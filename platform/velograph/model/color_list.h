#pragma once
// The plot's colours: 0 control background, 1 plot area, 2 axes and tick labels, 3 grid, 4 texts,
// 5 tolerance band fill, 6 measuring line and its readout, 7 points outside their limits.

#include "velograph/export.h"

#include "color_setting.h"

#include <array>
#include <cstddef>
#include <memory>

namespace velograph::model {

class VELOGRAPH_EXPORT ColorList {
public:
    static constexpr std::size_t Size = 8;

    explicit ColorList(const std::shared_ptr<Context>& context);

    std::size_t count() const { return Size; }
    // The colour at index 0..7; throws when out of range.
    ColorSetting& item(std::size_t index);
    const ColorSetting& item(std::size_t index) const;

    // What each colour reads until a program sets it.
    static std::uint32_t defaultColor(std::size_t index);

private:
    std::array<ColorSetting, Size> items_;
};

} // namespace velograph::model
