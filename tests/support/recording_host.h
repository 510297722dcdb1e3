#pragma once
// A window's plot host with the recording stand-in in the place of the control, for tests that
// compare a program's calls with a table and raise the control's events themselves.

#include "forms/session.h"
#include "recording_object.h"

#include "velograph/dispatch/events.h"

namespace testsupport {

class RecordingHost {
public:
    shell::Recorder recorder;

    // Makes plain widgets bound to the recorder; pass it to the session.
    forms::HostFactory hosts();
    // The sink the window gave its plot control: raise events into it as the control does.
    velograph::EventSink& sink() const;

private:
    velograph::EventSink* sink_ = nullptr;
};

} // namespace testsupport
