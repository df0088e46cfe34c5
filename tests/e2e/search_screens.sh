#!/usr/bin/env bash
# The catalog-wide searches of the browser in tmux on the sample catalog:
# "/A", "/L" and "/K" find what the catalog holds, and the divider of the
# two-column screen follows a mouse drag.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive"
touch "$drive/SKIPTMP.MLV"  # no splash, no loading wait
start_session suite "$drive" xterm-256color "$bin/melvo"
wait_for "Options Menu"
type_text 2
wait_for "Enter your search objective"

type_text "ode to joy/a"
wait_for "Artists that sing ODE TO JOY"
wait_for "BEETHOVEN, LUDWIG VAN"
wait_for "Total= 1 "

key Escape
wait_for "Enter your search objective"
type_text "winter fireside collection/l"
wait_for "Album=WINTER FIRESIDE COLLECTION"
wait_for "Total= 14 "
wait_for "IN THE BLEAK MIDWINTER             │ ABBOTT, GRACE"

# Hold the button on the divider (column 40) and slide to column 30.
send_bytes $'\e[<0;40;10M'
sleep 0.2
for column in 39 38 37 36 35 34 33 32 31 30; do
  send_bytes $'\e[<32;'"$column"$';10M'
  sleep 0.15
done
send_bytes $'\e[<0;30;10m'
wait_for "IN THE BLEAK MIDWINTER   │ ABBOTT, GRACE"

key Escape
wait_for "Enter your search objective"
type_text "snow/k"
wait_for "Keyword=SNOW"
wait_for "SNOWFLAKE POLKA                    │ (Song) JOHANN STRAUSS"

key Escape
wait_for "Enter your search objective"
leave_browser
echo "search_screens: ok"
