#!/usr/bin/env bash
# Input as the PC gave it, in tmux: a click made while a screen reads only
# the keyboard is lost (tweakr's password and path entries, melvo's
# password prompt and its alarm); a letter file that is a FIFO never holds
# up a search (it is a file that cannot be read); a short click
# on a list arrow moves one entry and a wheel notch one more; the splash
# and the loading wait each take one key. The sessions run side by side.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

press() { send_bytes $'\e[<0;'"$2;$1M"; }
release() { send_bytes $'\e[<0;'"$2;$1m"; }
# Still shown after a while: nothing replayed later changed it.
stays() {
  sleep 0.5
  shows "$1" || fail "no longer shown: $1"
}

# Every session starts first, so that their start-ups overlap.
splash="$work/splash"      # the splash and the loading wait (11 s uncut)
settings="$work/settings"  # tweakr
guarded="$work/guarded"    # melvo with a password
slow="$work/slow"          # melvo in command mode
for drive in "$splash" "$settings" "$guarded" "$slow"; do make_drive "$drive"; done
write_settings "$guarded" PW 0
write_settings "$slow" "" 1
: > "$guarded/SKIPTMP.MLV"
: > "$slow/SKIPTMP.MLV"
start_session splash "$splash" xterm-256color "$bin/melvo"
start_session tweakr "$settings" xterm-256color "$bin/tweakr"
start_session guarded "$guarded" xterm-256color "$bin/melvo"
start_session slow "$slow" xterm-256color "$bin/melvo"

# Two ESCs to hurry the splash: the splash takes one, the loading wait the
# other, and none reaches the options menu (looked at last).
target=splash
sleep 1
key Escape
sleep 0.5
key Escape

# tweakr: a click in the entry field, where the confirmation's Y (column
# 48) and N (column 50) will stand, answers nothing.
target=tweakr
wait_for "Change what setting?"
before="$(cat "$settings/CUSTOM.MLV")"
type_text 2
wait_for "Enter new password"
click 21 48
type_text AB
key Enter
wait_for "Is this correct? (Y/N)"
stays "Is this correct? (Y/N)"
[ "$(cat "$settings/CUSTOM.MLV")" = "$before" ] || fail "the password was saved unconfirmed"
type_text n
wait_for "Enter new password"
key Escape
wait_gone "Enter new password"
for entry in "3 50 Program" "4 48 Files"; do
  read -r choice column name <<<"$entry"
  type_text "$choice"
  wait_for "New path="
  click 21 "$column"
  type_text cat
  key Enter
  wait_for "$name path= CAT"
  stays "Is this correct? (Y/N)"
  stays "$name path= CAT"
  type_text n
  wait_for "New path="
  key Escape
  wait_gone "$name path="
done
[ "$(cat "$settings/CUSTOM.MLV")" = "$before" ] || fail "a path was saved unconfirmed"
key Escape
expect_restored

# melvo's password prompt: a click on "2. Command Mode" while typing and
# another while the alarm sounds (about 1.8 s) pick nothing.
target=guarded
wait_for "Options Menu"
type_text 5
wait_for "Enter password"
click 11 35
type_text X
key Enter
sleep 0.3
click 11 35
wait_gone "Enter password"
stays "Options Menu"
hidden "Enter your search objective" || fail "a click made at the password prompt chose command mode"
click 11 35  # now it counts
wait_for "Enter your search objective"

# A short click (100 ms) on the down arrow of the artist list moves one
# artist, as a key pressed once does; a wheel notch down one more.
key F1
wait_for "Current=1 "
press 25 35
sleep 0.1
release 25 35
wait_for "Current=2 "
stays "Current=2 "
send_bytes $'\e[<65;40;10M'
wait_for "Current=3 "
stays "Current=3 "

# A search from an artist's all-songs list whose last letter file (Z) has
# become a FIFO since the start.
target=slow
wait_for "Enter your search objective"
rm "$slow/CATALOG/Z"
mkfifo "$slow/CATALOG/Z"
type_text "bach/s"
wait_for "JOHANN SEBASTIAN BACH-all songs"
# Opening the FIFO once waited for a writer for good; now the search ends
# at once with the artists of the other letter files.
key Right
wait_for "Artists that sing AIR ON THE G STRING"
wait_for "BACH, JOHANN SEBASTIAN"
wait_gone "Searching, Please wait"
[ -p "$slow/CATALOG/Z" ] || fail "the FIFO was replaced"
key Escape
wait_for "Enter your search objective"

target=splash
timeout=20 wait_for "Options Menu"
stays "Options Menu"
hidden "Exit to DOS? (Y/N)" || fail "the second ESC of the splash reached the options menu"
echo "input_rules: ok"
