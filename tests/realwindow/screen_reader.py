#!/usr/bin/python3
"""Prints what a screen reader finds in the running program, one accessible object a line:
role, name and description, tab-separated, indented by depth. Waits (5 s at most) until the
program's window shows a widget of the role given as the first argument."""
import sys
import time

import pyatspi


def lines(acc, depth, out):
    out.append("%s%s\t%s\t%s" % ("  " * depth, acc.getRoleName(), acc.name or "", acc.description or ""))
    if depth < 12:
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                lines(child, depth + 1, out)


def main():
    wanted = sys.argv[1]
    deadline = time.monotonic() + 5
    while True:
        out = []
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None:
                lines(app, 0, out)
        if any(line.strip().startswith(wanted + "\t") for line in out) or time.monotonic() > deadline:
            print("\n".join(out))
            return
        time.sleep(0.1)


main()
