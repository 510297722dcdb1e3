#!/usr/bin/env bash
# Start of Readback to its first painted frame: the centre of the mark of the curve's point at
# x = 7, in the curve's yellow (the curve and its list are made inside Load, so the first frame
# of the plot shows them).
#
#   bench/readback_startup.sh [BUILD_DIR] [RUNS]       prints each run and the median in ms
exec "$(dirname "$0")/first_frame.sh" "${1:-build/release}" "${2:-10}" readback Readback 159 153 255,255,0
