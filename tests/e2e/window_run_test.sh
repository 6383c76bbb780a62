#!/usr/bin/env bash
# A run in a real window (under Xvfb when there is no display) ends by itself after --seconds of
# real time and leaves its screenshot; --frames ends it too.
source "$(dirname "$0")/e2e_lib.sh"

window() {  # ARGS...: the game in a window, killed if it has not ended after 60 s
  if [ -n "${DISPLAY:-}" ]; then
    timeout 60 "$game" "$@"
  elif command -v xvfb-run >/dev/null; then
    timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" "$game" "$@"
  else
    echo "window run: skipped, no display and no xvfb-run"
    exit 0
  fi
}

start=$(date +%s.%N)
window --seconds 2 --save-dir "$dir/s" --screenshot "$dir/s.png" 2>"$dir/s.log" ||
  fail "--seconds 2: exit $? (124: it did not end by itself): $(tail -3 "$dir/s.log")"
took=$(python3 -c "import sys; print(float(sys.argv[2]) - float(sys.argv[1]))" "$start" "$(date +%s.%N)")
python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) >= 2.0 else 1)" "$took" ||
  fail "--seconds 2 ended after only $took s"
[ -s "$dir/s.png" ] || fail "--seconds 2: no screenshot written"
grep -q "game state: Battle" "$dir/s.log" || fail "--seconds 2: the game never started playing"

window --frames 30 --save-dir "$dir/f" --screenshot "$dir/f.png" 2>"$dir/f.log" ||
  fail "--frames 30: exit $? (124: it did not end by itself): $(tail -3 "$dir/f.log")"
[ -s "$dir/f.png" ] || fail "--frames 30: no screenshot written"
echo "window run: 2 passed, 0 failed"
