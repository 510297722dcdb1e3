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
//   keys: arrows pan, + and - zoom around the plot's centre, Home resets the view, B toggles the
//   bitmap mode, Menu (or Shift+F10) opens the context menu, Ctrl+C copies the image and
//   Ctrl+Shift+C the data; M measures: arrows move the first end, Return fixes it, arrows move
//   the second end, Return finishes, Escape cancels (Shift makes every arrow step one pixel)

#include <QPointF>
#include <QRectF>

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
        MeasureEnded,     // the measuring drag is over; its line stays until the next press; raise measureFinished
        MeasureCleared,   // the measuring line goes away
        Pan,              // move the view so that the data under `from` comes under `to`
        Zoom,             // zoom by `factor` around `to` (factor > 1 zooms in)
        ResetView,        // back to the fitted view
        ContextMenu,      // open the context menu at `to`
        ToggleBitmapMode, // the user switches the bitmap mode
        CopyImage,        // the control's picture to the clipboard
        CopyData,         // the curves' points to the clipboard
        SaveAs,           // save the control's picture to a file the user chooses
        Print,            // print the control on a printer the user chooses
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
    // A pan by an arrow key moves the view by this share of the plot area.
    static constexpr double KeyPanShare = 0.1;
    // An arrow key moves an end of the measuring line by this many logical pixels (one with Shift).
    static constexpr double KeyMeasureStep = 10.0;

    std::vector<Action> press(int button, int shift, QPointF at);
    std::vector<Action> move(int buttons, int shift, QPointF at);
    std::vector<Action> release(int button, int shift, QPointF at);
    std::vector<Action> doubleClick(int button, int shift, QPointF at);
    // `angleDelta` in eighths of a degree, 120 per notch; positive away from the user (zoom in).
    std::vector<Action> wheel(int angleDelta, QPointF at);
    // A key pressed while the plot has the focus; `area` is the plot area in logical pixels.
    std::vector<Action> key(int qtKey, int shift, QRectF area);
    // Starts measuring from the keyboard, both ends at the centre of `area`.
    std::vector<Action> beginKeyMeasure(QRectF area);

    bool measuring() const { return state_ == State::Measuring || keyMeasuring(); }
    bool keyMeasuring() const { return state_ == State::KeyFirstEnd || state_ == State::KeySecondEnd; }
    bool panning() const { return state_ == State::Panning; }

private:
    enum class State { Idle, RightPressed, Measuring, Panning, KeyFirstEnd, KeySecondEnd };

    std::vector<Action> measureKey(int qtKey, int shift, QRectF area);

    State state_ = State::Idle;
    QPointF anchor_;   // where the press began
    QPointF last_;     // the pointer at the previous pan step
    int measureButton_ = 0;
    bool lineShown_ = false;
};

} // namespace velograph::view
