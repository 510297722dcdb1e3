#!/usr/bin/env bash
# Builds one libFuzzer target (clang, with ASan and UBSan) and runs it for a while.
#
#   scripts/fuzz.sh help_file|object_model [SECONDS]
#
# The corpus grows in build/fuzz/corpus/<target>/; the help file target is seeded with the
# hostile files beside the project and the built help file, when there is one; the object model
# target with the call sequences that fuzz/object_model_seeds.py writes.
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:?help_file or object_model}
seconds=${2:-60}
target="fuzz_$name"
scripts/install-deps.sh
[ -f build/fuzz/CMakeCache.txt ] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$target"

corpus="build/fuzz/corpus/$name"
mkdir -p "$corpus"
seeds=()
if [ "$name" = help_file ]; then
  for dir in ../shared/testdata/chm-hostile build/default/velographdemohelp; do
    [ -d "$dir" ] && seeds+=("$dir")
  done
fi
if [ "$name" = object_model ]; then
  /usr/bin/python3 fuzz/object_model_seeds.py build/fuzz/seeds/object_model
  seeds+=(build/fuzz/seeds/object_model)
fi
export ASAN_OPTIONS=detect_leaks=0
"build/fuzz/fuzz/$target" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -print_final_stats=1
