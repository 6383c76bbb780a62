#!/usr/bin/env bash
# The main window and the store window photographed in English and in Japanese: the accent
# colours of the buy and upgrade buttons and the store's panels must be there, the store's gear
# models must show their colour, and the labels must change with the language.
source "$(dirname "$0")/e2e_lib.sh"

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
if grep -h "error RefLanguage key" "$dir"/*.log; then fail "a window looked up a missing text"; fi

python3 - "$dir" "$(dirname "$0")" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from pngread import read_png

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
