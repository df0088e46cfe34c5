#!/usr/bin/env bash
# melvo under TERM=xterm-256color, tmux-256color, screen and linux: each
# family's key sequences are decoded (sent as raw bytes, whatever tmux
# itself would send), bright colours are shown (bold on the Linux console),
# mouse reporting is on except on the Linux console, and the terminal is
# restored after the exit.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive"
# The desktop pattern in bright cyan.
write_settings "$drive" "" 0 0 11 0 7 7 0 0 0 7 7 0 15 0 7 0 0 7

# Per TERM: the keys Down End PgUp Home PgDn F1 Left F3 as that family
# sends them, the desktop's and the legend keys' colours, and whether mouse
# reporting is on (button tracking, SGR reports).
declare -A keys bright white mouse
keys[xterm-256color]=$'\eOB \eOF \e[5~ \eOH \e[6~ \eOP \eOD \eOR'
keys[tmux-256color]=$'\e[B \e[4~ \e[5~ \e[1~ \e[6~ \eOP \e[D \eOR'
keys[screen]=$'\e[B \e[8~ \e[5~ \e[7~ \e[6~ \e[11~ \e[D \e[13~'
keys[linux]=$'\e[B \e[4~ \e[5~ \e[1~ \e[6~ \e[[A \e[D \e[[C'
for term in xterm-256color tmux-256color screen; do
  bright[$term]="96 40"; white[$term]="97 40"; mouse[$term]="1 1"
done
bright[linux]="36 40 bold"; white[linux]="37 40 bold"; mouse[linux]="0 0"

for term in xterm-256color tmux-256color screen linux; do
  target="$term"
  : > "$drive/SKIPTMP.MLV"
  start_session "$term" "$drive" "$term" "$bin/melvo"
  wait_for "Options Menu"
  expect_style 1 1 "${bright[$term]}"
  flags="$(tmux_ display -p -t "$term" '#{mouse_button_flag} #{mouse_sgr_flag}')"
  [ "$flags" = "${mouse[$term]}" ] || fail "mouse reporting flags $flags under TERM=$term"

  read -r down end pgup home pgdn f1 left f3 <<<"${keys[$term]}"
  key 3
  wait_for "Current=1 "
  expect_style 25 3 "${white[$term]}"
  send_bytes "$down"; wait_for "Current=2 "
  send_bytes "$end"; wait_for "Current=44 "
  send_bytes "$pgup"; wait_for "Current=29 "
  send_bytes "$home"; wait_for "Current=1 "
  send_bytes "$pgdn"; wait_for "Current=16 "
  send_bytes "$f1"; wait_for "move the highlight one line"
  key x; wait_for "Artist List"
  send_bytes "$left"; wait_for "Enter your search objective"
  expect_style 19 15 "37 40 blink"
  send_bytes "$f3"; wait_for "Options Menu"
  leave_browser
done
echo "terminals: ok"
