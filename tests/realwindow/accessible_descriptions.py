"""Prints the accessible description of every widget of one running program that has one.

    accessible_descriptions.py PID

Reads the program's widget tree over the accessibility bus, as a screen reader does.
"""
import sys

import pyatspi


def descriptions(node, depth=0):
    if depth > 50:
        return
    try:
        text = node.description
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # a widget that went away while being read
        return
    if text:
        yield text
    for child in children:
        if child is not None:
            yield from descriptions(child, depth + 1)


def main():
    pid = int(sys.argv[1])
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            for i in range(app.childCount):
                for text in descriptions(app.getChildAtIndex(i)):
                    print(text)


main()
