#!/usr/bin/env bash
# The main window and the store window photographed in English and in Japanese: the accent
# colours of the buy and upgrade buttons and the store's panels must be there, the store's gear
# models must show their colour, and the labels must change with the language.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'at 1.6 tap ui Win_MainWindow/Root/btnBuy\n' >"$dir/store.txt"
shoot() {  # NAME LANG [SCRIPT]
  local name=$1 lang=$2
  LANG=$lang "$game" --headless --seconds 3 --save-dir "$dir/$name" --screenshot "$dir/$name.png" \
    ${3:+--script "$3"} 2>"$dir/$name.log" || fail "$name: run exited non-zero: $(tail -5 "$dir/$name.log")"
  [ -s "$dir/$name.png" ] || fail "$name: no screenshot written"
  if [ -n "${GEARFALL_KEEP_SHOTS:-}" ]; then cp "$dir/$name.png" "$GEARFALL_KEEP_SHOTS/$name.png"; fi
}
shoot main_en en_US.UTF-8
shoot main_ja ja_JP.UTF-8
shoot store_en en_US.UTF-8 "$dir/store.txt"
shoot store_ja ja_JP.UTF-8 "$dir/store.txt"

python3 - "$dir" <<'PY'
import struct, sys, zlib

def read_png(path):
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, n = zlib.decompress(idat), width * channels, channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        f, cur = line[0], bytearray(line[1:])
        for i in range(stride):
            a = cur[i - n] if i >= n else 0
            b, c = prev[i], prev[i - n] if i >= n else 0
            if f == 1: cur[i] = (cur[i] + a) & 255
            elif f == 2: cur[i] = (cur[i] + b) & 255
            elif f == 3: cur[i] = (cur[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                cur[i] = (cur[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(cur[x * n:x * n + 3]) for x in range(width)])
        prev = cur
    return rows

def share(rows, y0, y1, test):
    h, w = len(rows), len(rows[0])
    pix = [p for r in rows[int(h * y0):int(h * y1)] for p in r[::2]]
    return sum(1 for p in pix if test(*p)) / len(pix)

green = lambda r, g, b: g > 150 and g > r + 50 and g > b + 50
blue = lambda r, g, b: b > 180 and b > r + 80 and b > g + 30
navy = lambda r, g, b: r < 60 and g < 70 and 50 < b < 110
red = lambda r, g, b: r > 170 and g < 60 and b < 60
d = sys.argv[1]
shots = {k: read_png(f"{d}/{k}.png") for k in ("main_en", "main_ja", "store_en", "store_ja")}
failures = []
def check(ok, what):
    if not ok: failures.append(what)
for lang in ("en", "ja"):
    m, s = shots["main_" + lang], shots["store_" + lang]
    check(share(m, 0.85, 1.0, green) > 0.08, f"main {lang}: no green buy button at the bottom")
    check(share(m, 0.85, 1.0, blue) > 0.08, f"main {lang}: no blue upgrade button at the bottom")
    check(share(s, 0.7, 1.0, navy) > 0.15, f"store {lang}: no store panel at the bottom")
    check(share(s, 0.78, 0.95, red) > 0.01, f"store {lang}: no red gear models in the panels")
def differ(a, b, y0, y1):
    h = len(a)
    return sum(1 for ra, rb in zip(a[int(h * y0):int(h * y1)], b[int(h * y0):int(h * y1)])
               for pa, pb in zip(ra, rb) if pa != pb)
check(differ(shots["main_en"], shots["main_ja"], 0.9, 1.0) > 200, "main: labels do not change with the language")
check(differ(shots["store_en"], shots["store_ja"], 0.68, 0.76) > 200, "store: title does not change with the language")
if failures:
    sys.exit("FAIL: " + "; ".join(failures))
print("window screenshots: 4 passed, 0 failed")
PY
