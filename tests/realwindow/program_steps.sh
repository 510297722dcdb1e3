# Helpers for a program's steps files, sourced by realwindow.sh after its own functions.
#
#   crop FILE GEOMETRY OUT       cuts GEOMETRY (WxH+X+Y, ImageMagick's form) out of FILE into OUT
#   differing_pixels A B         prints how many pixels of two pictures of one size differ
#   poll NAME CONDITION...       takes screenshots of WINDOW as NAME into $shot until the command
#                                CONDITION... succeeds (2 s at most); fails (status 1) otherwise
#   wait_message_box TITLE       waits until a visible window titled TITLE other than WINDOW shows
#                                (5 s at most) and sets BOX to it
#   expect_help_not_found TITLE X Y
#                                clicks Help at X,Y of WINDOW: a box captioned TITLE shows, Return
#                                closes it, the program runs on
#   expect_help_viewer TITLE X Y clicks Help at X,Y of WINDOW: the viewer "TITLE - Velograph demos"
#                                shows and the program runs on
#   (either with F1 in place of X Y: presses F1 in WINDOW instead of clicking)

crop() { convert "$1" -crop "$2" +repage "$3"; }

differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

shot=""
poll() {
  local name=$1 i
  shift
  for ((i = 0; i < 20; i++)); do
    shot=$(screenshot "$name")
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

ask_for_help() {
  if [ "$1" = F1 ]; then
    xdotool windowfocus --sync "$WINDOW"
    key F1
  else
    click "$1" "$2"
  fi
}

BOX=""
wait_message_box() {
  local title=$1 i
  for ((i = 0; i < 100; i++)); do
    BOX=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -vx "$WINDOW" | head -1 || true)
    [ -n "$BOX" ] && return 0
    sleep 0.05
  done
  fail "no message box captioned $title"
}

expect_help_not_found() {
  local title=$1 main=$WINDOW
  ask_for_help "$2" "${3:-}"
  wait_message_box "$title"
  WINDOW=$BOX
  screenshot "$(echo "$title" | tr '[:upper:]' '[:lower:]')-help-not-found" >/dev/null
  key Return
  WINDOW=$main
  sleep 0.3
  xdotool search --onlyvisible --name "^$title\$" | grep -qvx "$main" && fail "the message box is still open"
  kill -0 "$program_pid" || fail "the program ended after Help"
}

expect_help_viewer() {
  local title=$1 main=$WINDOW
  ask_for_help "$2" "${3:-}"
  wait_window "^$title - Velograph demos\$"
  screenshot "$(echo "$title" | tr '[:upper:]' '[:lower:]')-help-viewer" >/dev/null
  WINDOW=$main
  kill -0 "$program_pid" || fail "the program ended after Help"
}
