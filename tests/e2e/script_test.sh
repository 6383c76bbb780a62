#!/usr/bin/env bash
# Scripted input in a headless run: a malformed script stops before the game starts, a quit
# command ends the run through the quit path (the save is written), a board cell resolves.
source "$(dirname "$0")/e2e_lib.sh"

printf '# taps\n\nat 1 tap 10 20\nat 2 tap cel 1 1\n' >"$dir/bad.txt"
set +e
"$game" --headless --seconds 3 --save-dir "$dir/save" --script "$dir/bad.txt" 2>"$dir/bad.log"
code=$?
set -e
[ "$code" -eq 2 ] || fail "a malformed script exited $code, not 2"
grep -q "bad.txt:4: \"cel\" is not a target of tap" "$dir/bad.log" || fail "no line number in: $(cat "$dir/bad.log")"
grep -q "game state" "$dir/bad.log" && fail "the game started despite a malformed script"
[ -e "$dir/save" ] && fail "a malformed script touched the save folder"

printf 'at 0.5 quit\n' >"$dir/quit.txt"
"$game" --headless --seconds 5 --save-dir "$dir/save" --script "$dir/quit.txt" 2>"$dir/quit.log" ||
  fail "the quit run exited non-zero"
"$game" save export --save-dir "$dir/save" >"$dir/quit.json" 2>/dev/null || fail "export failed"
python3 - "$dir/quit.json" <<'PY'
import json, sys
t = json.load(open(sys.argv[1]))["CountTimer_SAVEKEY"]
assert abs(t["value"] - 0.5) < 0.05, f"the run did not end at 0.5 s: {t}"
PY

printf 'at 1.5 tap cell 1 1\nat 2 quit\n' >"$dir/cell.txt"
"$game" --headless --seconds 5 --save-dir "$dir/cell" --script "$dir/cell.txt" 2>"$dir/cell.log" ||
  fail "the cell run exited non-zero: $(grep error "$dir/cell.log")"
grep -q 'cell.txt:1: target "cell 1 1" is at' "$dir/cell.log" || fail "cell 1 1 did not resolve"

printf 'at 1.5 tap cell 40 40\nat 2 quit\n' >"$dir/missing.txt"
if "$game" --headless --seconds 5 --save-dir "$dir/missing" --script "$dir/missing.txt" 2>"$dir/missing.log"; then
  fail "a missing target exited zero"
fi
grep -q 'missing.txt:1: target "cell 40 40" not found' "$dir/missing.log" || fail "the missing target was not named"
echo "script: 1 passed, 0 failed"
