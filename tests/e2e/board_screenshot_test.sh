#!/usr/bin/env bash
# A saved board of linked and unlinked gears of several levels, played for three seconds and
# photographed: the board region must show many distinct saturated hues (one colour per level),
# not a flat or empty picture.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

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

python3 - "$dir/board.png" <<'PY'
import colorsys, struct, sys, zlib

def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), f"unexpected PNG format {depth}/{colour}"
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        f, cur = line[0], bytearray(line[1:])
        for i in range(stride):
            a = cur[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1: cur[i] = (cur[i] + a) & 255
            elif f == 2: cur[i] = (cur[i] + b) & 255
            elif f == 3: cur[i] = (cur[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                cur[i] = (cur[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(cur))
        prev = cur
    return width, height, channels, rows

w, h, ch, rows = read_png(sys.argv[1])
# The board fills the upper part of a portrait screen, below the top bar.
x0, x1, y0, y1 = 0, w, int(0.1 * h), int(0.7 * h)
hues, saturated, total, lum = [0] * 12, 0, 0, []
for y in range(y0, y1, 2):
    row = rows[y]
    for x in range(x0, x1, 2):
        r, g, b = (v / 255 for v in row[x * ch:x * ch + 3])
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
