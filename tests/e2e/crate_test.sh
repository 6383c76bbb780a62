#!/usr/bin/env bash
# The flying reward crate in the running game: 45 s after the board shows, a crate flies in; it
# is tapped and claimed. A cash crate is claimed by advert (--sandbox-ads) and pays its value; a
# prop crate is bought for cash, its prop lands on the free cylinder and the price counter rises
# to 2. Which crate comes depends on the seed, so the seeds are tried until each kind has come.
source "$(dirname "$0")/e2e_lib.sh"

# Teleports on eight of the nine cylinders: the ninth is the free one a prop crate fills.
python3 "$(dirname "$0")/e2e_saves.py" "$dir/save.json" 0

coin="" prop=""
for seed in $(seq 1 60); do
  "$game" save import "$dir/save.json" --save-dir "$dir/probe" 2>/dev/null || fail "import failed"
  kind=$("$game" --headless --seconds 47 --seed "$seed" --save-dir "$dir/probe" 2>&1 |
         grep -o "flying reward: [A-Za-z]*" | head -1 | awk '{print $3}')
  rm -rf "$dir/probe"
  if [ "$kind" = Coin ] && [ -z "$coin" ]; then coin=$seed; fi
  if [ "$kind" = CylinderProp ] && [ -z "$prop" ]; then prop=$seed; fi
  [ -n "$coin" ] && [ -n "$prop" ] && break
done
[ -n "$coin" ] || fail "no seed brought a cash crate"
[ -n "$prop" ] || fail "no seed brought a prop crate"

claim() {  # SEED BUTTON
  local seed=$1 run="$dir/s$1"
  printf 'at 47.5 tap ui Win_FlyRewardProxyWindow/Root/FlyReward/Button\nat 48.5 tap ui Win_FlyRewardWindow/Root/bg/%s\nat 50 quit\n' "$2" >"$run.txt"
  "$game" save import "$dir/save.json" --save-dir "$run" 2>/dev/null || fail "import failed"
  "$game" --headless --seconds 52 --seed "$seed" --sandbox-ads --save-dir "$run" --script "$run.txt" \
    >"$run.out" 2>"$run.log" || fail "seed $seed: run exited non-zero: $(grep error "$run.log" | tail -3)"
  "$game" save export --save-dir "$run" >"$run.json" 2>/dev/null || fail "export failed"
}
claim "$coin" btnAD
claim "$prop" btnCollect
python3 - "$dir" "$coin" "$prop" <<'PY'
import json, re, sys
d, coin, prop = sys.argv[1:]
def load(seed):
    return json.load(open(f"{d}/s{seed}.json")), open(f"{d}/s{seed}.log").read()

store, log = load(coin)
if "flying reward claimed: Coin by advert" not in log:
    sys.exit("FAIL: the cash crate was not claimed by advert:\n" + "\n".join(l for l in log.splitlines() if "reward" in l or "error" in l))
if store.get("HasBuyFlyReward_SAVE_KEY", {}).get("value", 1) != 1:
    sys.exit("FAIL: an advert claim raised the price counter")

store, log = load(prop)
if "flying reward claimed: CylinderProp for cash" not in log:
    sys.exit("FAIL: the prop crate was not bought:\n" + "\n".join(l for l in log.splitlines() if "reward" in l or "error" in l))
placed = json.loads(store["World_0_CylinderProp_SAVEKEY"]["value"])["Infos"]
if sorted(p["belong"] for p in placed) != list(range(9)):
    sys.exit(f"FAIL: the new prop did not land on the free cylinder 8: {placed}")
if store.get("HasBuyFlyReward_SAVE_KEY", {}).get("value") != 2:
    sys.exit(f"FAIL: the price counter is {store.get('HasBuyFlyReward_SAVE_KEY')}, not 2")
print(f"cash crate with seed {coin}, prop crate with seed {prop}")
PY
echo "crate: 1 passed, 0 failed"
