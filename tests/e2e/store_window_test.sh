#!/usr/bin/env bash
# The store and upgrade windows driven with the mouse: on a fresh save the first gear dragged
# out of the store is placed for free and the slot gets a new offer, and the machine then earns
# cash; with enough cash imported, the upgrade window's button raises the ball-gear grade.
source "$(dirname "$0")/e2e_lib.sh"

printf '%s\n' 'at 1.6 tap ui Win_MainWindow/Root/btnBuy' \
  'at 2.5 drag ui Win_GearStoreWindow/Root/bg/List/Object_1/DragRange cell 1 1 0.4' >"$dir/buy.txt"
"$game" --headless --seconds 40 --save-dir "$dir/buy" --script "$dir/buy.txt" 2>"$dir/buy.log" ||
  fail "buy run exited non-zero: $(tail -5 "$dir/buy.log")"
"$game" save export --save-dir "$dir/buy" >"$dir/buy.json" 2>/dev/null || fail "export failed"
python3 - "$dir/buy.json" <<'PY' || exit 1
import json, sys
doc = json.load(open(sys.argv[1]))
value = lambda k: doc[k]["value"] if k in doc else None
board = json.loads(value("World_0_SAVEKEY"))["gearInfos"]
if [(g["PosIndex"]["x"], g["PosIndex"]["y"]) for g in board] != [(1, 1)]:
    sys.exit(f"FAIL: board {board}, expected one gear on (1, 1)")
if value("BuyTime_SAVE_KEY_W0_TBall") != 1:
    sys.exit("FAIL: the purchase was not counted")
if value("GearStoneItem_SAVE_KEY_W0_0") is None:
    sys.exit("FAIL: the bought slot has no offer")
if float(value("0_Gold")) <= 0:
    sys.exit(f"FAIL: no cash earned: {value('0_Gold')}")
PY

python3 - "$dir/rich.json" <<'PY'
import json, sys
json.dump({"CurWorldIndex_SAVE_KEY": {"type": "int", "value": 0},
           "0_Gold": {"type": "string", "value": "100000"}}, open(sys.argv[1], "w"))
PY
"$game" save import "$dir/rich.json" --save-dir "$dir/up" 2>"$dir/import.log" ||
  fail "import failed: $(cat "$dir/import.log")"
printf '%s\n' 'at 1.6 tap ui Win_MainWindow/Root/btnUpgrade' \
  'at 2.5 tap ui Win_GearUpgradeWindow/Root/bg/List/BallUpgrade/btnBuy' >"$dir/up.txt"
"$game" --headless --seconds 4 --save-dir "$dir/up" --script "$dir/up.txt" 2>"$dir/up.log" ||
  fail "upgrade run exited non-zero: $(tail -5 "$dir/up.log")"
"$game" save export --save-dir "$dir/up" >"$dir/up.json" 2>/dev/null || fail "export failed"
python3 - "$dir/up.json" <<'PY' || exit 1
import json, sys
doc = json.load(open(sys.argv[1]))
grade = doc.get("Ball_0_SAVE_KEY", {}).get("value")
gold = float(doc["0_Gold"]["value"])
if grade != 2:
    sys.exit(f"FAIL: ball grade {grade}, expected 2")
if gold > 100000 - 6000 + 1000:
    sys.exit(f"FAIL: the upgrade was not paid for: cash {gold}")
PY
echo "store window: 2 passed, 0 failed"
