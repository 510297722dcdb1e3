#!/usr/bin/python3
"""Listens as a screen reader does for the running program's changes of names, descriptions and
states, for the seconds given as the first argument, and prints one a line: the time it came
(seconds on a monotonic clock)<TAB>event<TAB>role<TAB>name of the object it is about. Starts
listening once the program's window shows a widget of the role given as the second argument
(5 s at most)."""
import sys
import time

import pyatspi
from gi.repository import GLib

EVENTS = (
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:state-changed:invisible",
)


def shows(acc, role, depth=0):
    if acc is None:
        return False
    if acc.getRoleName() == role:
        return True
    return depth < 12 and any(shows(acc.getChildAtIndex(i), role, depth + 1) for i in range(acc.childCount))


def main():
    seconds, role = float(sys.argv[1]), sys.argv[2]
    deadline = time.monotonic() + 5
    while not any(shows(app, role) for app in pyatspi.Registry.getDesktop(0)) and time.monotonic() < deadline:
        time.sleep(0.1)

    def heard(event):
        source = event.source
        name = source.name if source is not None else ""
        role = source.getRoleName() if source is not None else ""
        print("%.2f\t%s\t%s\t%s" % (time.monotonic(), event.type, role, name or ""), flush=True)

    pyatspi.Registry.registerEventListener(heard, *EVENTS)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()


main()
