#include "interaction.h"

#include <Qt>

#include <cmath>

namespace velograph::view {

namespace {
double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}
} // namespace

std::vector<Action> Interaction::press(int button, int shift, QPointF at)
{
    std::vector<Action> out;
    if (state_ != State::Idle)
        return out;
    if (lineShown_) {
        out.push_back({Action::MeasureCleared, {}, at});
        lineShown_ = false;
    }
    anchor_ = at;
    last_ = at;
    if (button == RightButton) {
        state_ = State::RightPressed;
    } else if (button == LeftButton && (shift & ShiftKey)) {
        state_ = State::Measuring;
        measureButton_ = button;
        lineShown_ = true;
        out.push_back({Action::MeasureChanged, anchor_, at, 1.0, button, shift});
    } else if (button == LeftButton) {
        state_ = State::Panning;
    }
    return out;
}

std::vector<Action> Interaction::move(int buttons, int shift, QPointF at)
{
    std::vector<Action> out;
    out.push_back({Action::PointerMoved, {}, at, 1.0, buttons, shift});
    switch (state_) {
    case State::Idle:
        break;
    case State::RightPressed:
        if (distance(at, anchor_) >= DragThreshold) {
            state_ = State::Measuring;
            measureButton_ = RightButton;
            lineShown_ = true;
            out.push_back({Action::MeasureChanged, anchor_, at, 1.0, buttons, shift});
        }
        break;
    case State::Measuring:
        out.push_back({Action::MeasureChanged, anchor_, at, 1.0, buttons, shift});
        break;
    case State::Panning:
        if (at != last_) {
            out.push_back({Action::Pan, last_, at, 1.0, buttons, shift});
            last_ = at;
        }
        break;
    }
    return out;
}

std::vector<Action> Interaction::release(int button, int shift, QPointF at)
{
    std::vector<Action> out;
    switch (state_) {
    case State::Idle:
        break;
    case State::RightPressed:
        if (button == RightButton) {
            state_ = State::Idle;
            out.push_back({Action::ContextMenu, anchor_, at, 1.0, button, shift});
        }
        break;
    case State::Measuring:
        if (button == measureButton_) {
            state_ = State::Idle;
            out.push_back({Action::MeasureEnded, anchor_, at, 1.0, button, shift});
        }
        break;
    case State::Panning:
        if (button == LeftButton)
            state_ = State::Idle;
        break;
    }
    return out;
}

std::vector<Action> Interaction::doubleClick(int button, int shift, QPointF at)
{
    std::vector<Action> out;
    if (button != LeftButton)
        return out;
    state_ = State::Idle;
    if (lineShown_) {
        out.push_back({Action::MeasureCleared, {}, at});
        lineShown_ = false;
    }
    out.push_back({Action::ResetView, {}, at, 1.0, button, shift});
    return out;
}

std::vector<Action> Interaction::wheel(int angleDelta, QPointF at)
{
    std::vector<Action> out;
    if (angleDelta == 0 || state_ != State::Idle)
        return out;
    if (lineShown_) {
        out.push_back({Action::MeasureCleared, {}, at});
        lineShown_ = false;
    }
    out.push_back({Action::Zoom, {}, at, std::pow(WheelStep, angleDelta / 120.0)});
    return out;
}

std::vector<Action> Interaction::key(int qtKey)
{
    std::vector<Action> out;
    if (qtKey == Qt::Key_B)
        out.push_back({Action::ToggleBitmapMode});
    return out;
}

} // namespace velograph::view
