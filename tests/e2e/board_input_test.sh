#!/usr/bin/env bash
# Scripted drags on an imported board: onto an equal gear merges the two into one a level
# higher, onto a free open cell moves the gear there, onto a closed cell leaves it in place.
source "$(dirname "$0")/e2e_lib.sh"

# World 0 (start cell (2, 1)), area 0 open: two level-3 ball gears on (1, 1) and (2, 2).
python3 - "$dir/save.json" <<'PY'
import json, sys
gears = [(1, 3, 1, 1), (1, 3, 2, 2)]
board = {"gearInfos": [{"GearType": t, "LV": lv, "PosIndex": {"x": x, "y": y}}
                       for t, lv, x, y in gears]}
save = {
    "CurWorldIndex_SAVE_KEY": {"type": "int", "value": 0},
    "World_0_SAVEKEY": {"type": "string", "value": json.dumps(board)},
}
json.dump(save, open(sys.argv[1], "w"), indent=1)
PY

# run NAME TARGET EXPECTED: drags the gear on (1, 1) to TARGET and checks the saved board, a
# list of (x, y, level).
run() {
  local name=$1 target=$2 expected=$3
  "$game" save import "$dir/save.json" --save-dir "$dir/$name" 2>"$dir/$name-import.log" ||
    fail "$name: import failed: $(cat "$dir/$name-import.log")"
  printf 'at 2 drag cell 1 1 %s 0.4\nat 4 quit\n' "$target" >"$dir/$name.txt"
  "$game" --headless --seconds 6 --save-dir "$dir/$name" --script "$dir/$name.txt" \
    2>"$dir/$name.log" || fail "$name: run exited non-zero: $(tail -5 "$dir/$name.log")"
  "$game" save export --save-dir "$dir/$name" >"$dir/$name.json" 2>/dev/null ||
    fail "$name: export failed"
  python3 - "$dir/$name.json" "$expected" "$name" <<'PY' || exit 1
import json, sys
doc, expected, name = json.load(open(sys.argv[1])), json.loads(sys.argv[2]), sys.argv[3]
board = json.loads(doc["World_0_SAVEKEY"]["value"])["gearInfos"]
got = sorted([g["PosIndex"]["x"], g["PosIndex"]["y"], g["LV"]] for g in board)
if got != sorted(expected):
    sys.exit(f"FAIL: {name}: board {got}, expected {sorted(expected)}")
PY
}

run merge "cell 2 2" '[[2, 2, 4]]'
run move "cell 3 1" '[[3, 1, 3], [2, 2, 3]]'
run closed "cell 6 6" '[[1, 1, 3], [2, 2, 3]]'
echo "board input: 3 passed, 0 failed"
