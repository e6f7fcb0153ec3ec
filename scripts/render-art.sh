#!/usr/bin/env bash
# Renders the logo and icon bitmaps from their SVG sources; run after editing an SVG and commit the PNGs.
set -euo pipefail
art="$(cd "$(dirname "$0")/.." && pwd)/src/ui/shared/art"

render() {
    rsvg-convert --width "$2" --height "$2" --output "$art/$3" "$art/$1"
}

render logo.svg 75 logo.png
render logo.svg 150 logo@2x.png
for size in 32 64 128; do
    render tavrin.svg "$size" "icon-$size.png"
done
