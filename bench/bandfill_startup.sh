#!/usr/bin/env bash
# Start of Bandfill to its first painted frame: the plot's band filled at x 25, y -35 (the plot
# content is built inside Load, so the first frame of the plot shows it).
#
#   bench/bandfill_startup.sh [BUILD_DIR] [RUNS]       prints each run and the median in ms
exec "$(dirname "$0")/first_frame.sh" "${1:-build/release}" "${2:-10}" bandfill Bandfill 268 211 0,72,0
