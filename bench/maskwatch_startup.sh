#!/usr/bin/env bash
# Start of Maskwatch to its first painted frame: the verdict label painted green or red (the
# label is set by the first cycle inside Load, so that is the first frame).
#
#   bench/maskwatch_startup.sh [BUILD_DIR] [RUNS]      prints each run and the median in ms
exec "$(dirname "$0")/first_frame.sh" "${1:-build/release}" "${2:-10}" maskwatch Maskwatch 508 24 0,255,0 255,0,0
