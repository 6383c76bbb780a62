#!/usr/bin/env bash
# The golden replay: a fixed start save, seed, frame time and wall clock, and a scripted session
# that buys, merges, upgrades and buys a tower layer (golden/session.txt). The exported save must
# equal golden/expected.json exactly, so any change to prices, payouts, physics or saving shows.
#
# After an intended change, rewrite the expectation and review its diff before committing:
#   GEARFALL_UPDATE_GOLDEN=1 ctest -R e2e_golden_replay      (from the build folder)
source "$(dirname "$0")/e2e_lib.sh"
golden=$(cd "$(dirname "$0")/golden" && pwd)

"$game" save import "$golden/start.json" --save-dir "$dir/save" 2>"$dir/import.log" ||
  fail "import failed: $(cat "$dir/import.log")"
# The wall clock stands still (the offline date is saved) and the locale is fixed for the run.
LC_ALL=C LANG=C LANGUAGE= "$game" --headless --dt 0.0166666675 --seconds 35 --seed 7 \
  --clock 1798000000 --save-dir "$dir/save" --script "$golden/session.txt" >"$dir/run.out" \
  2>"$dir/run.log" || fail "run exited non-zero: $(grep -m3 error "$dir/run.log")"
"$game" save export --save-dir "$dir/save" >"$dir/got.json" 2>"$dir/export.log" ||
  fail "export failed: $(cat "$dir/export.log")"

# The session must still do what it says, whatever the numbers, before an expectation is kept.
python3 - "$dir/got.json" <<'PY' || fail "the session no longer plays as golden/session.txt says"
import json, sys
doc = json.load(open(sys.argv[1]))
value = lambda k: doc.get(k, {}).get("value")
board = {(g["PosIndex"]["x"], g["PosIndex"]["y"]): g["LV"]
         for g in json.loads(value("World_0_SAVEKEY"))["gearInfos"]}
checks = [
    ("two gears bought", value("BuyTime_SAVE_KEY_W0_TBall") == 14),
    ("the bought pair merged on (2, 2)", board.get((2, 2)) == 2 and (1, 1) not in board),
    ("the ball grade raised", value("Ball_0_SAVE_KEY") == 2),
    ("a tower layer bought", (value("HasCylineder_0_SAVE_KEY") or 0) > 9),
]
failed = [name for name, ok in checks if not ok]
if failed:
    sys.exit("FAIL: " + ", ".join(failed))
PY

if [ "${GEARFALL_UPDATE_GOLDEN:-}" = 1 ]; then
  cp "$dir/got.json" "$golden/expected.json"
  echo "golden replay: expectation rewritten in $golden/expected.json"
  exit 0
fi
[ -f "$golden/expected.json" ] || fail "no expectation; run with GEARFALL_UPDATE_GOLDEN=1"
if ! diff -u --label expected.json --label exported "$golden/expected.json" "$dir/got.json"; then
  fail "the replay's save differs from golden/expected.json (GEARFALL_UPDATE_GOLDEN=1 rewrites it after an intended change)"
fi
echo "golden replay: 1 passed, 0 failed"
