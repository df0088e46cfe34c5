#!/usr/bin/env bash
# A whole session in tmux, from the first start to the last exit: melvo's
# splash and command mode, an artist's albums and songs, the search for the
# album; F5 (clicked) with the password hands over to katlog, which adds a
# song and an album and saves them; its album edit prompt hands over to
# varex, which adds a line and returns to katlog; "Exit to MELVO" brings
# the browser back without splash or scan, and the browser shows all of it.
# After each hand-off the hand-off files are there or gone as they should
# be, and after the exit the terminal is as it was.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive"
# Command mode first; the highlight in yellow on blue.
write_settings "$drive" SECRET 1 0 7 0 7 7 0 0 0 7 7 0 15 0 7 0 14 1
programs="$drive/MELVO"
start_session suite "$drive" xterm-256color "$programs/melvo"

# The splash, then any key ends the loading wait.
timeout=20 wait_for "L  o  a  d  i  n  g  .  .  ."
expect_style 6 27 "34 46"  # blue on cyan: the colour probe passed
key x
wait_for "Enter your search objective"

# An artist typed in lower case.
type_text bach
expect_at 19 15 "BACH♫"
expect_style 19 15 "37 40"
expect_style 19 19 "37 40 blink"
key Enter
wait_for "JOHANN SEBASTIAN BACH-albums"
expect_at 5 5 "BRANDENBURG CONCERTOS"
expect_style 5 5 "93 44"
for position in 2 3 4; do
  key Down
  wait_for "Current=$position "
done
expect_style 8 5 "93 44"
expect_style 5 5 "37 40"
key Right
wait_for "Current album is WINTER FIRESIDE COLLECTION"
expect_at 5 5 "JESU JOY OF MAN'S DESIRING"
key Left
wait_for "BACH-albums"
key Enter
wait_for "Album=WINTER FIRESIDE COLLECTION"
wait_for "JESU JOY OF MAN'S DESIRING         │ BACH, JOHANN SEBASTIAN"
key Escape
wait_for "Enter your search objective"

# "F5  Add/Edit artist" clicked; the password typed in lower case.
click 16 60
wait_for "Enter password"
type_text secret
expect_at 13 32 "******  "
key Enter
wait_for "KATLOG version 9.4"
expect_gone "$programs/ARTLSTMP.MLV"
key x
wait_for "Select..."  # the options menu: the list came from the hand-off file
key 4
wait_for "Enter artist name to edit."

# Open the artist, add a song on a new album, save.
type_text "bach,johann sebastian"
expect_at 3 3 "BACH, JOHANN SEBASTIAN"
key Enter
wait_for "Default album is BRANDENBURG CONCERTOS"
type_text toccata
key Enter
wait_for "TOCCATA                              │ BRANDENBURG CONCERTOS"
key Up Right
wait_for "Select album.  Current song=TOCCATA"
key IC
wait_for "What album are you adding?"
type_text "organ works"
key Enter
wait_for "Select album.  Current song=TOCCATA"
for album_row in 9 10 11 12; do
  key Down
  expect_style "$album_row" 3 "93 44"
done
expect_at 12 3 "ORGAN WORKS"
key Enter
wait_for "TOCCATA                              │ ORGAN WORKS"
key Escape
wait_for "Memory contains 10 songs associated with 5 albums."
key y
wait_for "Enter artist name to edit."
block="$(awk '/^BACH, JOHANN SEBASTIAN\r$/ {on = 1} on && /^\r$/ {print "(end)"; exit} on {print}' "$drive/CATALOG/B" | tr -d '\r')"
expected="BACH, JOHANN SEBASTIAN
AIR ON THE G STRING,  2
ARIA,  1
BADINERIE,  2
CONCERTO NO 1 IN F MAJOR,  0
CONCERTO NO 3 IN G MAJOR,  0
CONCERTO NO 5 IN D MAJOR,  0
JESU JOY OF MAN'S DESIRING,  4
TOCCATA,  3
VARIATION 1,  1
VARIATION 30 QUODLIBET,  1
**AL%**
BRANDENBURG CONCERTOS
GOLDBERG VARIATIONS
ORCHESTRAL SUITES
ORGAN WORKS
WINTER FIRESIDE COLLECTION
(end)"
[ "$block" = "$expected" ] || fail "the saved block of BACH is: $block"
[ -e "$drive/CATALOG/B.tmp" ] && fail "the letter file's copy is left over"

# The album edit prompt hands over to varex with the album.
key F1
wait_for "Select..."
key 5
wait_for "Enter the album you wish to add or edit."
type_text "winter fireside collection"
key Enter
wait_for "STILLE NACHT"
expect_gone "$programs/ARTLSTMP.MLV"
type_text "christmas oratorio"
key Enter
wait_for "Song  =CHRISTMAS ORATORIO"
type_text "bach, johann sebastian"
key Enter
wait_for "CHRISTMAS ORATORIO                   │ BACH, JOHANN SEBASTIAN"
grep -q $'^CHRISTMAS ORATORIO,  4 \r$' "$drive/CATALOG/B" || fail "varex did not store the line in letter file B"
key Escape
wait_for "Return to KATLOG? (Y/N)"
key y
# katlog again: no splash, a scan, the artist screen at once.
wait_for "Enter artist name to edit."
[ -e "$drive/RTFA.TMP" ] && fail "katlog left the return marker"

# Back to the browser: the question stays, "3. Exit to MELVO" goes. Without
# DFE a scan would end the browser: it must take the list from the
# hand-off file.
key Escape
wait_for "Return to MELVO? (Y/N)"
key n
wait_gone "Return to MELVO? (Y/N)"
key F1
wait_for "3. Exit to MELVO"
mv "$drive/CATALOG/DFE" "$work/DFE"
asked="$SECONDS"
key 3
wait_for "Enter your search objective"
# The splash alone takes ten seconds, the loading wait five.
[ $((SECONDS - asked)) -le 3 ] || fail "the browser took $((SECONDS - asked)) s to come back"
mv "$work/DFE" "$drive/CATALOG/DFE"
[ -e "$drive/SKIPTMP.MLV" ] && fail "the browser left the skip marker"
[ -e "$programs/ARTLSTMP.MLV" ] && fail "the browser left the artist-list file"

type_text "winter fireside collection/l"
wait_for "Album=WINTER FIRESIDE COLLECTION"
wait_for "Total= 15 "
wait_for "CHRISTMAS ORATORIO                 │ BACH, JOHANN SEBASTIAN"
key Escape
wait_for "Enter your search objective"
type_text bach
key Enter
wait_for "Total= 5 "
expect_at 8 5 "ORGAN WORKS"
key Escape
wait_for "Enter your search objective"
leave_browser
grep -q $'^BACH, JOHANN SEBASTIAN\r$' "$programs/ARTLSTMP.MLV" || fail "no artist-list file after the exit"
echo "typical_request: ok"
