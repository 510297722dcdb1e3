#!/usr/bin/env bash
# Start of a program to its first painted frame, in a real window under Xvfb: from launching the
# program to the first screenshot of its window in which a pixel that only the first frame
# paints has its colour. Maskwatch: the verdict label, green or red (the first cycle inside Load
# sets it). Bandfill: the plot's band, filled. Readback: curve One at its first points. Terrameter:
# the sea of the map in the plot's top-left part.
#
#   bench/program_startup.sh PROGRAM [BUILD_DIR] [RUNS]      prints each run and the median in ms
set -euo pipefail
name=${1:?"usage: $0 PROGRAM [BUILD_DIR] [RUNS]"}
build=${2:-build/release}
runs=${3:-10}
program="$build/bin/$name/$name"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }

# Per program: window title, the pixel, and the colours it may have ("R G B|R G B").
case $name in
  maskwatch) title=Maskwatch pixel=1x1+508+24 colours="0 255 0|255 0 0" ;;
  bandfill) title=Bandfill pixel=1x1+268+211 colours="0 72 0" ;;
  readback) title=Readback pixel=1x1+159+153 colours="255 255 0" ;;
  terrameter) title=Terrameter pixel=1x1+120+100 colours="13 32 53" ;;
  *) echo "no first frame known for $name" >&2; exit 1 ;;
esac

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
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1 || true)
  done
  while :; do
    colour=$(import -window "$window" -crop "$pixel" -depth 8 rgb:- 2>/dev/null | od -An -tu1 | tr -s ' ' | sed 's/^ //')
    [[ "|$colours|" == *"|$colour|"* ]] && break
  done
  end=$(date +%s%N)
  kill $pid; wait $pid 2>/dev/null || true
  ms=$(( (end - start) / 1000000 ))
  times+=("$ms")
  echo "run $run: ${ms} ms"
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print "median: " a[int((NR+1)/2)] " ms"}'
