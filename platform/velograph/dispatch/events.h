#pragma once
// The control's events, raised by their place in the control's list of events, with arguments
// in the control's order. By-reference arguments (Variant::ref) may be assigned by the handler.

#include "velograph/export.h"

#include "variant.h"

#include <span>

namespace velograph {

namespace event {
// PointerMove(I4 button, I4 shift, &I4 x, &I4 y): pointer in the control's logical pixels.
inline constexpr int PointerMove = 13;
// DistanceText(I4 button, I4 shift, R8 x1, R8 x2, R8 y1, R8 y2, I4 px, I4 py, &S text):
// the two ends of a measuring line in data units; the handler words the readout.
inline constexpr int DistanceText = 17;
// SettingChanged(I4 code): the user changed a setting; 10 is the bitmap mode.
inline constexpr int SettingChanged = 24;
// Tick(): the ticker's period has passed.
inline constexpr int Tick = 26;
} // namespace event

// Where a control sends its events: one sink per control, set by whoever hosts it.
class VELOGRAPH_EXPORT EventSink {
public:
    virtual ~EventSink() = default;
    virtual void raise(int event, std::span<Variant> args) = 0;
};

} // namespace velograph
