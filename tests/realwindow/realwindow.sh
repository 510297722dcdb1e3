#!/usr/bin/env bash
# Runs a built program on its own X server and drives it as a person would.
#
#   realwindow.sh PROGRAM STEPS [ARTIFACTS [ARG...]]
#
# PROGRAM is started on a fresh Xvfb (its own display, so parallel tests never meet); STEPS is a
# bash file sourced afterwards, which uses the functions below; screenshots go to ARTIFACTS
# (default: ./realwindow-artifacts). The test fails on the first step that fails.
#
#   wait_window TITLE          waits until a visible window's title matches the regular
#                              expression TITLE and sets WINDOW to it
#   click X Y                  moves the pointer to X,Y pixels inside WINDOW and clicks
#   key KEY                    types KEY (xdotool name: Return, Tab, space ...) into the focus
#   screenshot NAME            saves WINDOW as ARTIFACTS/NAME.png and prints the file name
#   pixel FILE X Y             prints the colour of a pixel as "R,G,B"
#   wait_pixel NAME X Y RGB    takes screenshots of WINDOW until pixel X,Y is RGB (2 s at most)
#   expect_exit STATUS         waits for the program to end (5 s at most) and checks its status;
#                              STATUS "nonzero" accepts any status but 0
#   expect_stderr TEXT         checks that the program wrote TEXT to standard error
#   screen_reader ROLE [--focus]
#                              prints what a screen reader reads of the program once a widget
#                              of ROLE shows, "role<TAB>name<TAB>description" a line, and
#                              with --focus "<TAB>focusable" or "<TAB>focused" (with
#                              REALWINDOW_ACCESSIBILITY=1 the program starts with the
#                              accessibility bus)
#
# and the helpers of program_steps.sh (crop, differing_pixels, poll, Help's boxes and viewer).
# Arguments after ARTIFACTS reach the steps as STEP_ARGS.
set -euo pipefail

# Each test has a session bus of its own, which ends with it: without one, Qt would start
# dbus-launch and a dbus-daemon that outlive the test.
if [ -z "${VELO_REALWINDOW_BUS:-}" ]; then
  VELO_REALWINDOW_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

program=$1
steps=$2
ARTIFACTS=${3:-$PWD/realwindow-artifacts}
STEP_ARGS=("${@:4}")  # for the steps file
mkdir -p "$ARTIFACTS"

fail() { echo "realwindow: $*" >&2; exit 1; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
server_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the descriptor once it accepts clients.
# -noreset: by default a server resets when its last client leaves, and refuses connections
# meanwhile; an xdotool search that comes and goes before the program has connected would
# then make the program's own connection fail.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
server_pid=$!
display=""
read -r -t 10 -u "$displayfd" display || fail "Xvfb did not start: $(cat "$runtime/xvfb.log")"
exec {displayfd}<&-
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$runtime"
unset QT_QPA_PLATFORM
# What the session bus starts (the accessibility bus) gets this test's display and runtime
# folder, where it keeps its socket: with the folder of the whole run, parallel tests' buses
# would take each other's place.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR >/dev/null 2>&1 || fail "the session bus took no environment"

# The accessibility bus must be up before the program starts, or Qt never registers with it;
# asking the session bus for its address starts it, and it ends with the session.
if [ "${REALWINDOW_ACCESSIBILITY:-}" = 1 ]; then
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "accessibility needs a session bus: run under dbus-run-session"
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 \
    || fail "no accessibility bus"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi

stderr_file="$runtime/stderr"
"$program" 2>"$stderr_file" &
program_pid=$!

WINDOW=""
wait_window() {
  local title=$1 i found
  for ((i = 0; i < 200; i++)); do
    found=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1 || true)
    if [ -n "$found" ]; then
      WINDOW=$found
      return 0
    fi
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before a window \"$title\" showed: $(cat "$stderr_file")"
    sleep 0.025
  done
  fail "no window \"$title\" within 5 s"
}

click() {
  xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
}

key() {
  xdotool key "$1"
}

screenshot() {
  local file="$ARTIFACTS/$1.png"
  import -window "$WINDOW" "$file"
  echo "$file"
}

pixel() {
  local p="p{$2,$3}"
  convert "$1" -format "%[fx:round(255*$p.r)],%[fx:round(255*$p.g)],%[fx:round(255*$p.b)]" info:
}

wait_pixel() {
  local name=$1 x=$2 y=$3 want=$4 i seen=""
  for ((i = 0; i < 20; i++)); do
    seen=$(pixel "$(screenshot "$name")" "$x" "$y")
    [ "$seen" = "$want" ] && return 0
    sleep 0.1
  done
  fail "pixel $x,$y of $name is $seen, not $want"
}

expect_exit() {
  local want=$1 i status
  for ((i = 0; i < 100; i++)); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the program is still running after 5 s"
  status=0
  wait "$program_pid" || status=$?
  program_pid=""
  if [ "$want" = nonzero ]; then
    [ "$status" -ne 0 ] || fail "the program ended with status 0, expected a failure"
  else
    [ "$status" -eq "$want" ] || fail "the program ended with status $status, expected $want"
  fi
}

screen_reader() {
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/screen_reader.py" "$@"
}

expect_stderr() {
  grep -qF -- "$1" "$stderr_file" || fail "standard error lacks \"$1\": $(cat "$stderr_file")"
}

# shellcheck source=program_steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_steps.sh"
# shellcheck source=/dev/null
source "$steps"
echo "realwindow: $(basename "$steps") passed"
