#!/usr/bin/env bash
# Installs what is missing, builds the asan preset and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
export QT_QPA_PLATFORM=offscreen
ctest --preset asan --output-on-failure "$@"
