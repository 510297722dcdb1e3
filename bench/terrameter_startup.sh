#!/usr/bin/env bash
# Start of Terrameter to its first painted frame: the sea of the map in the plot's top-left part
# (the picture is added inside Load, so the first frame shows it).
#
#   bench/terrameter_startup.sh [BUILD_DIR] [RUNS]      prints each run and the median in ms
exec "$(dirname "$0")/first_frame.sh" "${1:-build/release}" "${2:-10}" terrameter Terrameter 120 100 13,32,53
