#pragma once
// What the user's mouse and keys mean for the plot, decided in one place without a screen: the
// widget feeds it input in logical pixels and carries out the actions it returns.
//
//   right press, moved >= DragThreshold   measuring from the press point to the pointer
//   right press, released before that     context menu at the press point
//   shift + left press                    measuring, at once
//   left press and move                   panning by the pointer's movement
//   wheel                                 zoom by a factor around the pointer
//   double click                          reset the view
//   key B                                 toggle the bitmap mode

#include <QPointF>

#include <optional>
#include <vector>

namespace velograph::view {

// Buttons and modifier keys as the control's events number them.
enum ButtonBits : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftBits : int { ShiftKey = 1, ControlKey = 2, AltKey = 4 };

struct Action {
    enum Kind {
        PointerMoved,     // pointer at `to`; raise PointerMove
        MeasureChanged,   // measuring line from `from` to `to`; raise DistanceText
        MeasureEnded,     // the measuring drag is over; its line stays until the next press
        MeasureCleared,   // the measuring line goes away
        Pan,              // move the view so that the data under `from` comes under `to`
        Zoom,             // zoom by `factor` around `to` (factor > 1 zooms in)
        ResetView,        // back to the fitted view
        ContextMenu,      // open the context menu at `to`
        ToggleBitmapMode, // the user switches the bitmap mode
    };
    Kind kind = PointerMoved;
    QPointF from{};
    QPointF to{};
    double factor = 1.0;
    int button = 0;  // ButtonBits held
    int shift = 0;   // ShiftBits held

    bool operator==(const Action&) const = default;
};

class Interaction {
public:
    // A right click that moves less than this (in logical pixels) is a click, not a measurement.
    static constexpr double DragThreshold = 4.0;
    // The zoom per wheel notch (120 units): in by this factor, out by its inverse.
    static constexpr double WheelStep = 1.25;

    std::vector<Action> press(int button, int shift, QPointF at);
    std::vector<Action> move(int buttons, int shift, QPointF at);
    std::vector<Action> release(int button, int shift, QPointF at);
    std::vector<Action> doubleClick(int button, int shift, QPointF at);
    // `angleDelta` in eighths of a degree, 120 per notch; positive away from the user (zoom in).
    std::vector<Action> wheel(int angleDelta, QPointF at);
    std::vector<Action> key(int qtKey);

    bool measuring() const { return state_ == State::Measuring; }
    bool panning() const { return state_ == State::Panning; }

private:
    enum class State { Idle, RightPressed, Measuring, Panning };
    State state_ = State::Idle;
    QPointF anchor_;   // where the press began
    QPointF last_;     // the pointer at the previous pan step
    int measureButton_ = 0;
    bool lineShown_ = false;
};

} // namespace velograph::view
