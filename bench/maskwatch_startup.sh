#!/usr/bin/env bash
# Start of Maskwatch to its first painted frame, in a real window under Xvfb: from launching the
# program to the first screenshot of its window that shows the verdict label painted green or
# red (the label is set by the first cycle inside Load, so that is the first frame).
#
#   bench/maskwatch_startup.sh [BUILD_DIR] [RUNS]      prints each run and the median in ms
set -euo pipefail
build=${1:-build/release}
runs=${2:-10}
program="$build/bin/maskwatch/maskwatch"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$runtime"' EXIT
read -r -t 10 -u "$displayfd" display
export DISPLAY=":$display" XDG_RUNTIME_DIR="$runtime"
unset QT_QPA_PLATFORM

times=()
for ((run = 0; run < runs; run++)); do
  start=$(date +%s%N)
  "$program" 2>/dev/null &
  pid=$!
  window=""
  while [ -z "$window" ]; do
    window=$(xdotool search --onlyvisible --name '^Maskwatch$' 2>/dev/null | head -1 || true)
  done
  while :; do
    colour=$(import -window "$window" -crop 1x1+508+24 -depth 8 rgb:- 2>/dev/null | od -An -tu1 | tr -s ' ')
    [ "$colour" = " 0 255 0" ] || [ "$colour" = " 255 0 0" ] && break
  done
  end=$(date +%s%N)
  kill $pid; wait $pid 2>/dev/null || true
  ms=$(( (end - start) / 1000000 ))
  times+=("$ms")
  echo "run $run: ${ms} ms"
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print "median: " a[int((NR+1)/2)] " ms"}'
