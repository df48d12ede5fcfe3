#!/usr/bin/env bash
# A long run of Zolvek against the demo service: the board refreshes REFRESHES times on a short
# refresh period while faults are switched on now and then, and the chart page of a plain row is
# opened and left CHART_VISITS times. It reports the refresh and chart counts, the resident memory
# after the first 100 refreshes and at the end, and the program's exit (under the asan preset, a
# LeakSanitizer report fails it).
#
# Usage: scripts/soak.sh [PROGRAM]   (default: build/asan/bin/zolvek; build it first)
#   REFRESHES (1000), CHART_VISITS (100), REFRESH_MS (120) tune the run.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/asan/bin/zolvek}
service=$(dirname "$program")/zolvek-demo-service
refreshes=${REFRESHES:-1000}
chart_visits=${CHART_VISITS:-100}
refresh_ms=${REFRESH_MS:-120}

work=$(mktemp -d)
pid=
# The program runs under xvfb-run, not as a job of this script: stop it by its own pid.
service_pid=
# The demo service is stopped by its pid too: jobs -p no longer lists it in the exit trap. A kill
# of a process that has already ended must not end the trap early (set -e).
trap 'set +e; [[ -n $pid ]] && kill -9 "$pid" 2>/dev/null; [[ -n $service_pid ]] && kill "$service_pid" 2>/dev/null; kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache HOME=$work/home
mkdir -p "$XDG_CONFIG_HOME/Zolvek" "$HOME"
# A registered row first, then a plain one whose chart the run opens.
printf '[General]\nfirst_use=true\napp_locale=en\nsaved_currency_drop_down_type=dollar\nsaved_currencies=USD, XAU\n' \
    >"$XDG_CONFIG_HOME/Zolvek/Zolvek.conf"

token=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
mkfifo "$work/address"
ZOLVEK_DEMO_TOKEN=$token "$service" --quiet >"$work/address" &
service_pid=$!
exec 3<"$work/address"
read -r -t 30 base_url <&3

export ZOLVEK_API_BASE_URL=$base_url ZOLVEK_API_TOKEN=$token ZOLVEK_REFRESH_PERIOD_MS=$refresh_ms
# Full (slow) unwinding on every allocation deadlocks the render thread; keep the fast one.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
# Mesa unloads its GL driver at exit, and the blocks the driver's globals held then look leaked,
# with no module left to name them by. Loaded from the start, the driver stays to the end. A
# sanitizer runtime must come first among preloaded libraries.
preload=
asan_runtime=$(ldd "$program" | awk '/libasan/ { print $3 }')
gl_driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)
if [[ -n $asan_runtime && -n $gl_driver ]]; then
    preload="$asan_runtime $gl_driver"
fi

board_requests() { grep -c 'Home/currencies?rateGroupId' "$work/console" || true; }
chart_requests() { grep -c 'time-series' "$work/console" || true; }
# Taken with the board alone on screen, a few seconds after the chart page has left: a chart
# page still on its way out holds several megabytes that are not part of any growth.
settled_rss_kb() {
    sleep 3
    awk '/VmRSS/ { print $2 }' "/proc/$1/status"
}
fault() {
    curl -s -o /dev/null -X POST -H 'Content-Type: application/json' \
        -d "{\"endpoint\":\"$1\",\"fault\":\"$2\",\"times\":$3}" "$base_url/_control/faults"
}

xvfb-run --auto-servernum --server-args="-screen 0 1024x700x24" bash -c '
    LD_PRELOAD=$3 "$1" >"$2/console" 2>&1 &
    echo $! >"$2/pid"
    wait $!
    echo $? >"$2/status"
' _ "$program" "$work" "$preload" &
runner=$!
until [[ -s $work/pid ]]; do sleep 0.2; done
pid=$(cat "$work/pid")
# xdotool speaks to the program's display with the program's credentials.
DISPLAY=$(tr '\0' '\n' <"/proc/$pid/environ" | sed -n 's/^DISPLAY=//p')
XAUTHORITY=$(tr '\0' '\n' <"/proc/$pid/environ" | sed -n 's/^XAUTHORITY=//p')
export DISPLAY XAUTHORITY

# The board is up when its first answer has come.
until (($(board_requests) >= 2)); do sleep 0.5; done
sleep 2

faults=(board=503 board=malformed board=close rate-groups=500 rate-groups=empty letter=404 board=shape)
baseline=
visits=0
# The first fault is a board failure at the 10th refresh: it is shown as a failure notice, whose
# blurred backdrop takes about 20 MB the first time and is kept. The baseline then holds it. Most of
# the random faults show nothing (the retry recovers, or the rate groups fall back to the cache).
next_fault=10
first_fault=board=503
while (($(board_requests) < refreshes)) || ((visits < chart_visits)); do
    count=$(board_requests)
    if [[ -z $baseline ]] && ((count >= 100)); then
        baseline=$(settled_rss_kb "$pid")
        echo "after $count board requests: rss ${baseline} kB"
    fi
    if ((count >= next_fault)); then
        kind=${first_fault:-${faults[$((RANDOM % ${#faults[@]}))]}}
        first_fault=
        fault "${kind%%=*}" "${kind#*=}" 2
        next_fault=$((count + 50))
    fi
    if ((visits < chart_visits)); then
        # The XAU row, below the first row and the letter banner; Escape goes back.
        xdotool mousemove 300 460 click 1
        sleep 1.5
        xdotool key Escape
        sleep 1
        visits=$((visits + 1))
    else
        sleep 1
    fi
done

final=$(settled_rss_kb "$pid")
echo "after $(board_requests) board requests and $visits chart visits ($(chart_requests) time-series requests): rss ${final} kB"
kill -TERM "$pid"
wait "$runner" || true
status=$(cat "$work/status" 2>/dev/null || echo "?")
echo "program exit status: $status"
if grep -q 'LeakSanitizer\|AddressSanitizer\|runtime error' "$work/console"; then
    grep -m5 -A10 'LeakSanitizer\|AddressSanitizer\|runtime error' "$work/console"
    echo "soak: sanitizer report" >&2
    exit 1
fi
if [[ -n $baseline ]]; then
    growth=$(awk -v a="$baseline" -v b="$final" 'BEGIN { printf "%.1f", (b - a) * 100 / a }')
    echo "resident memory growth from the 100th refresh to the end: ${growth} %"
fi
[[ $status == 0 ]]
