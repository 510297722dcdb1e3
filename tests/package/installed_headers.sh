#!/usr/bin/env bash
# Installs the control into a fresh prefix and checks its headers as a program outside this
# project meets them: each installed header compiles alone, with only the flags the package gives
# (pkg-config), so a header that needs one that was not installed fails here; and a program that
# uses every public class links against the installed library and runs.
#
#   installed_headers.sh BUILD_DIR CXX EVERY_CLASS_SOURCE WORK_DIR
set -euo pipefail
build=$1 cxx=$2 every_class=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig:$work/prefix/lib/x86_64-linux-gnu/pkgconfig"
read -r -a cflags <<<"$(pkg-config --cflags velograph)"
read -r -a libs <<<"$(pkg-config --libs velograph)"
includes=$(pkg-config --variable=includedir velograph)/Velograph

headers=$(cd "$includes" && find . -name '*.h' -printf '%P\n' | sort)
[ -n "$headers" ] || { echo "no headers installed under $includes"; exit 1; }
compile_alone() {  # HEADER: each in its own log, four at a time
  local log=$work/logs/${1//\//_}.log
  printf '#include <%s>\n' "$1" | "$cxx" -fsyntax-only -fPIC "${cflags[@]}" -x c++ - >"$log" 2>&1 \
    || { echo "$1 does not compile alone:"; head -20 "$log"; return 1; }
}
mkdir -p "$work/logs"
failed=0
pids=()
while read -r header; do
  compile_alone "$header" &
  pids+=($!)
  if [ ${#pids[@]} -ge 4 ]; then wait "${pids[0]}" || failed=1; pids=("${pids[@]:1}"); fi
done <<<"$headers"
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] || exit 1
echo "$(wc -l <<<"$headers") installed headers compile alone"

"$cxx" -fPIC -o "$work/every_class" "$every_class" "${cflags[@]}" "${libs[@]}"
QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH=$(pkg-config --variable=libdir velograph) "$work/every_class"
