#!/usr/bin/env bash
# Save backups from the command line: the game backs the save up when it starts on a new day,
# an import backs it up first, "save backups" lists both, "save restore" brings one back (after
# backing up the save) and refuses a name that is no backup's.
source "$(dirname "$0")/e2e_lib.sh"
save=(--save-dir "$dir/save")
day1=1741262400 day2=$((day1 + 86400))  # noon UTC, 6 and 7 March 2025

"$game" --headless --seconds 0.5 "${save[@]}" --clock $day1 2>/dev/null || fail "the first run failed"
"$game" save export "${save[@]}" >"$dir/first.json" 2>/dev/null || fail "export failed"
"$game" --headless --seconds 0.5 "${save[@]}" --clock $day2 2>/dev/null || fail "the second run failed"
printf '{"0_Gold":{"type":"string","value":"5"}}' >"$dir/import.json"
"$game" --clock $((day2 + 60)) save import "${save[@]}" "$dir/import.json" 2>/dev/null || fail "import failed"

"$game" save backups "${save[@]}" >"$dir/list.txt" 2>/dev/null || fail "save backups failed"
grep -q '^save-20250307-120100-import.db .*world 1, cash .*, gears' "$dir/list.txt" ||
  fail "no backup before the import in: $(cat "$dir/list.txt")"
grep -q '^save-20250307.db ' "$dir/list.txt" || fail "no daily backup in: $(cat "$dir/list.txt")"
[ "$(wc -l <"$dir/list.txt")" -eq 2 ] || fail "the first day's run backed up a save that did not exist"

for bad in ../save.db /etc/passwd save-20250308.db; do
  if "$game" save restore "${save[@]}" "$bad" 2>"$dir/bad.log"; then fail "restore $bad succeeded"; fi
  grep -q "the save is unchanged" "$dir/bad.log" || fail "restore $bad: $(cat "$dir/bad.log")"
done
"$game" --clock $((day2 + 120)) save restore "${save[@]}" save-20250307.db 2>/dev/null || fail "restore failed"
"$game" save export "${save[@]}" >"$dir/restored.json" 2>/dev/null || fail "export failed"
cmp -s "$dir/first.json" "$dir/restored.json" || fail "the restored save differs from the first day's"
"$game" save backups "${save[@]}" 2>/dev/null | grep -q '^save-20250307-120200-restore.db .*cash 5,' ||
  fail "the imported save was not backed up before the restore"
echo "save backups: 1 passed, 0 failed"
