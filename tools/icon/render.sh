#!/usr/bin/env bash
# Renders the application icon dist/icons/nimbora.svg to the hicolor PNG sizes beside it.
# Run after changing the SVG and commit the PNGs (needs rsvg-convert: Debian librsvg2-bin).
#   tools/icon/render.sh
set -euo pipefail
cd "$(dirname "$0")/../../dist/icons"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" nimbora.svg -o "hicolor/${size}x${size}/apps/nimbora.png"
done
