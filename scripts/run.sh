#!/usr/bin/env bash
# Sets everything up, builds, and starts the editor from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${QUORVEL_BUILD_DIR:-build}
if [ ! -x "$BUILD_DIR/bin/quorvel" ]; then
  echo "run: built everything that exists so far; the editor's window is not built yet."
  exit 0
fi
exec "$BUILD_DIR/bin/quorvel"
