#!/usr/bin/env bash
# Builds the fuzz preset's targets and runs each for a while on a scratch copy of its committed
# seed corpus (what the fuzzer adds never lands in fuzz/corpus). Prints executions and findings
# per target; crashing inputs are kept in build/fuzz/findings/<target>/. Exits non-zero when a
# target found something.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]     (default: 60 seconds, every target)
#
# ZOLVEK_FUZZ_SEED fixes libFuzzer's random seed (the tests do, so that a run can be repeated).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
(($# > 0)) && shift
if (($# > 0)); then
    targets=("$@")
else
    targets=()
    for dir in fuzz/corpus/*/; do
        targets+=("$(basename "$dir")")
    done
fi

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j2 --target "${targets[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

failed=0
printf '%-22s %12s %8s %s\n' target executions seconds findings
for target in "${targets[@]}"; do
    corpus="$scratch/$target"
    findings="build/fuzz/findings/$target"
    mkdir -p "$corpus" "$findings"
    cp -r "fuzz/corpus/$target/." "$corpus/"
    log="$scratch/$target.log"
    status=0
    # One process at a time; a single input running over 10 s counts as a finding (a hang).
    "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" -dict=fuzz/json.dict \
        ${ZOLVEK_FUZZ_SEED:+-seed="$ZOLVEK_FUZZ_SEED"} \
        "$corpus" >"$log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    elapsed=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
    if ((status != 0)); then
        failed=1
        artifact=$(sed -n 's/^artifact_prefix=.*; Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
        printf '%-22s %12s %8s %s\n' "$target" "${executions:-?}" "${elapsed:--}" \
            "FOUND (exit $status): ${artifact:-see log}"
        grep -m1 -E 'ERROR: |runtime error|fuzz check failed|deadly signal' "$log" | sed 's/^/    /' || true
        cp "$log" "$findings/last.log"
    else
        printf '%-22s %12s %8s %s\n' "$target" "${executions:-?}" "${elapsed:--}" none
    fi
done
exit "$failed"
