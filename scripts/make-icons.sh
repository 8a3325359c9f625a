#!/usr/bin/env bash
# Renders the program icons from their SVG drawings into the PNG sizes the
# desktop and the title bars use. The PNGs are committed, so a build needs no
# SVG renderer; run this after changing a drawing (needs rsvg-convert, from
# the Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../dist/icons"
command -v rsvg-convert >/dev/null || { echo "make-icons.sh: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }
for name in orba orba-skrib; do
    for size in 16 24 32 48 64 128 256; do
        drawing=scalable/$name.svg
        # Some drawings have a plainer variant for the smallest sizes.
        if [ "$size" -le 24 ] && [ -f "small/$name.svg" ]; then
            drawing=small/$name.svg
        fi
        mkdir -p "${size}x${size}"
        rsvg-convert --width "$size" --height "$size" --format png "$drawing" --output "${size}x${size}/$name.png"
    done
done
