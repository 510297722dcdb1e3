#pragma once
// Raises the control's events on a sink with arguments laid out as the control lays them out,
// for tests that play the control's part: by-reference arguments where it passes them, and the
// values the handler leaves in them returned.

#include "shell/proxies.h"
#include "velograph/dispatch/events.h"

#include <string>

namespace shell {

struct PointerPosition {
    I4 x;
    I4 y;
};

// PointerMove(button 0, shift 0, &x, &y); returns x and y as the handler left them.
PointerPosition raisePointerMove(velograph::EventSink& sink, I4 x, I4 y);
// DistanceText(button 2, shift 0, a, b, c, d, 0, 0, &text) with an empty text; returns the text.
std::string raiseDistanceText(velograph::EventSink& sink, double a, double b, double c, double d);
void raiseSettingChanged(velograph::EventSink& sink, I4 code);
void raiseTick(velograph::EventSink& sink);

} // namespace shell
