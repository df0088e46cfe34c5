#!/usr/bin/env bash
# The browser's "4. Change Settings" in tmux: tweakr runs as its child with
# the password handed over privately (never in any process's arguments), a
# colour saved with F3 shows in the browser's menu once tweakr has ended,
# and a password typed there in lower case lets the user in again.
set -euo pipefail

bin="${MELVO_BIN_DIR:?}"
drive="$(mktemp -d)"
socket="melvo-settings-$$"
tmux_() { tmux -L "$socket" "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null || true; rm -rf "$drive"; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  tmux_ capture-pane -p -t suite >&2 || true
  exit 1
}

# Polls until the pane shows `text` (at most ~5 s).
wait_for() {
  for _ in $(seq 100); do
    tmux_ capture-pane -p -t suite | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "waited in vain for: $1"
}
key() { tmux_ send-keys -t suite "$@"; sleep 0.1; }

"${MELVO_SOURCE_DIR:?}/tools/setup-drive" "$drive" --bin "$bin" >/dev/null 2>&1
printf 'C:\\CATALOG\r\nC:\\MELVO\r\nSECRET\r\n 0 \r\n 0 ,  7 ,  0 ,  7 ,  7 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  0 ,  7 \r\n' \
  > "$drive/CUSTOM.MLV"
: > "$drive/SKIPTMP.MLV"  # no splash, no loading wait

tmux_ -f /dev/null new-session -d -s suite -x 80 -y 25 \
  "cd '$drive' && MELVO_DRIVE='$drive' TERM=xterm-256color '$drive/MELVO/melvo'; sleep 60"
tmux_ set -g escape-time 10
wait_for "Options Menu"

key 4
wait_for "Enter password"
key -l secret
key Enter
wait_for "Change what setting?"

# The settings program runs as the browser's child; no process shows the
# password in its arguments or its environment.
pane="$(tmux_ display -p -t suite '#{pane_pid}')"
browser="$(pgrep -P "$pane" -x melvo)" || fail "no browser under the pane"
child="$(pgrep -P "$browser" -x tweakr)" || fail "tweakr is not the browser's child"
for pid in "$pane" "$browser" "$child"; do
  if tr '\0' '\n' < "/proc/$pid/cmdline" | grep -qi secret; then fail "password in the arguments of $pid"; fi
  if tr '\0' '\n' < "/proc/$pid/environ" | grep -qi secret; then fail "password in the environment of $pid"; fi
done
if ps -eo args | grep -v grep | grep -qi 'tweakr.*secret'; then fail "password in the process list"; fi

# Main Background: White up to Lt. Cyan, saved with F3.
key 5
wait_for "Changes permanent"
key Down; key Right; key Up; key Up; key Up; key Up
key F3
wait_for "Change what setting?"
grep -q '^ 0 ,  11 ,' "$drive/CUSTOM.MLV" || fail "F3 did not save the colours"
# A new password typed in lower case.
key 2
wait_for "Enter new password"
key -l newpw
key Enter
key y
key 6
wait_for "Options Menu"
pgrep -P "$browser" -x tweakr > /dev/null && fail "tweakr still runs"

expected=$'C:\\CATALOG\r\nC:\\MELVO\r\nNEWPW\r\n 0 \r\n 0 ,  11 ,  0 ,  7 ,  7 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  0 ,  7 \r\n'
printf '%s' "$expected" | cmp -s - "$drive/CUSTOM.MLV" || fail "settings file: $(cat -A "$drive/CUSTOM.MLV")"
[ "$(stat -c %a "$drive/CUSTOM.MLV")" = 600 ] || fail "settings file mode $(stat -c %a "$drive/CUSTOM.MLV")"

# The browser's desktop is drawn in bright cyan (SGR 96) now.
tmux_ capture-pane -p -e -t suite -S 0 -E 0 | grep -q $'\e\\[96m' || fail "the desktop is not in the new colour"

# The new password, typed in lower case at the browser's prompt, lets the
# settings program run again.
key 4
wait_for "Enter password"
key -l newpw
key Enter
wait_for "Change what setting?"
key Escape
wait_for "Options Menu"
echo "settings_handoff: ok"
