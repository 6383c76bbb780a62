#!/usr/bin/env bash
# A rich board photographed on a small and a large phone and in a landscape window: each picture
# must be a picture (many colours, light and dark, not one flat fill), the landscape window's
# wide margins beside the machine must show the world's hall rather than a bare gradient, and a
# tap on the centre of the buy-layer button must buy a layer, so no other control lies over it.
source "$(dirname "$0")/e2e_lib.sh"

python3 - "$dir/save.json" "$(dirname "$0")" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[2])
from e2e_saves import board_save
save = board_save()
save["0_Gold"] = {"type": "string", "value": "1000000"}
save["World_AreaData_0_SAVEKEY"] = {"type": "int", "value": 2}
json.dump(save, open(sys.argv[1], "w"), indent=1)
PY
printf 'at 2.5 tap cylinder 9\n' >"$dir/layer.txt"

for size in 540x960 1080x1920 1280x720; do
  "$game" save import "$dir/save.json" --save-dir "$dir/$size" >/dev/null 2>"$dir/$size.import.log" ||
    fail "$size: import failed: $(cat "$dir/$size.import.log")"
  "$game" --headless --seconds 3.5 --size "$size" --save-dir "$dir/$size" --script "$dir/layer.txt" \
    --screenshot "$dir/$size.png" 2>"$dir/$size.log" || fail "$size: run exited non-zero: $(tail -5 "$dir/$size.log")"
  [ -s "$dir/$size.png" ] || fail "$size: no screenshot written"
  if grep -h "not found\|off screen" "$dir/$size.log"; then fail "$size: the buy-layer button could not be tapped"; fi
  if [ -n "${GEARFALL_KEEP_SHOTS:-}" ]; then cp "$dir/$size.png" "$GEARFALL_KEEP_SHOTS/size_$size.png"; fi
  "$game" save export --save-dir "$dir/$size" >"$dir/$size.json" 2>/dev/null || fail "$size: export failed"
done

python3 - "$dir" "$(dirname "$0")" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[2])
from pngread import read_png
d, failures = sys.argv[1], []
for size in ("540x960", "1080x1920", "1280x720"):
    w, h = map(int, size.split("x"))
    rows = read_png(f"{d}/{size}.png")
    if (len(rows[0]), len(rows)) != (w, h):
        failures.append(f"{size}: picture is {len(rows[0])}x{len(rows)}")
        continue
    pix = [p for r in rows[::4] for p in r[::4]]
    colours = {(r >> 4, g >> 4, b >> 4) for r, g, b in pix}
    lum = sorted(0.2126 * r + 0.7152 * g + 0.0722 * b for r, g, b in pix)
    spread = lum[int(0.95 * len(lum))] - lum[int(0.05 * len(lum))]
    if len(colours) < 150 or spread < 80:
        failures.append(f"{size}: flat picture ({len(colours)} colours, spread {spread:.0f})")
    if w > h:
        # Scenery has edges; a gradient has none. Between the top bar and the bottom buttons.
        lum = lambda p: 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]
        for x0, x1 in ((0.02, 0.3), (0.7, 0.88)):
            steps = [abs(lum(r[x]) - lum(r[x + 1])) for r in rows[int(0.15 * h):int(0.8 * h):2]
                     for x in range(int(x0 * w), int(x1 * w) - 1, 2)]
            edges = sum(1 for s in steps if s > 24) / len(steps)
            if edges < 0.005:
                failures.append(f"{size}: bare margin at x {x0:.0%}-{x1:.0%} ({edges:.2%} edge pixels)")
    save = json.load(open(f"{d}/{size}.json"))
    layers = save.get("HasCylineder_0_SAVE_KEY", {}).get("value", 0)
    if layers <= 9:
        failures.append(f"{size}: the tap on the buy-layer button bought nothing ({layers} cylinders)")
if failures:
    sys.exit("FAIL: " + "; ".join(failures))
print("screen sizes: 3 passed, 0 failed")
PY
