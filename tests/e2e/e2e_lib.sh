# Sourced by every whole-game test: $game is the binary under test, $dir a scratch folder that is
# removed on exit, fail() ends the test with a message.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
