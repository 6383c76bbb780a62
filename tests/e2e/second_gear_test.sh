#!/usr/bin/env bash
# A new player's first three minutes: from a fresh save the free first gear goes on one of the
# four side neighbours of the start gear (2, 1) in world 0 and the machine runs. Whichever it is,
# the cash after 180 s must pay for the second gear the store offers in that slot.
source "$(dirname "$0")/e2e_lib.sh"

passed=0
for cell in "1 1" "3 1" "2 2" "2 0"; do
  name=${cell/ /_}
  printf '%s\n' 'at 1.6 tap ui Win_MainWindow/Root/btnBuy' \
    "at 2.5 drag ui Win_GearStoreWindow/Root/bg/List/Object_1/DragRange cell $cell 0.4" >"$dir/$name.txt"
  "$game" --headless --seconds 180 --save-dir "$dir/$name" --script "$dir/$name.txt" 2>"$dir/$name.log" ||
    fail "($cell): run exited non-zero: $(tail -5 "$dir/$name.log")"
  "$game" save export --save-dir "$dir/$name" >"$dir/$name.json" 2>/dev/null || fail "($cell): export failed"
  python3 - "$dir/$name.json" "$cell" <<'PY' || exit 1
import json, sys
doc, cell = json.load(open(sys.argv[1])), [int(v) for v in sys.argv[2].split()]
value = lambda k: doc[k]["value"] if k in doc else None
board = json.loads(value("World_0_SAVEKEY"))["gearInfos"]
if [[g["PosIndex"]["x"], g["PosIndex"]["y"]] for g in board] != [cell]:
    sys.exit(f"FAIL: {cell}: board {board}, expected the one free gear there")
offer = json.loads(value("GearStoneItem_SAVE_KEY_W0_0"))
cash = float(value("0_Gold"))
print(f"{cell}: cash {cash:.0f} after 180 s, second gear {offer['price']:.0f}")
if offer["price"] <= 0:
    sys.exit(f"FAIL: {cell}: the second gear is free: {offer}")
if cash < offer["price"]:
    sys.exit(f"FAIL: {cell}: cash {cash:.0f} does not pay for the second gear ({offer['price']:.0f})")
PY
  passed=$((passed + 1))
done
echo "second gear: $passed passed, 0 failed"
