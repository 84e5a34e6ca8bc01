#!/usr/bin/env bash
# The pictures of the program's reports when its deck is missing:
#   tools/missing-deck-picture.sh [OUT-PREFIX]   (default build/missing-deck)
# Runs the 64-bit program from a folder without the deck on a private
# virtual screen. The report that the file cannot be opened comes while the
# main window is being made, before the skin is switched on (OUT-1.png); its
# OK goes on with start-up, which switches the skin on and shows the first
# card of the empty deck: that report is skinned (OUT-2.png). Each picture is
# the desktop's changed part.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$ROOT/build/missing-deck}"
prefix="$ROOT/build/win64/wineprefix"
wine_run=("$ROOT/tools/wine-run.sh" --prefix "$prefix")
folder="$(mktemp -d)"
shot="$(mktemp --suffix=.png)"
cp "$ROOT/dist/Taramel.exe" "$ROOT/dist/Topaz.asz" "$folder/"
cd "$folder"
"${wine_run[@]}" --prepare
env -u DISPLAY setsid "${wine_run[@]}" --desktop 1024x768 ./Taramel.exe </dev/null >/dev/null 2>&1 &
program=$!
stop_program() {
  WINEPREFIX="$prefix" timeout 20 wineserver -k 2>/dev/null || true
  kill -KILL -- "-$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  rm -rf "$folder" "$shot"
}
trap stop_program EXIT
display="$(cat "$prefix.display")"
mkdir -p "$(dirname "$out")"
for n in 1 2; do
  "${wine_run[@]}" "$ROOT/build/win64/tools/waitwindow/waitwindow.exe" Taramel "Тарамел" "${TARAMEL_WAIT:-60}" </dev/null
  sleep 1.5
  import -display "$display" -window root "$shot"
  convert "$shot" -crop 1024x768+0+0 +repage -trim +repage -strip "$out-$n.png"
  echo "$out-$n.png"
  # OK: the box has the keyboard.
  DISPLAY="$display" xdotool key Return
  sleep 1
done
