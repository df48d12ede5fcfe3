#!/usr/bin/env bash
# Installs what is missing, builds the asan preset and runs every test offscreen, then runs the
# fuzz targets briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
export QT_QPA_PLATFORM=offscreen
ctest --preset asan --output-on-failure "$@"

# The fuzz targets, briefly: each replays its seed corpus, then fuzzes 5 s from a fixed seed.
ZOLVEK_FUZZ_SEED=1 bash scripts/fuzz.sh 5
