#!/usr/bin/env bash
# Runs an example as a person would start it, offscreen: it must still be running after two
# seconds, and say nothing on its error output but the offscreen platform's harmless notice.
#
#   runs_until_closed.sh PROGRAM
set -uo pipefail
errors=$(mktemp)
runtime=$(mktemp -d)  # mode 0700, as Qt wants its runtime folder
trap 'rm -rf "$errors" "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen timeout 2 "$1" 2>"$errors"
status=$?
[ "$status" -eq 124 ] || { echo "$1 ended with status $status"; cat "$errors"; exit 1; }
if grep -v 'does not support propagateSizeHints' "$errors" | grep -q .; then
  echo "$1 complained:"
  cat "$errors"
  exit 1
fi
echo "$1 ran until closed"
