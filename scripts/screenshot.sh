#!/usr/bin/env bash
# Starts a program under Xvfb and saves a PNG of the whole screen after N seconds.
# Usage: scripts/screenshot.sh OUTPUT.png SECONDS [PROGRAM [ARGS...]]
# PROGRAM defaults to the release build of zolvek; the environment passes through.
set -euo pipefail
cd "$(dirname "$0")/.."

output=${1:?usage: screenshot.sh OUTPUT.png SECONDS [PROGRAM [ARGS...]]}
seconds=${2:?usage: screenshot.sh OUTPUT.png SECONDS [PROGRAM [ARGS...]]}
shift 2
if (($# == 0)); then
    set -- build/release/bin/zolvek
fi
size=${SCREEN_SIZE:-1280x800}

xvfb-run --auto-servernum --server-args="-screen 0 ${size}x24" bash -c '
    output=$1; seconds=$2; shift 2
    "$@" &
    pid=$!
    sleep "$seconds"
    import -window root "$output"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
' _ "$output" "$seconds" "$@"
echo "saved $output"
