#!/usr/bin/env bash
# Reads a built program's window as a screen reader does, through the desktop's accessibility
# bus, and checks what it finds.
#
#   screen_reader.sh PROGRAM ROLE PATTERN...
#
# PROGRAM runs on its own Xvfb and its own session bus (nothing outlives the test); once a widget
# of ROLE shows, every PATTERN (an extended regular expression) must match some line of
# "role<TAB>name<TAB>description" in the accessible tree.
set -euo pipefail
if [ -z "${SCREEN_READER_BUS:-}" ]; then
  export SCREEN_READER_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
role=$2
shift 2
here=$(dirname "$0")

runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$displayfd" display || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" XDG_RUNTIME_DIR="$runtime"
unset QT_QPA_PLATFORM

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$runtime/stderr" &
pids+=($!)

tree=$(/usr/bin/python3 "$here/screen_reader.py" "$role")
status=0
for pattern in "$@"; do
  if ! grep -Eq -- "$pattern" <<<"$tree"; then
    echo "screen reader: nothing matches /$pattern/" >&2
    status=1
  fi
done
if [ "$status" -ne 0 ]; then
  echo "what it read:" >&2
  echo "$tree" >&2
fi
exit "$status"
