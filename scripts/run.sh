#!/usr/bin/env bash
# Installs what is missing, builds, and opens one demo program (Maskwatch unless another is named).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-Maskwatch}
name=$(echo "$program" | tr '[:upper:]' '[:lower:]')
scripts/install-deps.sh
scripts/build.sh default
binary="build/default/bin/$name/$name"
if [ ! -x "$binary" ]; then
  echo "There is no program '$program' yet: nothing was built at $binary." >&2
  exit 1
fi
exec "$binary"
