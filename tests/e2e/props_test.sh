#!/usr/bin/env bash
# Props in the running game. Five-fold-income props on eight of the nine cylinders pay on top of
# what the tower pays for its contacts, in multiples of five incomes. Then the prop on cylinder 0
# is moved to the free cylinder 8 in the moving mode, and the saved placements follow.
source "$(dirname "$0")/e2e_lib.sh"

python3 "$(dirname "$0")/e2e_saves.py" "$dir/save.json" 1

"$game" save import "$dir/save.json" --save-dir "$dir/save" 2>"$dir/import.log" ||
  fail "import failed: $(cat "$dir/import.log")"
cat >"$dir/move.txt" <<'TXT'
at 20 tap ui Win_MainWindow/Root/btnExchange
at 21 drag cylinder 0 cylinder 8 0.5
at 23 tap ui Win_MovePropTipWindow/Root/btnClose
at 24 quit
TXT
"$game" --headless --seconds 30 --save-dir "$dir/save" --script "$dir/move.txt" >"$dir/run.out" 2>"$dir/run.log" ||
  fail "run exited non-zero: $(grep -i error "$dir/run.log" | tail -5)"
"$game" save export --save-dir "$dir/save" >"$dir/after.json" 2>/dev/null

python3 - "$dir/after.json" "$dir/run.log" "$dir/run.out" "$(dirname "$0")" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[4])
from e2e_saves import tower_count
store = json.load(open(sys.argv[1]))
cash = float(store.get("0_Gold", {}).get("value", "0"))
log = open(sys.argv[2]).read() + open(sys.argv[3]).read()
_, paid = tower_count(log)
extra = cash - paid
print(f"cash {cash:.0f}: tower {paid:.0f}, props {extra:.0f}")
if extra <= 0 or extra % 135 != 0:
    sys.exit(f"FAIL: the props paid {extra}, not a positive multiple of 135")
placed = sorted((p["belong"], p["propType"]) for p in json.loads(store["World_0_CylinderProp_SAVEKEY"]["value"])["Infos"])
if placed != [(order, 1) for order in range(1, 9)]:
    sys.exit(f"FAIL: after the move the props stand on {placed}")
errors = [l for l in log.splitlines() if "[error]" in l]
if errors:
    sys.exit("FAIL: errors logged: " + "; ".join(errors[:3]))
on, off = log.find("prop moving: on"), log.find("prop moving: off")
if on < 0 or off < on:
    sys.exit("FAIL: the moving mode was not entered and left")
PY
echo "props: 1 passed, 0 failed"
