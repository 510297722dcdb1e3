#pragma once
// What ties a window's plot widget to the program: the control's object model and the sink its
// events go to. It lives as a child of the hosted widget, so the widget owns it and a window
// finds it from the widget alone, whether the widget is the real control or a test's stand-in.

#include "velograph/dispatch/events.h"
#include "velograph/dispatch/object.h"

#include <QObject>

class QWidget;

namespace shell {

class PlotBinding : public QObject {
    Q_OBJECT
public:
    explicit PlotBinding(QWidget* hosted);

    // The root object of the control's object model.
    virtual velograph::ObjectRef object() const = 0;
    // Where the control sends its events from now on.
    virtual void setEventSink(velograph::EventSink* sink) = 0;
    // The sink events go to now: tests raise events through it as the control does.
    virtual velograph::EventSink* eventSink() const = 0;

    // The binding of a hosted widget; an error naming the widget when it has none.
    static PlotBinding& of(QWidget* hosted);
};

} // namespace shell
