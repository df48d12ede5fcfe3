#!/usr/bin/env bash
# Runs qmllint over the program's QML modules (the all_qmllint target of a configured build
# folder) and fails on any warning it prints.
set -euo pipefail
build_dir=${1:-build/release}

output=$(cmake --build "$build_dir" --target all_qmllint 2>&1) || {
    printf '%s\n' "$output"
    echo "qmllint failed" >&2
    exit 1
}
if grep -qE '^(Warning|Error|Info):' <<<"$output"; then
    printf '%s\n' "$output"
    echo "qmllint reported warnings" >&2
    exit 1
fi
echo "qmllint: no warnings"
