#!/usr/bin/env bash
# Whole-game runs of a sanitizer build (AddressSanitizer with leak checks, UBSan): a fresh boot,
# the golden session (buys, a merge, an upgrade, a tower layer) and a run that quits with
# changes pending. Any sanitizer report fails, also one that lets the game exit 0.
#   tests/e2e/sanitizer_runs.sh build/asan/src/gearfall
source "$(dirname "$0")/e2e_lib.sh"
golden=$(cd "$(dirname "$0")/golden" && pwd)
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Runs the game with the given arguments; fails on a non-zero exit or any sanitizer line.
run() {
  local name=$1
  shift
  "$game" "$@" >"$dir/$name.out" 2>"$dir/$name.log" ||
    fail "$name: exited non-zero: $(grep -m5 -E 'ERROR|SUMMARY|runtime error' "$dir/$name.log")"
  if grep -E 'Sanitizer|runtime error:' "$dir/$name.log"; then fail "$name: a sanitizer report"; fi
}

run boot --headless --seconds 2 --save-dir "$dir/fresh"
run import save import "$golden/start.json" --save-dir "$dir/golden"
run session --headless --seconds 14 --seed 7 --clock 1798000000 --save-dir "$dir/golden" \
  --script "$golden/session.txt"
grep -q "autosave: committed .* (Merge)" "$dir/session.log" || fail "session: no merge was played"
printf '%s\n' 'at 1.6 tap ui Win_MainWindow/Root/btnBuy' 'at 1.9 quit' >"$dir/quit.txt"
run quit --headless --seconds 5 --save-dir "$dir/fresh" --script "$dir/quit.txt"
run export save export --save-dir "$dir/golden"
echo "sanitizer runs: 5 passed, 0 failed"
