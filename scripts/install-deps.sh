#!/usr/bin/env bash
# Installs the Debian packages the project needs, and nothing else. Quiet and quick when all of
# them are already there. Uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev   # build; clang for the libFuzzer targets
  qt6-base-dev qt6-qpa-plugins libgl-dev            # Qt 6 Widgets, its X11 and offscreen platforms
  libgtest-dev libbenchmark-dev                     # tests and benchmarks
  libmspack-dev                                     # compiled help container reader
  fonts-liberation2 fonts-dejavu-core               # the user-interface and fixed-pitch fonts
  xvfb xdotool imagemagick x11-utils                # real-window tests: X server, pointer, screenshots
  dbus-daemon                                       # real-window tests: a session bus of their own
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
