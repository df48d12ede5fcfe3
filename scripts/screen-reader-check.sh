#!/usr/bin/env bash
# Zolvek under a real screen reader: walks the board, the menu, the sheet, a detail page and a
# chart by keyboard alone under Orca, in English and in Persian, against the demo service (seeded,
# its clock frozen), and checks what Orca spoke. Usage: scripts/screen-reader-check.sh [BUILD_DIR]
# (default build/release; it holds bin/zolvek and bin/zolvek-demo-service). What Orca said at each
# step, and Orca's debug logs, are kept in BUILD_DIR/screen-reader/.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
out=$build/screen-reader
rm -rf "$out"
mkdir -p "$out"

status=0
for lang in en fa; do
    echo "screen reader walk: $lang"
    # Each walk gets its own X server and session bus; nothing of the desktop's is touched.
    timeout 240 xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- \
        scripts/screen-reader/walk.sh "$lang" "$build/bin" "$out/$lang" || true
    if ! /usr/bin/python3 scripts/screen-reader/check.py "$lang" "$out/$lang" \
            src/l10n/translations > "$out/$lang.txt"; then
        status=1
    fi
    cat "$out/$lang.txt"
done
exit $status
