#!/usr/bin/env bash
# melvo in a terminal larger than 80x25 (drawn at the top left, clicks on
# the right cells), shrunk below it (the request to enlarge it, keys
# ignored meanwhile), grown again (the screen back as it was), and a
# SIGWINCH at the same size, which repaints over whatever the terminal shows.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive"
: > "$drive/SKIPTMP.MLV"
columns=100 lines=30
start_session suite "$drive" xterm-256color "$bin/melvo"
wait_for "Options Menu"
expect_at 7 29 "┌────────────────────┐"
expect_at 1 80 "░"
top="$(row 1)"
[ "${#top}" = 80 ] || fail "row 1 is ${#top} columns wide: $top"
[ -z "$(row 26 | tr -d ' ')" ] || fail "something below row 25: $(row 26)"

click 12 35  # "3. Menu Mode"
wait_for "Artist List"
expect_style 5 5 "30 47"
click 7 10   # another artist: the highlight moves there
wait_for "Current=3 "
expect_style 7 5 "30 47"
expect_style 5 5 "37 40"
click 7 10   # the highlighted one: it opens
wait_for "LUDWIG VAN BEETHOVEN-albums"

tmux_ resize-window -t suite -x 70 -y 20
wait_for "Please enlarge the terminal to 80x25 (it is 70x20)."
key Down Down  # nothing to aim at: dropped
sleep 0.2
tmux_ resize-window -t suite -x 80 -y 25
wait_for "LUDWIG VAN BEETHOVEN-albums"
expect_at 5 5 "BAGATELLES"
expect_style 5 5 "30 47"
wait_for "Current=1 "
wait_gone "Please enlarge"

# Something else writes over the screen; SIGWINCH makes the program draw
# all of it again.
printf '\e[1;1HSCRIBBLE' > "$(tmux_ display -p -t suite '#{pane_tty}')"
wait_for "SCRIBBLE"
kill -WINCH "$(program_pid melvo)"
wait_gone "SCRIBBLE"
expect_at 1 1 "░░░░░░░░"
expect_at 3 4 " "
wait_for "LUDWIG VAN BEETHOVEN-albums"

key Escape
wait_for "Enter your search objective"
leave_browser
echo "window_size: ok"
