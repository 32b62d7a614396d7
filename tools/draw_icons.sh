#!/usr/bin/env bash
# Draws the game's icon at each size that desktops ask for, from the scalable one. Needs rsvg-convert.
set -euo pipefail
icons=$(dirname "$0")/../dist/icons
for size in 48 64 128 256; do
    mkdir -p "$icons/${size}x$size/apps"
    rsvg-convert --width $size --height $size "$icons/scalable/apps/org.fendrake.Fendrake.svg" \
        --output "$icons/${size}x$size/apps/org.fendrake.Fendrake.png"
done
