#!/usr/bin/python3
"""Writes seeds for fuzz_object_model: call sequences that once made the control hand out
non-finite numbers, in the byte form that the fuzz target's Input reads.

    fuzz/object_model_seeds.py FOLDER
"""
import pathlib
import sys

# Indices into the fuzz target's tables (members[], Input::real's and Input::integer's values).
MEMBER = {1: 0, 2: 1, 3: 2, 4: 3, 5: 4, 6: 5, 8: 6, 9: 7, 10: 8, 11: 9, 13: 10, 14: 11, 15: 12, 28: 15}
REAL = {0.0: 0, 1.0: 3, 1e308: 7, -1e308: 8, "denorm_min": 12, 0.9e308: 17}
GET, PUT, CALL = 0, 1, 2
CALL_STEP = 100  # a step byte of 48 or more is a member call


def real(v):
    if v in REAL:
        return [REAL[v]]
    return [128, int(v * 4) & 0xFF]  # a small multiple of 1/4


def r8(v):
    return [2] + real(v)


def i4(index):  # index into Input::integer's values: 0 → 0, 1 → 1, 2 → -1, 3 → 2
    return [1, index]


def text(index):  # index into Input::text's values: 1 → "Curve1"
    return [4, index]


def boolean(on):
    return [3, 1 if on else 0]


def array(values):
    return [7, len(values)] + [b for v in values for b in real(v)] + [0]


def obj(pool_index):
    return [5, pool_index]


def by_ref_i4(index):
    return [9] + i4(index)


def call(pool_index, member, kind, *args):
    out = [CALL_STEP, pool_index, MEMBER[member], kind, len(args)]
    for a in args:
        out += a
    return out


SEEDS = {
    # An axis range whose ends differ by the smallest double, then both pixel conversions.
    "narrow_axis": [
        call(0, 5, GET),  # pool 1: Axes
        call(1, 2, GET),  # pool 2: XAxis
        call(2, 2, PUT, r8(0.0)),
        call(2, 3, PUT, r8("denorm_min")),
        call(2, 15, CALL, r8(0.0)),
        call(2, 14, CALL, by_ref_i4(0)),
    ],
    # Rescale over y values {0, smallest double}.
    "rescale_narrow": [
        call(0, 5, GET),  # pool 1: Axes
        call(0, 8, GET),  # pool 2: CurveList
        call(2, 10, CALL, text(1), r8(0.0), r8(1.0), array([0.0, "denorm_min"]), i4(2)),  # pool 3
        call(1, 9, CALL),
        call(1, 3, GET),  # pool 4: YAxis
        call(4, 15, CALL, r8("denorm_min")),
        call(4, 15, CALL, r8(0.0)),
    ],
    # A band near the largest doubles, the offset to a curve below it, and offsets that overflow.
    "offsets_overflow": [
        call(0, 9, GET),  # pool 1: the plot's LimitList
        call(1, 6, CALL, text(1), array([0.0, 10.0]), array([1e308, 1e308]), i4(2), i4(1), boolean(True), boolean(True)),
        call(1, 6, CALL, text(1), array([0.0, 10.0]), array([0.9e308, 0.9e308]), i4(2), i4(3), boolean(True), boolean(True)),
        call(0, 8, GET),  # pool 4: CurveList
        call(4, 10, CALL, text(1), r8(0.0), r8(1.0), array([-1e308, 0.0]), i4(2)),  # pool 5: Curve
        call(5, 1, GET),  # pool 6: the curve's data
        call(2, 1, GET),  # pool 7: the upper limit's data
        call(7, 28, CALL, obj(6)),
        call(6, 28, CALL, obj(7)),
        call(1, 10, CALL, r8(1e308)),
        call(1, 10, CALL, r8(1e308)),
        call(1, 10, CALL, r8(1e308)),
        call(7, 28, CALL, obj(6)),
    ],
}


def main():
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, steps in SEEDS.items():
        (folder / name).write_bytes(bytes(b for step in steps for b in step))


if __name__ == "__main__":
    main()
