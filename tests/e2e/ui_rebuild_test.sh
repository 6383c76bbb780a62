#!/usr/bin/env bash
# The interface kept between frames looks exactly like one built every frame: a session with
# windows opening and closing, a drag from the store, an upgrade and the settings panel is
# drawn at every frame both ways, and the pictures at several moments must match pixel for pixel.
source "$(dirname "$0")/e2e_lib.sh"

python3 - "$dir/rich.json" <<'PY'
import json, sys
json.dump({"CurWorldIndex_SAVE_KEY": {"type": "int", "value": 0},
           "0_Gold": {"type": "string", "value": "100000"}}, open(sys.argv[1], "w"))
PY
printf '%s\n' 'at 1.3 tap ui Win_MainWindow/Root/btnBuy' \
  'at 2.0 drag ui Win_GearStoreWindow/Root/bg/List/Object_1/DragRange cell 1 1 0.6' \
  'at 3.0 tap ui Win_GearStoreWindow/Root/bg/btnClose' \
  'at 3.5 tap ui Win_MainWindow/Root/btnUpgrade' \
  'at 4.2 tap ui Win_GearUpgradeWindow/Root/bg/List/BallUpgrade/btnBuy' \
  'at 5.0 tap ui Win_GearUpgradeWindow/Root/bg/btnClose' \
  'at 5.4 tap ui Win_MainWindow/Root/btnSetting' >"$dir/session.txt"

# Draws every frame of the session up to SECONDS, kept (MODE empty) or built every frame.
shot() {
  local seconds=$1 name=$2
  shift 2
  rm -rf "$dir/save"
  "$game" save import "$dir/rich.json" --save-dir "$dir/save" 2>/dev/null || fail "import failed"
  "$game" --headless --dt 0.05 --seconds "$seconds" --size 270x480 --save-dir "$dir/save" \
    --script "$dir/session.txt" --seed 1 --clock 1700000000 --stats "$dir/stats.json" --stats-skip 0 \
    --screenshot "$dir/$name.png" "$@" 2>"$dir/$name.log" || fail "run $name exited non-zero: $(tail -5 "$dir/$name.log")"
}
# Equal pixels, or the number that differ.
differ() {
  PYTHONPATH="$(dirname "$0")" python3 - "$1" "$2" <<'PY'
import sys
from pngread import read_png
a, b = read_png(sys.argv[1]), read_png(sys.argv[2])
n = sum(x != y for ra, rb in zip(a, b) for x, y in zip(ra, rb)) if len(a) == len(b) else -1
print(n)
PY
}
checked=0
for seconds in 1.6 2.3 2.9 3.3 4.4 5.2 6.0; do
  shot "$seconds" kept
  # The tower's pieces can settle a pixel apart from run to run whatever the interface does, so
  # the kept picture must equal one of up to three built every frame.
  same=0
  for attempt in 1 2 3; do
    shot "$seconds" always --ui-always-build
    n=$(differ "$dir/kept.png" "$dir/always.png")
    if [ "$n" = 0 ]; then same=1; break; fi
  done
  [ "$same" = 1 ] || fail "at $seconds s the kept interface differs from one built every frame: $n pixels"
  checked=$((checked + 1))
done
echo "interface kept between frames: $checked passed, 0 failed"
