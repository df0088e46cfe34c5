#!/usr/bin/env bash
# varex in tmux on the sample catalog, started from a shell with a two-word
# album: its songs are listed, a line added there is in the letter file,
# the thank-you line ends it with the terminal as it was, and melvo's "/L"
# search of the album then shows the new line.
set -euo pipefail

bin="${MELVO_BIN_DIR:?}"
[ -x "$bin/varex" ] && [ -x "$bin/melvo" ] || { echo "varex_session: programs not built, skipped"; exit 0; }
drive="$(mktemp -d)"
socket="melvo-varex-$$"
tmux_() { tmux -L "$socket" "$@"; }
cleanup() {
  tmux -L "melvo-varex-$$" kill-server 2>/dev/null || true
  tmux -L "melvo-varex-browser-$$" kill-server 2>/dev/null || true
  rm -rf "$drive"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  tmux_ capture-pane -p -t varex >&2 || true
  exit 1
}

# Polls until the pane shows `text` (at most ~5 s).
wait_for() {
  for _ in $(seq 100); do
    tmux_ capture-pane -p -t varex | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "waited in vain for: $1"
}

mouse() { tmux_ send-keys -t varex -l "$1"; sleep 0.15; }

"${MELVO_SOURCE_DIR:?}/tools/setup-drive" "$drive" --bin "$bin" >/dev/null 2>&1

tmux_ -f /dev/null new-session -d -s varex -x 80 -y 25 \
  "stty -a > '$drive/before'; cd '$drive' && MELVO_DRIVE='$drive' TERM=xterm-256color '$bin/varex' piano works; stty -a > '$drive/after'; touch '$drive/ended'; sleep 60"
tmux_ set -g escape-time 10

wait_for "PIANO WORKS"
wait_for "GNOSSIENNE NO 1"
wait_for "THE ENTERTAINER                      │ IVORY KEYS TRIO"
tmux_ send-keys -t varex -l "maple leaf rag"
tmux_ send-keys -t varex Enter
wait_for "Song  =MAPLE LEAF RAG"
tmux_ send-keys -t varex -l "joplin, scott"
tmux_ send-keys -t varex Enter
wait_for "MAPLE LEAF RAG                       │ JOPLIN, SCOTT"
grep -q $'^MAPLE LEAF RAG,  0 \r$' "$drive/CATALOG/J" || fail "the new line is not in letter file J"
# The divider dragged two columns to the left with the mouse.
mouse $'\e[<0;40;12M'; mouse $'\e[<32;39;12M'; mouse $'\e[<32;38;12M'; mouse $'\e[<0;38;12m'
wait_for "MAPLE LEAF RAG                     │ JOPLIN, SCOTT"
tmux_ send-keys -t varex Escape

for _ in $(seq 100); do [ -e "$drive/ended" ] && break; sleep 0.05; done
[ -e "$drive/ended" ] || fail "varex did not end on ESC"
wait_for "Thank you for using VAREX!"
diff "$drive/before" "$drive/after" >&2 || fail "stty settings differ after the exit"
state="$(tmux_ display -p -t varex '#{alternate_on} #{cursor_flag} #{mouse_any_flag}')"
[ "$state" = "0 1 0" ] || fail "terminal state after the exit: $state (alternate cursor mouse)"
socket="melvo-varex-browser-$$"  # a server of its own for the second program
: > "$drive/SKIPTMP.MLV"  # no splash, no loading wait
tmux_ -f /dev/null new-session -d -s varex -x 80 -y 25 \
  "cd '$drive' && MELVO_DRIVE='$drive' TERM=xterm-256color '$bin/melvo'; sleep 60"
tmux_ set -g escape-time 10
wait_for "Options Menu"
tmux_ send-keys -t varex 2
wait_for "Enter your search objective"
tmux_ send-keys -t varex -l "piano works/l"
tmux_ send-keys -t varex Enter
wait_for "Album=PIANO WORKS"
wait_for "MAPLE LEAF RAG                     │ JOPLIN, SCOTT"
echo "varex_session: ok"
