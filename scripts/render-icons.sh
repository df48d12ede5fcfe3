#!/usr/bin/env bash
# Renders the application icon's drawing (packaging/icons/app.zolvek.Zolvek.svg) into the PNG sizes
# that are committed beside it. Needs rsvg-convert (Debian's librsvg2-bin); run after changing the
# drawing.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 16 22 24 32 48 64 128 256 512; do
    rsvg-convert -w "$size" -h "$size" app.zolvek.Zolvek.svg -o "app.zolvek.Zolvek-$size.png"
done
