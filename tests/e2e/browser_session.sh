#!/usr/bin/env bash
# melvo in tmux on the sample catalog: command mode, an artist's album
# list, keys and clicks, ESC and the exit question; afterwards the
# terminal is as it was and the artist-list file is in the program path.
set -euo pipefail

bin="${MELVO_BIN_DIR:?}"
drive="$(mktemp -d)"
socket="melvo-browser-$$"
tmux_() { tmux -L "$socket" "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null || true; rm -rf "$drive"; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  tmux_ capture-pane -p -t melvo >&2 || true
  exit 1
}

# Polls until the pane shows `text` (at most ~5 s).
wait_for() {
  for _ in $(seq 100); do
    tmux_ capture-pane -p -t melvo | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "waited in vain for: $1"
}

mouse() { tmux_ send-keys -t melvo -l "$1"; sleep 0.15; }

"${MELVO_SOURCE_DIR:?}/tools/setup-drive" "$drive" --bin "$bin" >/dev/null 2>&1
: > "$drive/SKIPTMP.MLV"  # as after the editor: no splash, no loading wait

tmux_ -f /dev/null new-session -d -s melvo -x 80 -y 25 \
  "stty -a > '$drive/before'; cd '$drive' && MELVO_DRIVE='$drive' TERM=xterm-256color '$bin/melvo'; stty -a > '$drive/after'; touch '$drive/ended'; sleep 60"
tmux_ set -g escape-time 10

wait_for "Options Menu"
tmux_ send-keys -t melvo 2
wait_for "Enter your search objective"
tmux_ send-keys -t melvo b a c h Enter
wait_for "JOHANN SEBASTIAN BACH-albums"
tmux_ send-keys -t melvo Down
wait_for "Current=2 "
mouse $'\e[<0;10;6M'; mouse $'\e[<0;10;6m'      # the highlighted row: its songs
wait_for "Current album is GOLDBERG VARIATIONS"
mouse $'\e[<2;10;5M'; mouse $'\e[<2;10;5m'      # right button: back to the albums
wait_for "BACH-albums"
tmux_ send-keys -t melvo Escape
wait_for "Enter your search objective"
tmux_ send-keys -t melvo Escape
wait_for "Exit to DOS? (Y/N)"
tmux_ send-keys -t melvo y

for _ in $(seq 100); do [ -e "$drive/ended" ] && break; sleep 0.05; done
[ -e "$drive/ended" ] || fail "melvo did not end on Y"
diff "$drive/before" "$drive/after" >&2 || fail "stty settings differ after the exit"
state="$(tmux_ display -p -t melvo '#{alternate_on} #{cursor_flag} #{mouse_any_flag}')"
[ "$state" = "0 1 0" ] || fail "terminal state after the exit: $state (alternate cursor mouse)"
grep -q "^BACH, JOHANN SEBASTIAN" "$drive/MELVO/ARTLSTMP.MLV" || fail "no artist-list file in the program path"
echo "browser_session: ok"
