#pragma once
// The cases users hit, timed the same way for ours and for each peer: on a widget that is shown
// (offscreen, `WA_DontShowOnScreen`), so that a frame includes what reaches the widget's backing
// store, driven as a user or a live program drives it (ranges set, real mouse events, resizes,
// new data), each frame painted before the next begins.
//
// Built into our benchmark program and into each peer's: nothing here knows either plot.

#include "view_bench_common.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace velobench::cases {

// The sizes of the table: a small plot, and two that only a reduction can draw in a frame.
inline void sizes(benchmark::internal::Benchmark* b)
{
    for (long n : {1'000L, 1'000'000L, 10'000'000L})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

// A live program's tick: this many new samples a frame.
inline constexpr long LivePoints = 500;

// Shows `widget` at the benchmarks' size without a window on any screen.
inline void showOffscreen(QWidget& widget)
{
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.resize(Width, Height);
    widget.show();
    QApplication::processEvents();
}

// Counts the paint events that reach a widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~PaintCount() override { widget_.removeEventFilter(this); }
    PaintCount(const PaintCount&) = delete;
    PaintCount& operator=(const PaintCount&) = delete;

    int paints() const { return paints_; }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &widget_ && event->type() == QEvent::Paint)
            ++paints_;
        return false;
    }

private:
    QWidget& widget_;
    int paints_ = 0;
};

// Delivers what the last step posted (a queued replot, a layout, a pending update) and paints the
// widget now if that did not: a frame is painted once, as an event loop paints it, whichever way
// the plot asks for its paint.
inline void finishFrame(QWidget& widget)
{
    const PaintCount count(widget);
    QCoreApplication::sendPostedEvents();
    if (count.paints() == 0)
        widget.repaint();
}

// One pan drag: the left button pressed at the centre, then moves to and fro by `step` pixels,
// one a frame, as a real mouse sends them.
class Drag {
public:
    Drag(QWidget& widget, double step) : widget_(widget), step_(step)
    {
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    }
    ~Drag() { send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }
    Drag(const Drag&) = delete;
    Drag& operator=(const Drag&) = delete;

    void move()
    {
        offset_ = offset_ == 0 ? step_ : 0;
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    }

private:
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPointF at(Width / 2.0 + offset_, Height / 2.0);
        QMouseEvent e(type, at, widget_.mapToGlobal(at.toPoint()), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&widget_, &e);
    }

    QWidget& widget_;
    double step_;
    double offset_ = 0;
};

// The width of every other frame of a resize step: a window edge dragged by a few pixels.
inline int resizedWidth(bool narrow) { return narrow ? Width - 8 : Width; }

} // namespace velobench::cases
