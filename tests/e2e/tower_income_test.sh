#!/usr/bin/env bash
# One linked level-3 ball gear, played for 30 seconds: its balls fall through the tower and
# every cylinder contact pays 27, so the cash is a positive multiple of 27 and matches the
# contact count the tower writes to the log when the game is saved on quit.
source "$(dirname "$0")/e2e_lib.sh"

# World 0: start cell (2, 1); the ball gear below it, on (2, 0), is linked.
python3 "$(dirname "$0")/e2e_saves.py" "$dir/save.json"

"$game" save import "$dir/save.json" --save-dir "$dir/save" 2>"$dir/import.log" ||
  fail "import failed: $(cat "$dir/import.log")"
"$game" --headless --seconds 30 --save-dir "$dir/save" >"$dir/run.out" 2>"$dir/run.log" ||
  fail "run exited non-zero: $(tail -5 "$dir/run.log")"
"$game" save export --save-dir "$dir/save" >"$dir/after.json" 2>/dev/null

python3 - "$dir/after.json" "$dir/run.log" "$dir/run.out" "$(dirname "$0")" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[4])
from e2e_saves import tower_count
store = json.load(open(sys.argv[1]))
cash = float(store.get("0_Gold", {}).get("value", "0"))
contacts, _ = tower_count(open(sys.argv[2]).read() + open(sys.argv[3]).read())
print(f"cash {cash:.0f} from {contacts} cylinder contacts")
if cash <= 0 or cash % 27 != 0:
    sys.exit(f"FAIL: cash {cash} is not a positive multiple of 27")
if cash != 27 * contacts:
    sys.exit(f"FAIL: cash {cash} does not match {contacts} contacts at 27 each")
PY
echo "tower income: 1 passed, 0 failed"
