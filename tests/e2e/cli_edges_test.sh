#!/usr/bin/env bash
# Run options that once overflowed, never ended or ran out of memory: each is refused at once
# with a message that names the problem, before the save folder is touched.
source "$(dirname "$0")/e2e_lib.sh"

# arguments | the message expected
cases=(
  "--seconds 1e18|expected a number of seconds from 0 to 1000000000, got \"1e18\""
  "--seconds nan|got \"nan\""
  "--seconds inf|got \"inf\""
  "--seconds -1|got \"-1\""
  "--seconds 10s|got \"10s\""
  "--seconds 5 --script /dev/zero|the script /dev/zero is over 4 MiB"
)
for c in "${cases[@]}"; do
  args=${c%%|*} expected=${c#*|}
  # shellcheck disable=SC2086
  if timeout 20 "$game" --headless $args --save-dir "$dir/save" >"$dir/out.log" 2>&1; then
    fail "$args was accepted"
  fi
  grep -qF -- "$expected" "$dir/out.log" || fail "$args: no \"$expected\" in: $(head -c 400 "$dir/out.log")"
  [ -e "$dir/save" ] && fail "$args touched the save folder"
done
echo "cli edges: ${#cases[@]} passed, 0 failed"
