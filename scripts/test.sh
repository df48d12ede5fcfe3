#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the release preset with warnings as
# errors, lints the QML, checks the Debian package and walks the program under a screen reader,
# then builds the asan preset and runs every test offscreen (the
# effects' pixel test in an X server of its own, through xvfb-run), then runs the fuzz targets briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# Every C++ file as the repository's .clang-format lays it out.
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run -Werror

# The project's own targets without a single warning, and qmllint over the program's QML.
cmake --preset release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset release
bash scripts/qmllint.sh build/release
# The Debian package, what it installs, and the program unpacked from it.
bash scripts/check-package.sh build/release
# The release build under a real screen reader, in English and Persian.
bash scripts/screen-reader-check.sh build/release

cmake --preset asan >/dev/null
cmake --build --preset asan
export QT_QPA_PLATFORM=offscreen
ctest --preset asan --output-on-failure "$@"

# The fuzz targets, briefly: each replays its seed corpus, then fuzzes 5 s from a fixed seed.
ZOLVEK_FUZZ_SEED=1 bash scripts/fuzz.sh 5
