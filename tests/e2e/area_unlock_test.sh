#!/usr/bin/env bash
# Buying a board area on the board: a save with cash for area 1 of world 0, a tap on its lock,
# then a gear from the store dropped on a cell of the new area. The exported save must show the
# area bought and paid for and the gear standing in it.
source "$(dirname "$0")/e2e_lib.sh"

python3 - "$dir/save.json" <<'PY'
import json, sys
save = {
    "CurWorldIndex_SAVE_KEY": {"type": "int", "value": 0},
    "0_Gold": {"type": "string", "value": "500000"},
}
json.dump(save, open(sys.argv[1], "w"), indent=1)
PY
"$game" save import "$dir/save.json" --save-dir "$dir/save" 2>"$dir/import.log" ||
  fail "import failed: $(tail -3 "$dir/import.log")"

# (5, 1) belongs to area 1 of world type 0; the store opens at 2.2 and its first slot is dragged.
cat >"$dir/script.txt" <<'EOF2'
at 1.6 tap lock 1
at 2.2 tap ui Win_MainWindow/Root/btnBuy
at 3.0 drag ui Win_GearStoreWindow/Root/bg/List/Object_1/DragRange cell 5 1 0.4
EOF2
"$game" --headless --seconds 5 --save-dir "$dir/save" --script "$dir/script.txt" \
  --screenshot "$dir/shot.png" 2>"$dir/run.log" || fail "run exited non-zero: $(tail -5 "$dir/run.log")"
"$game" save export --save-dir "$dir/save" >"$dir/out.json" 2>/dev/null || fail "export failed"

python3 - "$dir/out.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
value = lambda k, d=None: doc[k]["value"] if k in doc else d
areas = int(value("World_AreaData_0_SAVEKEY", 0))
if areas != 1:
    sys.exit(f"FAIL: world 0 has {areas} areas open, expected 1 after tapping its lock")
cash = float(value("0_Gold", "0"))
if cash > 500000 - 409600:
    sys.exit(f"FAIL: cash {cash:.0f}: the area's 409,600 was not paid")
board = json.loads(value("World_0_SAVEKEY", '{"gearInfos": []}'))["gearInfos"]
cells = [(g["PosIndex"]["x"], g["PosIndex"]["y"]) for g in board]
if (5, 1) not in cells:
    sys.exit(f"FAIL: no gear on (5, 1) of the new area; board {cells}")
print(f"area bought, cash left {cash:.0f}, gears on {cells}")
PY
