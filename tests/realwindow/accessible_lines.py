"""Prints the lines of the list boxes of a running program, one a line, as a screen reader reads
them through AT-SPI.

    accessible_lines.py APPLICATION      the application's accessible name (its title)

Waits up to 5 s for the application and a list in it; ends with status 1 when there is none."""
import sys
import time

import pyatspi

LIST_ROLES = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX}


def lists(accessible, depth=0):
    if depth > 20:
        return
    if accessible.getRole() in LIST_ROLES:
        yield accessible
        return
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from lists(child, depth + 1)


def main(name):
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != name:
                continue
            for found in lists(app):
                for i in range(found.childCount):
                    print(found.getChildAtIndex(i).name)
                return 0
        time.sleep(0.1)
    print(f"no list in an application {name!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
