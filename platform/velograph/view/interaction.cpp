#include "interaction.h"

#include <Qt>

#include <algorithm>
#include <cmath>
#include <optional>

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
    if (keyMeasuring())
        state_ = State::Idle;  // the mouse takes over from a measurement made with keys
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
    case State::KeyFirstEnd:
    case State::KeySecondEnd:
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
    case State::KeyFirstEnd:
    case State::KeySecondEnd:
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

namespace {
// The direction an arrow key points in, in logical pixels (y grows downwards); none for others.
std::optional<QPointF> arrow(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return QPointF(-1, 0);
    case Qt::Key_Right: return QPointF(1, 0);
    case Qt::Key_Up: return QPointF(0, -1);
    case Qt::Key_Down: return QPointF(0, 1);
    default: return std::nullopt;
    }
}

QPointF clampedTo(QRectF area, QPointF p)
{
    return {std::clamp(p.x(), area.left(), area.right()), std::clamp(p.y(), area.top(), area.bottom())};
}
} // namespace

std::vector<Action> Interaction::key(int qtKey, int shift, QRectF area)
{
    if (keyMeasuring())
        return measureKey(qtKey, shift, area);
    std::vector<Action> out;
    if (state_ != State::Idle)
        return out;
    const QPointF centre = area.center();
    const bool control = shift & ControlKey;
    if (const auto d = arrow(qtKey); d && !control) {
        // The arrow says which way the view goes: the content moves the other way.
        const QPointF step(d->x() * area.width() * KeyPanShare, d->y() * area.height() * KeyPanShare);
        out.push_back({Action::Pan, centre, centre - step});
    } else if (qtKey == Qt::Key_Plus || qtKey == Qt::Key_Equal) {
        out.push_back({Action::Zoom, {}, centre, WheelStep});
    } else if (qtKey == Qt::Key_Minus) {
        out.push_back({Action::Zoom, {}, centre, 1.0 / WheelStep});
    } else if (qtKey == Qt::Key_Home) {
        if (lineShown_) {
            out.push_back({Action::MeasureCleared, {}, centre});
            lineShown_ = false;
        }
        out.push_back({Action::ResetView, {}, centre});
    } else if (qtKey == Qt::Key_B && !control) {
        out.push_back({Action::ToggleBitmapMode});
    } else if (qtKey == Qt::Key_M && !control) {
        out = beginKeyMeasure(area);
    } else if (qtKey == Qt::Key_Menu || (qtKey == Qt::Key_F10 && (shift & ShiftKey))) {
        out.push_back({Action::ContextMenu, centre, centre});
    } else if (qtKey == Qt::Key_C && control) {
        out.push_back({(shift & ShiftKey) ? Action::CopyData : Action::CopyImage});
    } else if (qtKey == Qt::Key_S && control) {
        out.push_back({Action::SaveAs});
    } else if (qtKey == Qt::Key_P && control) {
        out.push_back({Action::Print});
    }
    return out;
}

std::vector<Action> Interaction::beginKeyMeasure(QRectF area)
{
    std::vector<Action> out;
    if (state_ != State::Idle)
        return out;
    state_ = State::KeyFirstEnd;
    anchor_ = last_ = area.center();
    lineShown_ = true;
    out.push_back({Action::MeasureChanged, anchor_, last_});
    return out;
}

std::vector<Action> Interaction::measureKey(int qtKey, int shift, QRectF area)
{
    std::vector<Action> out;
    if (const auto d = arrow(qtKey)) {
        const QPointF step = *d * ((shift & ShiftKey) ? 1.0 : KeyMeasureStep);
        if (state_ == State::KeyFirstEnd)
            anchor_ = last_ = clampedTo(area, anchor_ + step);
        else
            last_ = clampedTo(area, last_ + step);
        out.push_back({Action::MeasureChanged, anchor_, last_});
    } else if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        if (state_ == State::KeyFirstEnd) {
            state_ = State::KeySecondEnd;
        } else {
            state_ = State::Idle;
            out.push_back({Action::MeasureEnded, anchor_, last_});
        }
    } else if (qtKey == Qt::Key_Escape) {
        state_ = State::Idle;
        lineShown_ = false;
        out.push_back({Action::MeasureCleared, {}, last_});
    }
    return out;
}

} // namespace velograph::view
