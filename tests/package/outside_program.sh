#!/usr/bin/env bash
# Installs the control from a build folder into a fresh prefix and uses it as programs of someone
# else's would: the consumer program through find_package(Velograph), and the README's example
# twice, through find_package with no C++ standard set and through pkg-config after the installed
# copy has been moved to another folder.
#
#   outside_program.sh BUILD_DIR CONSUMER_SOURCE README WORK_DIR
set -euo pipefail
build=$1 source=$2 readme=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"

build_with_cmake() {  # SOURCE_DIR BUILD_DIR PREFIX
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_PREFIX_PATH="$3" >"$2.configure.log" 2>&1 \
    || { cat "$2.configure.log"; exit 1; }
  cmake --build "$2" >"$2.build.log" 2>&1 || { cat "$2.build.log"; exit 1; }
}

# A program that starts a window runs until it is closed, as the examples are checked.
runs_until_closed() {
  bash "$(dirname "$0")/../examples/runs_until_closed.sh" "$1" || exit 1
}

build_with_cmake "$source" "$work/consumer" "$work/prefix"
QT_QPA_PLATFORM=offscreen "$work/consumer/consumer" --check

# The README's example: the first C++ block of its section on using the control.
mkdir -p "$work/readme"
awk '/^## The control in your own Qt program/ { section = 1 }
     section && /^```cpp/ { inside = 1; next }
     inside && /^```/ { exit }
     inside { print }' "$readme" >"$work/readme/main.cpp"
[ -s "$work/readme/main.cpp" ] || { echo "no C++ example found in $readme"; exit 1; }
cat >"$work/readme/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(ReadmeExample LANGUAGES CXX)
find_package(Velograph REQUIRED)
add_executable(example main.cpp)
target_link_libraries(example PRIVATE Velograph::Velograph)
CMAKE
build_with_cmake "$work/readme" "$work/readme-cmake" "$work/prefix"
runs_until_closed "$work/readme-cmake/example"

# Moved elsewhere, the installed copy still describes itself through pkg-config.
mv "$work/prefix" "$work/moved"
export PKG_CONFIG_PATH="$work/moved/lib/pkgconfig:$work/moved/lib/x86_64-linux-gnu/pkgconfig"
flags=$(pkg-config --cflags --libs velograph)
includedir=$(pkg-config --variable=includedir velograph)
[ -f "$includedir/Velograph/velograph/view/plot_widget.h" ] \
  || { echo "pkg-config names no headers in the moved prefix: $includedir"; exit 1; }
libdir=$(pkg-config --variable=libdir velograph)
# shellcheck disable=SC2086 # the flags are words
g++ -fPIC -o "$work/readme/example-pkgconfig" "$work/readme/main.cpp" $flags
LD_LIBRARY_PATH="$libdir" runs_until_closed "$work/readme/example-pkgconfig"
echo "outside programs built and ran against the installed control"
