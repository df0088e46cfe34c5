#!/usr/bin/env bash
# The catalog-wide searches of the browser in tmux on the sample catalog:
# "/A", "/L" and "/K" find what the catalog holds, and the divider of the
# two-column screen follows a mouse drag.
set -euo pipefail

src="${MELVO_SOURCE_DIR:?}"
bin="${MELVO_BIN_DIR:?}"
drive="$(mktemp -d)"
socket="melvo-search-$$"
tmux_() { tmux -L "$socket" "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null || true; rm -rf "$drive"; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  tmux_ capture-pane -p -t melvo >&2 || true
  exit 1
}

wait_for() {
  for _ in $(seq 100); do
    tmux_ capture-pane -p -t melvo | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "waited in vain for: $1"
}

# One key at a time: the program keeps at most 15 waiting keys.
type_text() {
  local i
  for ((i = 0; i < ${#1}; i++)); do
    tmux_ send-keys -t melvo -l "${1:i:1}"
    sleep 0.03
  done
}

"$src/tools/setup-drive" "$drive" --bin "$bin" >/dev/null 2>&1
touch "$drive/SKIPTMP.MLV"  # no splash, no loading wait
tmux_ -f /dev/null new-session -d -s melvo -x 80 -y 25 \
  "cd '$drive' && MELVO_DRIVE='$drive' TERM=xterm-256color '$bin/melvo'; sleep 60"
tmux_ set -g escape-time 10
wait_for "Options Menu"
type_text 2
wait_for "Enter your search objective"

type_text "ode to joy/a"
wait_for "Artists that sing ODE TO JOY"
wait_for "BEETHOVEN, LUDWIG VAN"
wait_for "Total= 1 "

tmux_ send-keys -t melvo Escape
wait_for "Enter your search objective"
type_text "winter fireside collection/l"
wait_for "Album=WINTER FIRESIDE COLLECTION"
wait_for "Total= 14 "
wait_for "IN THE BLEAK MIDWINTER             │ ABBOTT, GRACE"

# Hold the button on the divider (column 40) and slide to column 30.
tmux_ send-keys -t melvo -l $'\e[<0;40;10M'
sleep 0.2
for column in 39 38 37 36 35 34 33 32 31 30; do
  tmux_ send-keys -t melvo -l $'\e[<32;'"$column"$';10M'
  sleep 0.15
done
tmux_ send-keys -t melvo -l $'\e[<0;30;10m'
wait_for "IN THE BLEAK MIDWINTER   │ ABBOTT, GRACE"

tmux_ send-keys -t melvo Escape
wait_for "Enter your search objective"
type_text "snow/k"
wait_for "Keyword=SNOW"
wait_for "SNOWFLAKE POLKA                    │ (Song) JOHANN STRAUSS"

tmux_ send-keys -t melvo Escape
wait_for "Enter your search objective"
tmux_ send-keys -t melvo Escape
wait_for "Exit to DOS? (Y/N)"
type_text y
echo "ok"
