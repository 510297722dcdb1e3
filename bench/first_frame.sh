#!/usr/bin/env bash
# Start of a demo program to its first painted frame, in a real window under Xvfb: from launching
# the program to the first screenshot of its window in which one pixel shows what only the
# painted window has there.
#
#   bench/first_frame.sh BUILD_DIR RUNS PROGRAM TITLE X Y R,G,B [R,G,B ...]
#
# PROGRAM is the program's name (<BUILD_DIR>/bin/PROGRAM/PROGRAM), TITLE its window's caption,
# X Y the pixel in the window and each R,G,B a colour that counts as painted. Prints each run and
# the median in ms.
set -euo pipefail
build=$1 runs=$2 name=$3 title=$4 x=$5 y=$6
shift 6
program="$build/bin/$name/$name"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }
painted=()
for rgb in "$@"; do painted+=(" ${rgb//,/ }"); done

runtime=$(mktemp -d)
chmod 700 "$runtime"
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$runtime"' EXIT
read -r -t 10 -u "$displayfd" display
export DISPLAY=":$display" XDG_RUNTIME_DIR="$runtime"
unset QT_QPA_PLATFORM

is_painted() {
  local want
  for want in "${painted[@]}"; do [ "$1" = "$want" ] && return 0; done
  return 1
}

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
    colour=$(import -window "$window" -crop "1x1+$x+$y" -depth 8 rgb:- 2>/dev/null | od -An -tu1 | tr -s ' ')
    is_painted "$colour" && break
  done
  end=$(date +%s%N)
  kill $pid; wait $pid 2>/dev/null || true
  ms=$(( (end - start) / 1000000 ))
  times+=("$ms")
  echo "run $run: ${ms} ms"
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print "median: " a[int((NR+1)/2)] " ms"}'
