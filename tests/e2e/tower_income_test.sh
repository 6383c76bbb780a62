#!/usr/bin/env bash
# One linked level-3 ball gear, played for 30 seconds: its balls fall through the tower and
# every cylinder contact pays 27, so the cash is a positive multiple of 27 and matches the
# contact count the tower writes to the log when the game is saved on quit.
source "$(dirname "$0")/e2e_lib.sh"

# World 0: start cell (2, 1); the ball gear below it, on (2, 0), is linked.
python3 - "$dir/save.json" <<'PY'
import json, sys
# The start gear drives one side at a time, so income gears on the cells around it join the ball
# gear into one piece that turns more often and fills it faster; they pay nothing themselves.
ball = [(1, 3, 2, 0)]
income = [(0, 5, x, y) for x, y in ((1, 0), (1, 1), (3, 0), (3, 1))]
board = {"gearInfos": [{"GearType": t, "LV": lv, "PosIndex": {"x": x, "y": y}}
                       for t, lv, x, y in ball + income]}
save = {
    "CurWorldIndex_SAVE_KEY": {"type": "int", "value": 0},
    "World_0_SAVEKEY": {"type": "string", "value": json.dumps(board)},
}
json.dump(save, open(sys.argv[1], "w"), indent=1)
PY

"$game" save import "$dir/save.json" --save-dir "$dir/save" 2>"$dir/import.log" ||
  fail "import failed: $(cat "$dir/import.log")"
"$game" --headless --seconds 30 --save-dir "$dir/save" >"$dir/run.out" 2>"$dir/run.log" ||
  fail "run exited non-zero: $(tail -5 "$dir/run.log")"
"$game" save export --save-dir "$dir/save" >"$dir/after.json" 2>/dev/null

python3 - "$dir/after.json" "$dir/run.log" "$dir/run.out" <<'PY'
import json, re, sys
store = json.load(open(sys.argv[1]))
cash = float(store.get("0_Gold", {}).get("value", "0"))
log = open(sys.argv[2]).read() + open(sys.argv[3]).read()
counts = re.findall(r"Tower: (\d+) cylinder contacts paid ([0-9.e+]+)", log)
if not counts:
    sys.exit("FAIL: the tower logged no contact count")
contacts = int(counts[-1][0])
print(f"cash {cash:.0f} from {contacts} cylinder contacts")
if cash <= 0 or cash % 27 != 0:
    sys.exit(f"FAIL: cash {cash} is not a positive multiple of 27")
if cash != 27 * contacts:
    sys.exit(f"FAIL: cash {cash} does not match {contacts} contacts at 27 each")
PY
echo "tower income: 1 passed, 0 failed"
