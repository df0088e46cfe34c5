#!/usr/bin/env bash
# The probe in tmux: every key family tmux sends, clicks and a drag given
# as SGR mouse reports, then SIGTERM, after which the terminal must be as
# it was (same stty settings, normal screen, cursor shown, mouse off).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

probe="${MELVO_TEST_BIN_DIR:?}/melvo_probe"
target=probe

# The codes on the log rows, as one line of words.
codes() { tmux_ capture-pane -p -t probe -S 6 -E 23 | tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
codes_are() { [ "$(codes)" = "$1" ]; }
expect_codes() { poll codes_are "$1" || fail "codes were '$(codes)', wanted '$1'"; }

start_probe() {
  start_session probe "$work" xterm-256color "$probe"
  wait_for "MELVO terminal probe"
}

mouse() { send_bytes "$1"; sleep 0.15; }

start_probe
expected=""
send() {  # key name, code it must give
  key "$1"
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
kill -TERM "$(program_pid melvo_probe)"
expect_restored
wrap="$(tmux_ display -p -t probe '#{wrap_flag}')"
[ "$wrap" = 1 ] || fail "autowrap is off after SIGTERM"
tmux_ kill-session -t probe

# Ended by its own key: its last line stays on the normal screen.
start_probe
key q
expect_restored
screen_text | grep -qx "Probe ended." || fail "the last line is not on the normal screen"
echo "probe_keys: ok"
