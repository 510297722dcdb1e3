#!/usr/bin/env bash
# Installs what is missing, builds one demo program and what it needs at run time (the help
# module, the help file, the map), and opens it. Maskwatch unless another is named.
#
#   scripts/run.sh [Maskwatch|Bandfill|Vector|Readback|Terrameter]
set -euo pipefail
cd "$(dirname "$0")/.."
programs=(Maskwatch Bandfill Vector Readback Terrameter)
program=${1:-Maskwatch}
name=""
for p in "${programs[@]}"; do
  [ "${p,,}" = "${program,,}" ] && program=$p name=${p,,}
done
if [ -z "$name" ]; then
  echo "There is no program '$program'. The programs are: ${programs[*]}." >&2
  exit 2
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "There is no display to open $program on: set DISPLAY (or run it under Xvfb)." >&2
  exit 1
fi

scripts/install-deps.sh run
[ -f build/run/CMakeCache.txt ] || cmake --preset run >/dev/null
cmake --build --preset run --target "$name"

# Qt wants a private runtime folder; a desktop session has one, a bare shell may not.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi
exec "build/run/bin/$name/$name"
