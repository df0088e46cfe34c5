#!/usr/bin/env bash
# The probe in tmux: every key family tmux sends, clicks and a drag given
# as SGR mouse reports, then SIGTERM, after which the terminal must be as
# it was (same stty settings, normal screen, cursor shown, mouse off).
set -euo pipefail

probe="${MELVO_TEST_BIN_DIR:?}/melvo_probe"
work="$(mktemp -d)"
socket="melvo-probe-$$"
tmux_() { tmux -L "$socket" "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  tmux_ capture-pane -p -t probe >&2 || true
  exit 1
}

# Polls until the pane shows `text` (at most ~5 s).
wait_for() {
  for _ in $(seq 100); do
    tmux_ capture-pane -p -t probe | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "waited in vain for: $1"
}

# The codes on the log rows, as one line of words.
codes() { tmux_ capture-pane -p -t probe -S 6 -E 23 | tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }

expect_codes() {
  for _ in $(seq 100); do
    [ "$(codes)" = "$1" ] && return 0
    sleep 0.05
  done
  fail "codes were '$(codes)', wanted '$1'"
}

start_probe() {
  # The shell around the probe notes the terminal before and after it.
  tmux_ -f /dev/null new-session -d -s probe -x 80 -y 25 \
    "stty -a > '$work/before'; TERM=xterm-256color '$probe'; stty -a > '$work/after'; touch '$work/ended'; sleep 60"
  tmux_ set -g escape-time 10
  wait_for "MELVO terminal probe"
}

mouse() { tmux_ send-keys -t probe -l "$1"; sleep 0.15; }

start_probe
expected=""
send() {  # key name, code it must give
  tmux_ send-keys -t probe "$1"
  expected="${expected:+$expected }$2"
  expect_codes "$expected"
}
send Up 1072; send Down 1080; send Left 1075; send Right 1077
send Home 1071; send End 1079; send PPage 1073; send NPage 1081
send IC 1082; send DC 1083
send F1 1059; send F2 1060; send F3 1061; send F4 1062; send F5 1063
send Escape 27; sleep 0.1
send BSpace 8; send Enter 13; send a 65

# A left click on LEFT, a left click on RIGHT (wrong button: nothing), a
# right click on RIGHT, a click dragged off LEFT (nothing), and a drag.
mouse $'\e[<0;3;3M'; mouse $'\e[<0;3;3m'
mouse $'\e[<0;22;3M'; mouse $'\e[<0;22;3m'
mouse $'\e[<2;22;3M'; mouse $'\e[<2;22;3m'
mouse $'\e[<0;4;3M'; mouse $'\e[<32;30;10M'; mouse $'\e[<0;30;10m'
mouse $'\e[<0;5;5M'; mouse $'\e[<32;10;5M'; mouse $'\e[<32;15;5M'; mouse $'\e[<0;15;5m'
expected="$expected 2001 2002 2003@5 2003@10 2003@15"
expect_codes "$expected"

# Ended by a signal: the terminal comes back.
probe_pid="$(pgrep -P "$(tmux_ display -p -t probe '#{pane_pid}')" -x melvo_probe)"
kill -TERM "$probe_pid"
for _ in $(seq 100); do [ -e "$work/ended" ] && break; sleep 0.05; done
[ -e "$work/ended" ] || fail "the probe did not end on SIGTERM"
diff "$work/before" "$work/after" >&2 || fail "stty settings differ after SIGTERM"
state="$(tmux_ display -p -t probe '#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{mouse_sgr_flag} #{wrap_flag}')"
[ "$state" = "0 1 0 0 1" ] || fail "terminal state after SIGTERM: $state (alternate cursor mouse sgr wrap)"
tmux_ kill-session -t probe

# Ended by its own key: its last line stays on the normal screen.
rm -f "$work/ended"
start_probe
tmux_ send-keys -t probe q
for _ in $(seq 100); do [ -e "$work/ended" ] && break; sleep 0.05; done
[ -e "$work/ended" ] || fail "the probe did not end on Q"
tmux_ capture-pane -p -t probe | grep -qx "Probe ended." || fail "the last line is not on the normal screen"
diff "$work/before" "$work/after" >&2 || fail "stty settings differ after Q"
echo "probe_keys: ok"
