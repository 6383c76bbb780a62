#!/usr/bin/env bash
# The autoplay bot on a fresh save: in 15 minutes of game time it buys, merges, upgrades, buys a
# layer and claims a crate through the game's own controls; the same seed replays the same
# actions at the same game times; the report has a row a minute and its chart is drawn; and the
# save it quits with holds the counters of its last logged action.
source "$(dirname "$0")/e2e_lib.sh"

run() {  # NAME
  "$game" --autoplay --sandbox-ads --seconds 900 --dt 0.1 --seed 7 --save-dir "$dir/$1" \
    --report "$dir/$1.csv" --report-svg "$dir/$1.svg" 2>"$dir/$1.log" ||
    fail "$1: run exited non-zero: $(grep error "$dir/$1.log" | tail -3)"
  grep -o 'autoplay: .*' "$dir/$1.log" >"$dir/$1.actions" || true
  "$game" save export --save-dir "$dir/$1" >"$dir/$1.json" 2>/dev/null || fail "$1: export failed"
}
run a
run b
cmp -s "$dir/a.actions" "$dir/b.actions" ||
  fail "the same seed played differently: $(diff "$dir/a.actions" "$dir/b.actions" | head -4)"

python3 - "$dir" <<'PY'
import csv, json, re, sys
d = sys.argv[1]
actions = open(f"{d}/a.actions").read().splitlines()
done = [a for a in actions if "did not take" not in a and "gave up" not in a]
kinds = {"bought Ball": r"bought Ball \d+ for", "merged": r"merged two", "upgraded": r"upgraded (Ball|Income)",
         "layer": r"bought a layer", "crate": r"claimed a crate|bought the crate's prop"}
missing = [k for k, pattern in kinds.items() if not any(re.search(pattern, a) for a in done)]
if missing:
    sys.exit(f"FAIL: in 900 s the bot never {missing}; it did: {done[-5:]}")
if len(done) < 0.8 * len(actions):
    sys.exit(f"FAIL: {len(actions) - len(done)} of {len(actions)} actions did not take: "
             + "; ".join(a for a in actions if a not in done)[:600])

rows = list(csv.DictReader(open(f"{d}/a.csv")))
times = [float(r["time_s"]) for r in rows]
if len(rows) < 15 or abs(times[1] - times[0] - 60) > 0.2 or max(times) < 899:
    sys.exit(f"FAIL: report rows at {times[:4]} ... {times[-2:]}")
if max(float(r["cash"]) for r in rows) <= 0 or max(float(r["income_per_min"]) for r in rows) <= 0:
    sys.exit("FAIL: the report shows no cash or income")
svg = open(f"{d}/a.svg").read()
if not svg.startswith("<svg") or svg.count("<polyline") != 6:
    sys.exit("FAIL: the chart is not drawn")

m = re.search(r"\[world (\d+) bought (\d+) areas (\d+) cylinders (\d+) ball (\d+) income (\d+)", done[-1])
w, bought, areas, cylinders, ball, income = map(int, m.groups())
save = json.load(open(f"{d}/a.json"))
got = lambda key, default: int(float(save.get(key, {}).get("value", default)))
held = {"bought": got(f"BuyTime_SAVE_KEY_W{w}_TBall", 0), "ball": got(f"Ball_{w}_SAVE_KEY", 1),
        "income": got(f"Income_{w}_SAVE_KEY", 1), "cylinders": got(f"HasCylineder_{w}_SAVE_KEY", 9)}
want = {"bought": bought, "ball": ball, "income": income, "cylinders": cylinders}
if held != want:
    sys.exit(f"FAIL: the save holds {held}, the bot's last action left {want}")
print(f"{len(done)} actions, last: {done[-1]}")
PY
echo "autoplay: 1 passed, 0 failed"
