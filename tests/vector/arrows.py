#!/usr/bin/python3
"""Reads Vector's arrows off a screenshot of its window.

    arrows.py pixel SHOT X Y        the window pixel of data point (X, Y)
    arrows.py aims SHOT PX PY [TURN]
                                    checks that the arrows of the four markers around the pointer
                                    at window pixel (PX, PY) point at it, or TURN degrees
                                    anticlockwise from it
    arrows.py heads OUT IN PX PY    checks that those arrows carry their heads at the far end in
                                    OUT and at the marker in IN

The plot area is the black rectangle; both axes run from 0 to 14.3 and the markers sit at
multiples of 1.3. Only the arrows' own blue is looked at, never the light outline.
"""
import math
import subprocess
import sys

RANGE = 14.3
STEP = 1.3
NEAR, FAR = 6, 15  # the ring around a marker's centre where its arrow shows, pixels
RIM = 5  # where the marker's blue disc has ended


def read(path):
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    fields, rest = [], ppm
    while len(fields) < 4:
        rest = rest.lstrip()
        if rest.startswith(b"#"):
            rest = rest.split(b"\n", 1)[1]
            continue
        field, rest = rest.split(None, 1)
        fields.append(field)
    width, height = int(fields[1]), int(fields[2])
    return width, height, rest[1:] if rest[:1].isspace() else rest


class Shot:
    def __init__(self, path):
        self.width, self.height, self.bytes = read(path)
        self.left, self.right = self.longest_black(horizontal=True)
        self.top, self.bottom = self.longest_black(horizontal=False)

    def rgb(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return (255, 255, 255)
        i = 3 * (y * self.width + x)
        return tuple(self.bytes[i:i + 3])

    def blue(self, x, y):
        r, g, b = self.rgb(x, y)
        return b - max(r, g) > 100

    def longest_black(self, horizontal):
        # The plot area is black and so is its frame, which the ticks of the other axis touch:
        # the extent that most rows (or columns) share is the frame's, one pixel outside the area.
        lines, length = (self.height, self.width) if horizontal else (self.width, self.height)
        runs = {}
        for line in range(lines):
            best, start = (0, -1), None
            for i in range(length + 1):
                black = i < length and self.rgb(*((i, line) if horizontal else (line, i))) == (0, 0, 0)
                if black and start is None:
                    start = i
                elif not black and start is not None:
                    if i - start > best[1] - best[0] + 1:
                        best = (start, i - 1)
                    start = None
            if best[1] - best[0] > length // 2:
                runs[best] = runs.get(best, 0) + 1
        if not runs:
            fail("no black plot area in the picture")
        first, last = max(runs, key=runs.get)
        return first + 1, last - 1

    def pixel(self, x, y):
        return (self.left + x / RANGE * (self.right - self.left + 1),
                self.top + (RANGE - y) / RANGE * (self.bottom - self.top + 1))

    def data(self, px, py):
        return ((px - self.left) / (self.right - self.left + 1) * RANGE,
                RANGE - (py - self.top) / (self.bottom - self.top + 1) * RANGE)

    def scales(self):
        """Pixels per data unit along X and along Y."""
        return (self.right - self.left + 1) / RANGE, (self.bottom - self.top + 1) / RANGE

    def markers_around(self, px, py):
        x, y = self.data(px, py)
        cx, cy = math.floor(x / STEP), math.floor(y / STEP)
        return [(i * STEP, j * STEP) for i in (cx, cx + 1) for j in (cy, cy + 1) if 1 <= i <= 10 and 1 <= j <= 10]

    def ring(self, centre, near=NEAR):
        """The arrow's blue pixels in the ring around a marker, as offsets from its centre."""
        cx, cy = centre
        found = []
        for y in range(int(cy) - FAR, int(cy) + FAR + 1):
            for x in range(int(cx) - FAR, int(cx) + FAR + 1):
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                if near <= math.hypot(dx, dy) <= FAR and self.blue(x, y):
                    found.append((dx, dy))
        return found


def fail(message):
    print("arrows.py: " + message, file=sys.stderr)
    sys.exit(1)


def aims(shot, px, py, turn=0.0):
    for marker in shot.markers_around(px, py):
        centre = shot.pixel(*marker)
        found = shot.ring(centre)
        if len(found) < 6:
            fail(f"marker at {marker} shows only {len(found)} blue pixels of its arrow")
        mx = sum(d[0] for d in found) / len(found)
        my = sum(d[1] for d in found) / len(found)
        seen = math.degrees(math.atan2(my, mx))
        # The turn is in data space, whose units differ in length on the two axes; on the
        # screen, with y down, the turned direction is mapped through both scales.
        dx, dy = px + 0.5 - centre[0], centre[1] - (py + 0.5)
        sx, sy = shot.scales()
        t = math.radians(turn)
        ex, ey = (dx / sx * math.cos(t) - dy / sy * math.sin(t), dx / sx * math.sin(t) + dy / sy * math.cos(t))
        want = math.degrees(math.atan2(-ey * sy, ex * sx))
        off = (seen - want + 180) % 360 - 180
        print(f"marker {marker[0]:.1f},{marker[1]:.1f}: arrow at {seen:.0f} degrees, expected {want:.0f}")
        if abs(off) > 12:
            fail(f"the arrow of the marker at {marker} points {off:.0f} degrees away from where it should")


def heads(out_shot, in_shot, px, py):
    # The head is the wide part: split what shows of each arrow into the half next to the marker
    # and the half at the far end; the head's half holds more blue.
    for marker in out_shot.markers_around(px, py):
        halves = []
        for shot in (out_shot, in_shot):
            found = [math.hypot(*d) for d in shot.ring(shot.pixel(*marker), near=RIM)]
            middle = (RIM + max(found, default=RIM)) / 2
            halves.append((sum(d < middle for d in found), sum(d >= middle for d in found)))
        print(f"marker {marker[0]:.1f},{marker[1]:.1f}: blue pixels near the marker and at the far end: "
              f"{halves[0]} with Out, {halves[1]} with In")
        (out_near, out_far), (in_near, in_far) = halves
        if not out_far > out_near:
            fail(f"the arrow of the marker at {marker} has no head at its far end")
        if not in_near > in_far:
            fail(f"the arrow of the marker at {marker} did not turn its head round")


def main(args):
    if args[:1] == ["pixel"] and len(args) == 4:
        x, y = Shot(args[1]).pixel(float(args[2]), float(args[3]))
        print(int(x), int(y))
    elif args[:1] == ["aims"] and len(args) in (4, 5):
        aims(Shot(args[1]), int(args[2]), int(args[3]), float(args[4]) if len(args) == 5 else 0.0)
    elif args[:1] == ["heads"] and len(args) == 5:
        heads(Shot(args[1]), Shot(args[2]), int(args[3]), int(args[4]))
    else:
        fail("usage: arrows.py pixel SHOT X Y | aims SHOT PX PY [TURN] | heads OUT IN PX PY")


if __name__ == "__main__":
    main(sys.argv[1:])
