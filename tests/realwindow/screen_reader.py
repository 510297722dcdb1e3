#!/usr/bin/python3
"""Prints what a screen reader finds in the running program, one accessible object a line:
role, name and description, tab-separated, indented by depth; with --focus after the role, a
fourth column says whether it may take the focus ("focusable", "focused" or nothing). Waits
(5 s at most) until the program's window shows a widget of the role given as the first
argument."""
import sys
import time

import pyatspi


def focus(acc):
    states = acc.getState()
    if states.contains(pyatspi.STATE_FOCUSED):
        return "focused"
    return "focusable" if states.contains(pyatspi.STATE_FOCUSABLE) else ""


def lines(acc, depth, out, with_focus):
    line = "%s%s\t%s\t%s" % ("  " * depth, acc.getRoleName(), acc.name or "", acc.description or "")
    out.append(line + "\t" + focus(acc) if with_focus else line)
    if depth < 12:
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                lines(child, depth + 1, out, with_focus)


def main():
    wanted = sys.argv[1]
    with_focus = sys.argv[2:] == ["--focus"]
    deadline = time.monotonic() + 5
    while True:
        out = []
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None:
                lines(app, 0, out, with_focus)
        if any(line.strip().startswith(wanted + "\t") for line in out) or time.monotonic() > deadline:
            print("\n".join(out))
            return
        time.sleep(0.1)


main()
