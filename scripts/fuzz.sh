#!/usr/bin/env bash
# Builds one libFuzzer target (clang, with ASan and UBSan) and runs it for a while.
#
#   scripts/fuzz.sh help_file|help_page|object_model [SECONDS]
#
# The corpus grows in build/fuzz/corpus/<target>/; the help file target is seeded with the
# hostile files beside the project and the built help file, when there is one; the help page
# target with the seeds in fuzz/seeds/help_page and the project's own help pages; the object
# model target with the call sequences that fuzz/object_model_seeds.py writes. Both help targets
# also get the crafted seeds that fuzz/help_seeds.cpp writes (bombs, a JPEG of many scans).
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:?help_file, help_page or object_model}
seconds=${2:-60}
target="fuzz_$name"
scripts/install-deps.sh
[ -f build/fuzz/CMakeCache.txt ] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$target" help_seeds

# Absolute paths: the help page target works in a folder of its own.
root=$PWD
corpus="$root/build/fuzz/corpus/$name"
mkdir -p "$corpus"
seeds=()
options=()
build/fuzz/fuzz/help_seeds "$root/build/fuzz/seeds"
case "$name" in
  help_file)
    for dir in ../shared/testdata/chm-hostile build/default/velographdemohelp; do
      [ -d "$dir" ] && seeds+=("$root/$dir")
    done
    seeds+=("$root/build/fuzz/seeds/help_file")
    ;;
  help_page)
    seeds+=("$root/fuzz/seeds/help_page" "$root/build/fuzz/seeds/help_page" "$root/help")
    # A page is shown in a real viewer window: time and memory per input are bounded.
    options+=(-dict="$root/fuzz/help_page.dict" -rss_limit_mb=2048 -malloc_limit_mb=1024)
    ;;
  object_model)
    /usr/bin/python3 fuzz/object_model_seeds.py "$root/build/fuzz/seeds/object_model"
    seeds+=("$root/build/fuzz/seeds/object_model")
    ;;
esac
export ASAN_OPTIONS=detect_leaks=0
"build/fuzz/fuzz/$target" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -artifact_prefix="$root/build/fuzz/" "${options[@]}" -print_final_stats=1
