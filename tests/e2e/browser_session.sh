#!/usr/bin/env bash
# melvo in tmux on the sample catalog: command mode, an artist's album
# list, keys and clicks, ESC and the exit question; afterwards the
# terminal is as it was and the artist-list file is in the program path.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive"
: > "$drive/SKIPTMP.MLV"  # as after the editor: no splash, no loading wait
start_session suite "$drive" xterm-256color "$bin/melvo"

wait_for "Options Menu"
key 2
wait_for "Enter your search objective"
key b a c h Enter
wait_for "JOHANN SEBASTIAN BACH-albums"
key Down
wait_for "Current=2 "
click 6 10      # the highlighted row: its songs
wait_for "Current album is GOLDBERG VARIATIONS"
click 5 10 2    # right button: back to the albums
wait_for "BACH-albums"
key Escape
wait_for "Enter your search objective"
leave_browser
grep -q "^BACH, JOHANN SEBASTIAN" "$drive/MELVO/ARTLSTMP.MLV" || fail "no artist-list file in the program path"
echo "browser_session: ok"
