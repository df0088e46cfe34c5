#!/usr/bin/env bash
# The browser's "4. Change Settings" in tmux: tweakr runs as its child with
# the password handed over privately (never in any process's arguments), a
# colour saved with F3 shows in the browser's menu once tweakr has ended,
# and a password typed there in lower case lets the user in again.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive"
write_settings "$drive" SECRET 0
: > "$drive/SKIPTMP.MLV"  # no splash, no loading wait
start_session suite "$drive" xterm-256color "$drive/MELVO/melvo"
wait_for "Options Menu"

# One key, then a moment for the screen it leads to.
step() { key "$@"; sleep 0.1; }

step 4
wait_for "Enter password"
step -l secret
step Enter
wait_for "Change what setting?"

# The settings program runs as the browser's child; no process shows the
# password in its arguments or its environment.
pane="$(tmux_ display -p -t suite '#{pane_pid}')"
browser="$(program_pid melvo)" || fail "no browser under the pane"
child="$(pgrep -P "$browser" -x tweakr)" || fail "tweakr is not the browser's child"
for pid in "$pane" "$browser" "$child"; do
  if tr '\0' '\n' < "/proc/$pid/cmdline" | grep -qi secret; then fail "password in the arguments of $pid"; fi
  if tr '\0' '\n' < "/proc/$pid/environ" | grep -qi secret; then fail "password in the environment of $pid"; fi
done
if ps -eo args | grep -v grep | grep -qi 'tweakr.*secret'; then fail "password in the process list"; fi

# Main Background: White up to Lt. Cyan, saved with F3.
step 5
wait_for "Changes permanent"
step Down; step Right; step Up; step Up; step Up; step Up
step F3
wait_for "Change what setting?"
grep -q '^ 0 ,  11 ,' "$drive/CUSTOM.MLV" || fail "F3 did not save the colours"
# A new password typed in lower case.
step 2
wait_for "Enter new password"
step -l newpw
step Enter
step y
step 6
wait_for "Options Menu"
pgrep -P "$browser" -x tweakr > /dev/null && fail "tweakr still runs"

expected=$'C:\\CATALOG\r\nC:\\MELVO\r\nNEWPW\r\n 0 \r\n 0 ,  11 ,  0 ,  7 ,  7 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  0 ,  7 \r\n'
printf '%s' "$expected" | cmp -s - "$drive/CUSTOM.MLV" || fail "settings file: $(cat -A "$drive/CUSTOM.MLV")"
[ "$(stat -c %a "$drive/CUSTOM.MLV")" = 600 ] || fail "settings file mode $(stat -c %a "$drive/CUSTOM.MLV")"

# The browser's desktop is drawn in bright cyan on black now, the menu box
# as before.
expect_style 1 1 "96 40"
expect_style 8 30 "30 47"

# The new password, typed in lower case at the browser's prompt, lets the
# settings program run again.
step 4
wait_for "Enter password"
step -l newpw
step Enter
wait_for "Change what setting?"
step Escape
wait_for "Options Menu"
leave_browser
echo "settings_handoff: ok"
