#!/usr/bin/env bash
# The settings window's sound row driven with the mouse: two presses on minus and one on the
# speaker leave 60 % and muted in the save; the next run keeps them, and unmuting is saved too.
source "$(dirname "$0")/e2e_lib.sh"
row=ui\ Win_SettingWindow/Root/BG/SoundRow

play() {  # NAME script lines...
  local name=$1
  shift
  printf '%s\n' 'at 3 tap ui Win_MainWindow/Root/btnSetting' "$@" 'at 5 quit' >"$dir/$name.txt"
  "$game" --headless --seconds 6 --save-dir "$dir/save" --script "$dir/$name.txt" 2>"$dir/$name.log" ||
    fail "$name run exited non-zero: $(tail -5 "$dir/$name.log")"
  "$game" save export --save-dir "$dir/save" >"$dir/$name.json" 2>/dev/null || fail "export failed"
}
sound() {  # JSON → "VOLUME MUTE"
  python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); v=lambda k: d.get(k,{}).get("value"); print(round(v("SoundVolume"),2), v("SoundMute"))' "$1"
}

play first "at 3.5 tap $row/btnVolumeDown" "at 3.8 tap $row/btnVolumeDown" "at 4.1 tap $row/btnMute"
[ "$(sound "$dir/first.json")" = "0.6 1" ] || fail "after minus, minus, mute the save holds $(sound "$dir/first.json")"
play second "at 3.5 tap $row/btnVolumeUp"
[ "$(sound "$dir/second.json")" = "0.7 1" ] || fail "the next run did not start from the saved 60 % muted: $(sound "$dir/second.json")"
play third "at 3.5 tap $row/btnMute"
[ "$(sound "$dir/third.json")" = "0.7 0" ] || fail "unmuting was not saved: $(sound "$dir/third.json")"
echo "sound settings saved and restored"
