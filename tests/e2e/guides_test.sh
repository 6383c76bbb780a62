#!/usr/bin/env bash
# A new player follows the first two guides from a fresh save: Buy, the first offer onto cell
# (1, 1); instant cash from the sandbox shop; a second level-1 gear onto (2, 2), which starts the
# merge guide; the merge. Both guides are saved as done, the prop guide is not, and a second
# start shows no guide again.
source "$(dirname "$0")/e2e_lib.sh"

cat >"$dir/guides.txt" <<'SCRIPT'
at 1.6 tap ui Win_MainWindow/Root/btnBuy
at 2.5 drag ui Win_GearStoreWindow/Root/bg/List/Object_1/DragRange cell 1 1 0.4
at 3.5 tap ui Win_GearStoreWindow/Root/bg/btnClose
at 4.5 tap ui Win_MainWindow/Root/btnShop
at 5.5 tap ui Win_ShopWindow/Root/Scroll/groups/TimeWarp/plane/item1/BG/btnBuy
at 6 tap ui Win_IAPWaitWindow/Root/BG/btnClose
at 6.5 tap ui Win_ShopWindow/Root/btnClose
at 7.5 tap ui Win_MainWindow/Root/btnBuy
at 8.5 drag ui Win_GearStoreWindow/Root/bg/List/Object_1/DragRange cell 2 2 0.4
at 10 drag cell 2 2 cell 1 1 0.4
at 11.5 quit
SCRIPT
"$game" --headless --sandbox-store --save-dir "$dir/save" --script "$dir/guides.txt" >"$dir/run.log" 2>&1 ||
  fail "run exited non-zero: $(tail -5 "$dir/run.log")"
for line in "GuideBuy开始引导" "GuideBuy结束引导" "GuideMerge开始引导" "GuideMerge结束引导"; do
  grep -q "$line" "$dir/run.log" || fail "no \"$line\" in the log: $(grep -i 'error\|引导' "$dir/run.log" | tail -5)"
done
grep -q "GuideMoveProp开始引导" "$dir/run.log" && fail "the prop guide ran without a prop"
"$game" save export --save-dir "$dir/save" >"$dir/save.json" 2>/dev/null || fail "export failed"
python3 - "$dir/save.json" <<'PY' || exit 1
import json, sys
doc = json.load(open(sys.argv[1]))
flags = {k: doc[k]["value"] for k in ("GuideBuy", "GuideMerge", "GuideMoveProp") if k in doc}
if flags != {"GuideBuy": 1, "GuideMerge": 1}:
    sys.exit(f"FAIL: guide flags {flags}, expected buying and merging done")
board = json.loads(doc["World_0_SAVEKEY"]["value"])["gearInfos"]
if [(g["PosIndex"]["x"], g["PosIndex"]["y"], g["LV"]) for g in board] != [(1, 1, 2)]:
    sys.exit(f"FAIL: board {board}, expected the merged level-2 gear on (1, 1)")
PY
"$game" --headless --seconds 3 --save-dir "$dir/save" >"$dir/again.log" 2>&1 || fail "second run exited non-zero"
grep -q "引导" "$dir/again.log" && fail "a guide ran again: $(grep '引导' "$dir/again.log")"
echo "guides: buying and merging followed to their end"
