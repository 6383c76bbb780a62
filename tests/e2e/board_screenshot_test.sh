#!/usr/bin/env bash
# A saved board of linked and unlinked gears of several levels, played for three seconds and
# photographed: the board region must show many distinct saturated hues (one colour per level),
# not a flat or empty picture.
source "$(dirname "$0")/e2e_lib.sh"

# World 0 (type 0, start cell (2, 1)) with areas 0-2 open. Linked through the cells below, left
# of and right of the start: levels 1, 2, 4, 6, 8, 10; the pair on (5, 2), (6, 2) is not linked.
python3 - "$dir/save.json" <<'PY'
import json, sys
gears = [(1, 1, 2, 0), (0, 2, 3, 0), (1, 4, 3, 1), (0, 6, 4, 1), (1, 8, 1, 1), (0, 10, 0, 1),
         (1, 12, 5, 2), (0, 14, 6, 2)]
board = {"gearInfos": [{"GearType": t, "LV": lv, "PosIndex": {"x": x, "y": y}}
                       for t, lv, x, y in gears]}
save = {
    "CurWorldIndex_SAVE_KEY": {"type": "int", "value": 0},
    "World_0_SAVEKEY": {"type": "string", "value": json.dumps(board)},
    "World_AreaData_0_SAVEKEY": {"type": "int", "value": 2},
}
json.dump(save, open(sys.argv[1], "w"), indent=1)
PY

"$game" save import "$dir/save.json" --save-dir "$dir/save" 2>"$dir/import.log" ||
  fail "import failed: $(cat "$dir/import.log")"
"$game" --headless --seconds 3 --save-dir "$dir/save" --screenshot "$dir/board.png" \
  2>"$dir/run.log" || fail "run exited non-zero: $(tail -5 "$dir/run.log")"
[ -s "$dir/board.png" ] || fail "no screenshot written"
if [ -n "${GEARFALL_KEEP_SHOTS:-}" ]; then cp "$dir/board.png" "$GEARFALL_KEEP_SHOTS"; fi

python3 - "$dir/board.png" "$(dirname "$0")" <<'PY'
import colorsys, sys
sys.path.insert(0, sys.argv[2])
from pngread import read_png

rows = read_png(sys.argv[1])
h, w = len(rows), len(rows[0])
# The board fills the upper part of a portrait screen, below the top bar.
x0, x1, y0, y1 = 0, w, int(0.1 * h), int(0.7 * h)
hues, saturated, total, lum = [0] * 12, 0, 0, []
for y in range(y0, y1, 2):
    row = rows[y]
    for x in range(x0, x1, 2):
        r, g, b = (v / 255 for v in row[x])
        hue, sat, val = colorsys.rgb_to_hsv(r, g, b)
        total += 1
        lum.append(0.3 * r + 0.59 * g + 0.11 * b)
        if sat > 0.55 and val > 0.35:
            saturated += 1
            hues[int(hue * 12) % 12] += 1
mean = sum(lum) / len(lum)
spread = (sum((v - mean) ** 2 for v in lum) / len(lum)) ** 0.5
present = [i * 30 for i, n in enumerate(hues) if n >= 0.002 * total]
print(f"saturated {saturated / total:.1%} of the board region, hue bins {present}, "
      f"luminance spread {spread:.3f}")
if spread <= 0.05:
    sys.exit("FAIL: the picture is flat")
if saturated < 0.04 * total:
    sys.exit("FAIL: hardly any saturated colour: no gears on the board")
if len(present) < 5:
    sys.exit(f"FAIL: only {len(present)} distinct hues: levels do not read apart")
PY
# Playing does not change a board nobody touched.
"$game" save export --save-dir "$dir/save" >"$dir/after.json" 2>/dev/null
python3 - "$dir/save.json" "$dir/after.json" <<'PY'
import json, sys
before, after = (json.load(open(p)) for p in sys.argv[1:3])
board = lambda doc: json.loads(doc["World_0_SAVEKEY"]["value"])
if board(before) != board(after):
    sys.exit("FAIL: the saved board changed during play")
PY
echo "board screenshot: 1 passed, 0 failed"
