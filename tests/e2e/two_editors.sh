#!/usr/bin/env bash
# Two katlog sessions in tmux open BACH on one drive and each adds a song.
# The first saves; the second's save finds the block changed, says so and
# takes the first's song into its list; its next save keeps both songs.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive"

open_bach() {
  target="$1"
  start_session "$1" "$drive" xterm-256color "$bin/katlog"
  wait_for "Enter artist name to edit."
  wait_for "BEETHOVEN, LUDWIG VAN"
  type_text "bach,johann sebastian"
  key Enter
  wait_for "AIR ON THE G STRING"
  type_text "$2"
  key Enter
  wait_for "$2"
}
save() {
  key Escape
  wait_for "Save song and album lists to disk? (Y/N)"
  key y
}

open_bach first "FIRST NEW SONG"
open_bach second "SECOND NEW SONG"

target=first
save
wait_gone "Save song and album lists to disk? (Y/N)"
poll grep -q "^FIRST NEW SONG," "$drive/CATALOG/B" || fail "the first save is not in letter file B"

target=second
save
wait_for "This artist was changed by another program since you opened it--"
wait_for "its changes were taken into yours: look them over and save again."
wait_for "Songs in:    FIRST NEW SONG"
grep -q "^SECOND NEW SONG," "$drive/CATALOG/B" && fail "the second save went through unseen"
wait_for "Song?"  # the song list is back
wait_for "FIRST NEW SONG"
save
wait_gone "Save song and album lists to disk? (Y/N)"
poll grep -q "^SECOND NEW SONG," "$drive/CATALOG/B" || fail "the second save is not in letter file B"
grep -q "^FIRST NEW SONG," "$drive/CATALOG/B" || fail "the second save lost the first one's song"
[ "$(grep -c "^BACH, JOHANN SEBASTIAN" "$drive/CATALOG/B")" = 1 ] || fail "BACH is in letter file B more than once"
echo "two_editors: ok"
