#!/usr/bin/env bash
# A picture of a standard dialog whose windows are drawn by the wrappers, in
# Topaz, in a virtual desktop (statics, buttons, marks, a group box, fields,
# a list box with its bar, combo boxes, an up-down control):
#   tools/wrappers-picture.sh [BUILD] [FOLDER]
# BUILD is a 64-bit Windows build tree (default build/win64); the picture is
# FOLDER/wrappers.png (default BUILD/wrappers-picture), and a Yes/No/Cancel
# message box opened after it in FOLDER/messagebox.png.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$ROOT/build/win64}" && pwd)"
out="$(mkdir -p "${2:-$build/wrappers-picture}" && cd "${2:-$build/wrappers-picture}" && pwd)"
ninja -C "$build" wrapperspicture topaz_skin
prefix="$build/wineprefix"
"$ROOT/tools/wine-run.sh" --prefix "$prefix" --prepare
"$ROOT/tools/wine-run.sh" --prefix "$prefix" --desktop 1024x768 "$build/tools/wrapperspicture/wrapperspicture.exe" \
  "Z:$build/skins" Topaz "Z:$out/wrappers.bmp" "Z:$out/messagebox.bmp"
for name in wrappers messagebox; do
  convert "$out/$name.bmp" "$out/$name.png"
  rm -f "$out/$name.bmp"
done
ls "$out/wrappers.png" "$out/messagebox.png"
