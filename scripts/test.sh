#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
# With "asan" as argument it does the same in the AddressSanitizer + UBSan build, with "clang"
# in the build made by clang, with "tsan" for the threaded tests alone under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
scripts/install-deps.sh
scripts/build.sh "$preset"
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
ctest --preset "$preset"
