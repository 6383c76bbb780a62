#!/usr/bin/env bash
# Into a second world and back: with enough cash imported, the right arrow offers the next world,
# the purchase pays once, the iris switches to the new world's own empty board, a gear bought
# there stays there, and the left arrow brings back the first world as it was.
source "$(dirname "$0")/e2e_lib.sh"

board='{"gearInfos": [{"GearType": 1, "LV": 3, "PosIndex": {"x": 2, "y": 0}}, {"GearType": 0, "LV": 5, "PosIndex": {"x": 1, "y": 0}}, {"GearType": 0, "LV": 5, "PosIndex": {"x": 3, "y": 0}}]}'
python3 - "$dir/rich.json" "$board" <<'PY'
import json, sys
json.dump({"CurWorldIndex_SAVE_KEY": {"type": "int", "value": 0},
           "0_Gold": {"type": "string", "value": "30000000000000000"},
           "Ball_0_SAVE_KEY": {"type": "int", "value": 2},
           "World_0_SAVEKEY": {"type": "string", "value": sys.argv[2]}}, open(sys.argv[1], "w"))
PY
"$game" save import "$dir/rich.json" --save-dir "$dir/save" 2>"$dir/import.log" ||
  fail "import failed: $(cat "$dir/import.log")"
printf '%s\n' 'at 1.6 tap ui Win_MainWindow/Root/TurnRight' \
  'at 2.2 tap ui Win_NewWorldWindow/Root/btnunlock' \
  'at 2.3 tap ui Win_NewWorldWindow/Root/btnunlock' \
  'at 4.6 tap ui Win_MainWindow/Root/btnBuy' \
  'at 5.5 drag ui Win_GearStoreWindow/Root/bg/List/Object_1/DragRange cell 1 1 0.4' \
  'at 6.5 tap ui Win_GearStoreWindow/Root/bg/btnClose' \
  'at 7.5 tap ui Win_MainWindow/Root/TunrLeft' >"$dir/play.txt"
"$game" --headless --seconds 10.5 --save-dir "$dir/save" --script "$dir/play.txt" \
  --screenshot "$dir/back.png" 2>"$dir/play.log" || fail "run exited non-zero: $(tail -5 "$dir/play.log")"
grep -q "game state: Menu" "$dir/play.log" || fail "no world switch in the log"
"$game" save export --save-dir "$dir/save" >"$dir/got.json" 2>/dev/null || fail "export failed"
python3 - "$dir/got.json" "$board" <<'PY' || exit 1
import json, sys
doc = json.load(open(sys.argv[1]))
value = lambda k: doc.get(k, {}).get("value")
cells = lambda k: sorted((g["GearType"], g["LV"], g["PosIndex"]["x"], g["PosIndex"]["y"])
                         for g in json.loads(value(k) or '{"gearInfos": []}')["gearInfos"])
gold0 = float(value("0_Gold"))
checks = [
    ("the next world unlocked once", value("HasUnlockWorld_SAVE_KEY") == 1),
    ("back in the first world", value("CurWorldIndex_SAVE_KEY") == 0),
    ("the world was paid for once", 1.999e16 <= gold0 < 2.001e16),
    ("the first board as it was", cells("World_0_SAVEKEY") == sorted(
        (g["GearType"], g["LV"], g["PosIndex"]["x"], g["PosIndex"]["y"]) for g in json.loads(sys.argv[2])["gearInfos"])),
    ("the first world's grade kept", value("Ball_0_SAVE_KEY") == 2),
    ("the new world's gear on its own board", cells("World_1_SAVEKEY") == [(1, 1, 1, 1)]),
    ("the new world bought its own gear", value("BuyTime_SAVE_KEY_W1_TBall") == 1),
]
failed = [name for name, ok in checks if not ok]
if failed:
    sys.exit("FAIL: " + ", ".join(failed) + f" (cash {gold0})")
PY
echo "world switch: 1 passed, 0 failed"
