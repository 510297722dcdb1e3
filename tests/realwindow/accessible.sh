#!/usr/bin/env bash
# Runs realwindow.sh with the desktop's accessibility bus up before the program starts, so that
# a steps file can read the program's widgets through AT-SPI (accessible_lines.py).
#
#   accessible.sh PROGRAM STEPS [ARTIFACTS]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
if [ -z "${REALWINDOW_IN_SESSION:-}" ]; then
  # A private session bus for this run alone; it ends with the run.
  REALWINDOW_IN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
# The program connects to the accessibility bus at start only if it can find it.
for ((i = 0; i < 100; i++)); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.02
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export REALWINDOW_ACCESSIBLE_LINES="/usr/bin/python3 $here/accessible_lines.py"
bash "$here/realwindow.sh" "$@"
