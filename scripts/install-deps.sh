#!/usr/bin/env bash
# Installs the Debian packages the project needs, and nothing else. Quiet and quick when all of
# them are already there. Uses sudo when not root.
#
#   scripts/install-deps.sh        everything: build, tests, benchmarks, fuzzing
#   scripts/install-deps.sh run    only what building and opening a program needs
#   scripts/install-deps.sh peers  everything, and the peer plotting libraries the benchmarks
#                                  compare with (bench/side_by_side.py)
set -euo pipefail

run_packages=(
  cmake ninja-build g++                             # build
  qt6-base-dev qt6-qpa-plugins libgl-dev            # Qt 6 Widgets, its X11 and offscreen platforms
  qt6-svg-dev                                       # saving a plot as SVG (Print Support is in qt6-base-dev)
  libmspack-dev                                     # compiled help container reader
  fonts-liberation2 fonts-dejavu-core               # the user-interface and fixed-pitch fonts
)
test_packages=(
  clang libclang-rt-14-dev                          # the libFuzzer targets
  libgtest-dev libbenchmark-dev pkg-config          # tests and benchmarks; the installed library's test
  xvfb xdotool imagemagick x11-utils                # real-window tests: X server, pointer, screenshots
  dbus at-spi2-core python3-pyatspi                 # a session bus per test; what a screen reader reads
  locales                                           # German and French locales: number texts keep their period
  qt6-tools-dev                                     # Qt Designer's plugin interface: the control's Designer plugin
  libqt6opengl6-dev                                 # what Qt's UiTools (QUiLoader) package asks for
  doxygen                                           # the reference documentation (the docs target)
  qt6-pdf-dev                                       # saved PDFs read back as pictures, to compare with the screen
)

peer_packages=(
  libqcustomplot-dev libqcustomplot2.1-qt6 qtbase5-dev  # QCustomPlot, its Qt 5 and Qt 6 builds
  libqwt-qt5-dev                                    # Qwt
)

packages=("${run_packages[@]}")
[ "${1:-all}" = run ] || packages+=("${test_packages[@]}")
[ "${1:-all}" != peers ] || packages+=("${peer_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Locales whose decimal separator is a comma, for the tests of locale-free number texts.
for name in de_DE fr_FR; do
  if [ "${1:-all}" != run ] && ! locale -a 2>/dev/null | grep -qix "$name.utf8"; then
    $sudo localedef -i "$name" -f UTF-8 "$name.UTF-8"
  fi
done
