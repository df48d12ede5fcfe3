#!/usr/bin/env bash
# One keyboard walk through Zolvek under Orca, inside a private X server and session bus (run it
# through `xvfb-run -a dbus-run-session --`). Usage: walk.sh LANG BIN_DIR OUT_DIR
# Starts the accessibility bus, speech-dispatcher (its audio to libao's null driver), Orca with a
# debug log, the demo service (seeded, clock frozen) and Zolvek; presses the keys of the walk and
# writes, into OUT_DIR: orca.log (Orca's debug log, whose "SPEECH OUTPUT" lines are what Orca
# said), steps.txt (each step's name and start time), board.txt (`zolvek --print` of the same
# board, what the rows must say) and zolvek.log. Stops only what it started.
set -uo pipefail

lang=$1
bin=$(realpath "$2")
out=$(realpath "$3")
mkdir -p "$out"

home=$(mktemp -d "${TMPDIR:-/tmp}/zolvek-reader.XXXXXX")
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
export XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Zolvek" "$XDG_CONFIG_HOME/speech-dispatcher"
chmod 700 "$XDG_RUNTIME_DIR"

pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
    done
    sleep 1
    for pid in "${pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null
    done
    rm -rf "$home"
}
trap cleanup EXIT

# speech-dispatcher with no sound device: its espeak-ng module would block Orca on the audio.
cp -r /etc/speech-dispatcher/. "$XDG_CONFIG_HOME/speech-dispatcher/"
sed -i 's/^# *AudioOutputMethod .*/AudioOutputMethod "libao"/' \
    "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'default_driver=null' > "$home/.libao"

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 --screen-reader=1 &
pids+=($!)
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
speech-dispatcher --run-daemon --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    --pid-file "$home/speechd.pid" >/dev/null 2>&1
[[ -s $home/speechd.pid ]] && pids+=("$(cat "$home/speechd.pid")")
orca --debug-file="$out/orca.log" >/dev/null 2>&1 &
pids+=($!)

# The board: the service's fifteen rows and the Bitcoin row, which opens a chart.
printf '[General]\nsaved_currencies=USD, EUR, GBP, AED, TRY, CNY, RUB, CAD, AUD, CHF, JPY, IQD, AFN, KWD, SAR, BTC\n' \
    > "$XDG_CONFIG_HOME/Zolvek/Zolvek.conf"
token=reader$RANDOM$RANDOM
export ZOLVEK_DEMO_TOKEN=$token
mkfifo "$home/address"
"$bin/zolvek-demo-service" --seed 7 --frozen-clock --start-time 2025-06-15T10:00:00Z \
    --pref-lang "$lang" --letter 3 > "$home/address" 2> "$out/service.log" &
pids+=($!)
exec 3<"$home/address"
read -r base <&3
export ZOLVEK_API_BASE_URL=$base ZOLVEK_API_TOKEN=$token

"$bin/zolvek" --print --lang "$lang" > "$out/board.txt" 2>/dev/null

"$bin/zolvek" > "$out/zolvek.log" 2>&1 &
zolvek=$!
pids+=($zolvek)

: > "$out/steps.txt"
step() { echo "$1 $(date +%H:%M:%S.%6N)" >> "$out/steps.txt"; }
# Orca has said all it will for the last key: nothing new for a second (at most 10 s).
spoken() { grep -ac "SPEECH OUTPUT" "$out/orca.log"; }
settle() {
    local count quiet=0
    count=$(spoken)
    for _ in $(seq 1 50); do
        sleep 0.2
        if [[ $(spoken) == "$count" ]]; then
            ((++quiet >= 5)) && return
        else
            count=$(spoken)
            quiet=0
        fi
    done
}
# A key, then at least PAUSE seconds (what it starts may take that long) and Orca's silence.
key() {
    xdotool key --window "$window" "$@"
    sleep "${PAUSE:-1}"
    settle
}
window=""
for _ in $(seq 1 60); do
    window=$(xdotool search --pid "$zolvek" 2>/dev/null | tail -1)
    [[ -n $window ]] && break
    sleep 0.5
done
[[ -n $window ]] || { echo "walk.sh: no window" >&2; exit 1; }
sleep 8 # the board's answers, the letter, Orca's first reading
xdotool windowfocus "$window"
sleep 2
settle
fault() {
    curl -s -X POST -H 'Content-Type: application/json' -d "$1" "$base/_control/faults" >/dev/null
}

step start
step list;      key Tab
step banner;    key Down
step down2;     key Down
step down3;     key Down
step up1;       key Up
step detail;    PAUSE=1.5 key Return
step alertme;   key Tab
step share;     key Tab
step copy;      PAUSE=1 key Return
step back;      PAUSE=1.5 key Escape
step refresh;   PAUSE=2 key F5
step menu;      PAUSE=1.5 key F10
step menutab;   key Tab
step menuback;  PAUSE=1.5 key Escape
step sheet;     PAUSE=1.5 key ctrl+m
step sheetdown; key Down
step sheetback; PAUSE=1.5 key Escape
step end;       key End
step chart;     PAUSE=2 key Return
step chartf5;   PAUSE=2 key F5
step chartback; PAUSE=1.5 key alt+Left
fault '{"endpoint":"board","fault":"503"}'
step failing;   PAUSE=4 key F5
step done
sleep 1
