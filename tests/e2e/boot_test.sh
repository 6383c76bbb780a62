#!/usr/bin/env bash
# A fresh save folder: the game loads for one second, then plays; quitting flushes the store,
# and a second run reads the values back.
source "$(dirname "$0")/e2e_lib.sh"

"$game" --headless --seconds 0.9 --save-dir "$dir" 2>"$dir/early.log" || fail "early run exited non-zero"
grep -q "game state: Loading" "$dir/early.log" || fail "not in Loading before 1.0 s"
grep -q "game state: Battle" "$dir/early.log" && fail "in Battle before 1.0 s"

"$game" --headless --seconds 1.5 --save-dir "$dir" 2>"$dir/run.log" || fail "run exited non-zero"
grep -q "game state: Battle" "$dir/run.log" || fail "not in Battle after 1.0 s"
if grep -h "error RefLanguage key" "$dir/early.log" "$dir/run.log"; then fail "a boot looked up a missing text"; fi

"$game" save export --save-dir "$dir" >"$dir/first.json" || fail "export failed"
for key in CurLanguage CountTimer_SAVEKEY; do
  grep -q "\"$key\"" "$dir/first.json" || fail "export lacks $key"
done
sqlite3 "$dir/save.db" 'PRAGMA integrity_check;' | grep -qx ok || fail "database does not open in sqlite3"

# The play timer goes on from the stored value: 0.9 + 1.5 + 1.5 seconds in all.
"$game" --headless --seconds 1.5 --save-dir "$dir" 2>/dev/null || fail "second run exited non-zero"
"$game" save export --save-dir "$dir" >"$dir/second.json"
python3 - "$dir/second.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
t = doc["CountTimer_SAVEKEY"]
assert t["type"] == "float", t
assert abs(t["value"] - 3.9) < 0.05, t
PY
# A file that is not a valid save changes nothing and says why; a valid one replaces the store.
echo '{"Gold": {"type": "string", "value": 5}}' >"$dir/bad.json"
if "$game" save import "$dir/bad.json" --save-dir "$dir" 2>"$dir/import.log"; then fail "a bad import succeeded"; fi
grep -q "Gold" "$dir/import.log" || fail "the bad import did not name the key at fault"
"$game" save export --save-dir "$dir" >"$dir/third.json"
cmp -s "$dir/second.json" "$dir/third.json" || fail "a bad import changed the save"
"$game" save import "$dir/second.json" --save-dir "$dir" 2>/dev/null || fail "re-importing an export failed"
"$game" save export --save-dir "$dir" >"$dir/fourth.json"
cmp -s "$dir/second.json" "$dir/fourth.json" || fail "export, import, export is not a round trip"
echo "boot: 1 passed, 0 failed"
