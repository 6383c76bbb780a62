#!/usr/bin/env bash
# The interface kept between frames is the one a fresh build would give: a session with windows
# opening and closing, a drag from the store, an upgrade, a gear dragged over the bin and the settings panel is drawn at every
# frame, and on each frame that keeps its triangles the game builds them afresh as well and logs
# any difference.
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
  'at 5.3 drag cell 1 1 cell 1 0 0.6' \
  'at 6.2 tap ui Win_MainWindow/Root/btnSetting' >"$dir/session.txt"

# Draws every frame of the session, with the given extra flags.
run() {
  local name=$1
  shift
  rm -rf "$dir/save"
  "$game" save import "$dir/rich.json" --save-dir "$dir/save" 2>/dev/null || fail "import failed"
  "$game" --headless --dt 0.05 --seconds 7 --size 270x480 --save-dir "$dir/save" \
    --script "$dir/session.txt" --seed 1 --clock 1700000000 --stats "$dir/$name.json" --stats-skip 0 \
    --screenshot "$dir/$name.png" "$@" 2>"$dir/$name.log" || fail "run $name exited non-zero: $(tail -5 "$dir/$name.log")"
}
run checked --ui-check-kept
if grep -q "interface kept stale" "$dir/checked.log"; then
  fail "kept interface went stale: $(grep -m 3 "interface kept stale" "$dir/checked.log")"
fi
python3 - "$dir/checked.json" <<'PY' || exit 1
import json, sys
built = json.load(open(sys.argv[1]))["interface_built_frames"]
if not 0.0 < built < 1.0:
    sys.exit(f"FAIL: {built:.0%} of the frames built the interface; expected some, not all")
PY
echo "interface kept between frames: 2 passed, 0 failed"
