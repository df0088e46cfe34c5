#!/usr/bin/env bash
# katlog and varex in tmux on one artist: varex deletes a song while katlog
# has the artist open with a new song of its own. katlog's save finds the
# block changed, takes the deletion in as well as keeping its own song,
# names what went, and its next save does not bring the deleted song back.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive" --empty
printf 'K\r\n' >"$drive/CATALOG/DFE"
printf 'KING, CAROLE\r\nIT'"'"'S TOO LATE,  0\r\nSO FAR AWAY,  0\r\nUP ON THE ROOF,  1\r\n**AL%%**\r\nTAPESTRY\r\nWRITER\r\n\r\n' \
  >"$drive/CATALOG/K"

target=katlog
start_session katlog "$drive" xterm-256color "$bin/katlog"
wait_for "Enter artist name to edit."
type_text "king,carole"
key Enter
wait_for "UP ON THE ROOF"
type_text "BEAUTIFUL"
key Enter
wait_for "BEAUTIFUL"

target=varex
start_session varex "$drive" xterm-256color "$bin/varex" writer
wait_for "UP ON THE ROOF"
key Up
key DC
poll sh -c "! grep -q 'UP ON THE ROOF' '$drive/CATALOG/K'" || fail "varex did not delete UP ON THE ROOF"
key Escape
wait_ended

target=katlog
key Escape
wait_for "Save song and album lists to disk? (Y/N)"
key y
wait_for "This artist was changed by another program since you opened it--"
wait_for "its changes were taken into yours: look them over and save again."
wait_for "Songs out:   UP ON THE ROOF"
wait_for "Albums out:  WRITER"
grep -q "^BEAUTIFUL," "$drive/CATALOG/K" && fail "the save went through unseen"
wait_for "Song?"
wait_for "BEAUTIFUL"
hidden "UP ON THE ROOF" || fail "the song varex deleted is still listed"
key Escape
wait_for "Save song and album lists to disk? (Y/N)"
key y
wait_gone "Save song and album lists to disk? (Y/N)"
poll grep -q "^BEAUTIFUL," "$drive/CATALOG/K" || fail "the second save is not in letter file K"
grep -q "UP ON THE ROOF" "$drive/CATALOG/K" && fail "the second save brought UP ON THE ROOF back"
grep -q "^WRITER" "$drive/CATALOG/K" && fail "the second save brought the album WRITER back"
grep -q "^SO FAR AWAY," "$drive/CATALOG/K" || fail "the second save lost SO FAR AWAY"
echo "two_way_merge: ok"
