#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts Zolvek.
#
# Unless Zolvek is already pointed at a finance service (ZOLVEK_API_BASE_URL, or api/base_url
# in $XDG_CONFIG_HOME/Zolvek/service.conf), it first starts zolvek-demo-service on a free
# loopback port with a fresh random token, points Zolvek at it, and stops it again when Zolvek
# exits or this script is interrupted. ZOLVEK_DEMO_ARGS passes extra options to the service,
# e.g. ZOLVEK_DEMO_ARGS="--fault board=503".
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

bin=build/release/bin

# True when service.conf holds a non-empty base_url under [api].
configured_in_file() {
    local file="${XDG_CONFIG_HOME:-$HOME/.config}/Zolvek/service.conf"
    [[ -f $file ]] || return 1
    awk -F= '
        /^[ \t]*\[/ { section = $0; gsub(/[ \t]/, "", section); next }
        section == "[api]" && $1 ~ /^[ \t]*base_url[ \t]*$/ {
            value = substr($0, index($0, "=") + 1); gsub(/^[ \t"]+|[ \t"]+$/, "", value)
            if (value != "") found = 1
        }
        END { exit !found }' "$file"
}

if [[ -n ${ZOLVEK_API_BASE_URL:-} ]] || configured_in_file; then
    exec "$bin/zolvek" "$@"
fi

token=$(od -An -tx1 -N24 /dev/urandom | tr -d ' \n')
work_dir=$(mktemp -d)
mkfifo "$work_dir/address"
service_pid=
zolvek_pid=

stop_all() {
    if [[ -n $zolvek_pid ]]; then
        kill "$zolvek_pid" 2>/dev/null || true
        wait "$zolvek_pid" 2>/dev/null || true
    fi
    if [[ -n $service_pid ]]; then
        kill "$service_pid" 2>/dev/null || true
        wait "$service_pid" 2>/dev/null || true
    fi
    rm -rf "$work_dir"
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The token goes through the environment: a command line is readable by every user.
read -r -a extra_args <<<"${ZOLVEK_DEMO_ARGS:-}"
ZOLVEK_DEMO_TOKEN=$token "$bin/zolvek-demo-service" --quiet "${extra_args[@]}" \
    >"$work_dir/address" &
service_pid=$!

# The service's first line is its base address; keep the pipe open so it can never block.
exec 3<"$work_dir/address"
base_url=
if ! read -r -t 30 base_url <&3 || [[ $base_url != http://127.0.0.1:* ]]; then
    echo "run.sh: zolvek-demo-service did not start" >&2
    exit 1
fi
echo "Zolvek uses the demo finance service at $base_url; it stops when Zolvek exits." >&2

# In the background so that a signal to this script is handled at once (see the traps).
ZOLVEK_API_BASE_URL=$base_url ZOLVEK_API_TOKEN=$token "$bin/zolvek" "$@" 3<&- &
zolvek_pid=$!
status=0
wait "$zolvek_pid" || status=$?
zolvek_pid=
exit "$status"
