#!/usr/bin/env bash
# The save commands at the edges: export of a damaged or missing save fails with the reason and
# leaves the file where it is; import refuses a NUL in a key and a file over its size limit, and
# the save stays as it was; text that is not UTF-8 travels through export and import unchanged.
source "$(dirname "$0")/e2e_lib.sh"

mkdir "$dir/damaged"
head -c 8192 /dev/urandom >"$dir/damaged/save.db"
cp "$dir/damaged/save.db" "$dir/original.db"
if "$game" save export --save-dir "$dir/damaged" >"$dir/out.json" 2>"$dir/err.txt"; then
  fail "export of a damaged save exited 0"
fi
grep -q "cannot be read" "$dir/err.txt" || fail "export did not say why: $(cat "$dir/err.txt")"
[ -s "$dir/out.json" ] && fail "export of a damaged save printed $(head -c 80 "$dir/out.json")"
cmp -s "$dir/damaged/save.db" "$dir/original.db" || fail "export changed the damaged save"
ls "$dir/damaged" | grep -q corrupt && fail "export moved the damaged save aside"
if "$game" save export --save-dir "$dir/none" >/dev/null 2>"$dir/err.txt"; then fail "export of no save exited 0"; fi
grep -q "there is no save" "$dir/err.txt" || fail "export of no save did not say so"

"$game" --headless --seconds 1.2 --save-dir "$dir/save" 2>/dev/null || fail "run exited non-zero"
python3 - "$dir/save/save.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT INTO kv VALUES (CAST(? AS TEXT), 'string', CAST(? AS TEXT))", (b"name\xff", b"\xc0\x80 text"))
db.commit()
PY
"$game" save export --save-dir "$dir/save" >"$dir/before.json" || fail "export of bytes that are not UTF-8 failed"
grep -q '"bytes:6e616d65ff"' "$dir/before.json" || fail "the key that is not UTF-8 was not exported"

printf '{"0_Gold\\u0000x": {"type": "string", "value": "9"}}' >"$dir/nul.json"
python3 -c 'import sys; sys.stdout.write("{\"k\": {\"type\": \"string\", \"value\": \"" + "x" * (17 << 20) + "\"}}")' >"$dir/huge.json"
for bad in nul huge; do
  if "$game" save import "$dir/$bad.json" --save-dir "$dir/save" 2>"$dir/err.txt"; then fail "the $bad import succeeded"; fi
  grep -q "the save is unchanged" "$dir/err.txt" || fail "the $bad import did not say the save is unchanged"
done
grep -q "import limit of 16 MiB" "$dir/err.txt" || fail "the size refusal did not state the limit"
"$game" save export --save-dir "$dir/save" >"$dir/after.json"
cmp -s "$dir/before.json" "$dir/after.json" || fail "a refused import changed the save"

"$game" save import "$dir/before.json" --save-dir "$dir/copy" 2>/dev/null || fail "re-importing the export failed"
"$game" save export --save-dir "$dir/copy" >"$dir/copy.json"
cmp -s "$dir/before.json" "$dir/copy.json" || fail "bytes that are not UTF-8 did not come back as they were"
echo "save commands: 1 passed, 0 failed"
