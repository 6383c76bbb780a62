#!/usr/bin/env bash
# Trouble with the save folder, in the running game. A second game on the same folder refuses to
# start and says why; a game that was killed leaves no lock behind. A save locked by another
# process is left as it is, the game says why and plays on. As root, on a small tmpfs: a full
# disk and a read-only file system leave the save as it is; the game says why, plays on, and its
# quit (whose last write fails) does not crash.
source "$(dirname "$0")/e2e_lib.sh"
golden=$(cd "$(dirname "$0")/golden" && pwd)
passed=0

# Starts a game that runs until it is killed; waits until it plays.
start_endless() {
  "$game" --headless --seconds 1000000 --dt 0.0001 --save-dir "$1" 2>"$2" &
  endless=$!
  for _ in $(seq 100); do grep -q "opened" "$2" && return; sleep 0.1; done
  fail "the endless game did not open its save"
}

start_endless "$dir/one" "$dir/first.log"
if "$game" --headless --seconds 1 --save-dir "$dir/one" 2>"$dir/second.log"; then
  fail "a second game on the same save folder started"
fi
grep -q "another Gearfall (process $endless) is playing from the save folder" "$dir/second.log" ||
  fail "the second game did not say why: $(cat "$dir/second.log")"
kill -KILL "$endless"
wait "$endless" 2>/dev/null || true
"$game" --headless --seconds 1 --save-dir "$dir/one" 2>"$dir/third.log" ||
  fail "a killed game's lock kept the next one out: $(tail -3 "$dir/third.log")"
passed=$((passed + 1))

# Plays the golden session on the save in $1; the run must end well, the save stay byte for byte
# as it was, and the log hold the reason $2.
play_in_trouble() {
  local save=$1 why=$2 name=$3
  local before
  before=$(sha256sum <"$save/save.db")
  "$game" --headless --seconds 12 --save-dir "$save" --script "$golden/session.txt" \
    >/dev/null 2>"$dir/$name.log" || fail "$name: the game did not end well: $(tail -3 "$dir/$name.log")"
  grep -q "$why" "$dir/$name.log" || fail "$name: the game did not say why: $(grep -m3 error "$dir/$name.log")"
  [ "$(sha256sum <"$save/save.db")" = "$before" ] || fail "$name: the save changed"
  if ls "$save" | grep -q corrupt; then fail "$name: a sound save was moved aside"; fi
  passed=$((passed + 1))
}

"$game" save import "$golden/start.json" --save-dir "$dir/locked" 2>/dev/null || fail "import failed"
{ printf 'PRAGMA locking_mode=EXCLUSIVE;\nBEGIN EXCLUSIVE;\nDELETE FROM kv;\n'; sleep 8; } |
  sqlite3 "$dir/locked/save.db" >/dev/null &
holder=$!
sleep 0.5
play_in_trouble "$dir/locked" "cannot read .*database is locked" locked
kill "$holder" 2>/dev/null || true
wait "$holder" 2>/dev/null || true
sqlite3 "$dir/locked/save.db" "SELECT count(*) FROM kv" | grep -qv '^0$' || fail "locked: the save lost its keys"

if [ "$(id -u)" = 0 ] && mkdir -p "$dir/small" && mount -t tmpfs -o size=1m tmpfs "$dir/small" 2>/dev/null; then
  trap 'umount "$dir/small" 2>/dev/null; rm -rf "$dir"' EXIT
  "$game" save import "$golden/start.json" --save-dir "$dir/small/save" 2>/dev/null || fail "import failed"
  dd if=/dev/zero of="$dir/small/fill" bs=4k 2>/dev/null || true
  play_in_trouble "$dir/small/save" "cannot save to .*No space left on device" full-disk
  grep -q "changes could not be written" "$dir/full-disk.log" || fail "full-disk: the quit did not say what was lost"
  rm "$dir/small/fill"
  mount -o remount,ro "$dir/small"
  play_in_trouble "$dir/small/save" "cannot save to .*read-only" read-only
  mount -o remount,rw "$dir/small"
else
  echo "save trouble: no tmpfs (needs root), the full disk and read-only runs are skipped"
fi
echo "save trouble: $passed passed, 0 failed"
