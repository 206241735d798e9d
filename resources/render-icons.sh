#!/usr/bin/env bash
# Renders the PNG images the program embeds from their SVG drawings (Qt's image loaders here have
# no SVG reader). Run after changing an SVG; the PNGs are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")"
magick=/usr/bin/convert
"$magick" -background none -density 384 help.svg -resize 24x24 PNG32:help.png
for size in 16 32 48 256; do
  "$magick" -background none -density $((96 * size / 256 * 4)) menzar.svg -resize ${size}x${size} \
    "PNG32:menzar-${size}.png"
done
