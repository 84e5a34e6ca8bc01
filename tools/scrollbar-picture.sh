#!/usr/bin/env bash
# A picture of skinned scroll bars in Topaz, in a virtual desktop: scrolled
# windows with their bars at rest, with the mouse over an arrow, with the
# thumb held, with the bar disabled, and one with the system's bars (above:
# the mouse over an arrow; below: the thumb held):
#   tools/scrollbar-picture.sh [BUILD] [FOLDER]
# BUILD is a 64-bit Windows build tree (default build/win64); the picture is
# FOLDER/scrollbars.png (default BUILD/scrollbar-picture).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$ROOT/build/win64}" && pwd)"
out="$(mkdir -p "${2:-$build/scrollbar-picture}" && cd "${2:-$build/scrollbar-picture}" && pwd)"
ninja -C "$build" scrollbarpicture topaz_skin
prefix="$build/wineprefix"
"$ROOT/tools/wine-run.sh" --prefix "$prefix" --prepare
"$ROOT/tools/wine-run.sh" --prefix "$prefix" --desktop 1024x768 "$build/tools/scrolltiming/scrollbarpicture.exe" \
  "Z:$build/skins" Topaz "Z:$out"
# The two pictures one above the other.
convert "$out/scrollbars-hot.bmp" "$out/scrollbars-pressed.bmp" -append "$out/scrollbars.png"
rm -f "$out"/scrollbars-*.bmp
ls "$out/scrollbars.png"
