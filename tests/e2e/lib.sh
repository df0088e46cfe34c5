# Helpers of the end-to-end scripts (sourced by them; not a test itself):
# a private tmux server per script, drives made by setup-drive, keys and
# SGR mouse reports sent as input, and screens read back with colours.
#
# The helpers talk to the tmux session named by $target ("suite" unless a
# script sets it); rows and columns count from 1 as the programs do. The
# scripts set -euo pipefail before they source this, so that a failure
# here ends them too.
if ! command -v tmux >/dev/null; then
  echo "SKIPPED: tmux is not installed; the end-to-end tests need it"
  exit 77
fi
export LC_ALL=C.UTF-8  # ${text:i:n} counts characters, not bytes
export SHELL=/bin/sh   # tmux runs the session commands with it

src="${MELVO_SOURCE_DIR:?}"
bin="${MELVO_BIN_DIR:?}"
script="$(basename "$0" .sh)"
work="$(mktemp -d "${TMPDIR:-/tmp}/melvo-$script.XXXXXX")"
socket="melvo-$script-$$"
target=suite
columns=80
lines=25

tmux_() { tmux -L "$socket" "$@"; }
e2e_cleanup() {
  tmux_ kill-server 2>/dev/null || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"  # tmux leaves it behind
  rm -rf "$work"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL ($script, session $target): $*" >&2
  tmux_ capture-pane -p -t "$target" >&2 2>/dev/null || true
  exit 1
}

# make_drive DIR [setup-drive options]: a drive with the sample catalog and
# links to the programs under test.
make_drive() {
  local out
  out="$("$src/tools/setup-drive" "$@" --bin "$bin" 2>&1)" || fail "setup-drive: $out"
}

# write_settings DRIVE PASSWORD STARTUP-MODE [17 COLOUR SLOTS]
default_colours=(0 7 0 7 7 0 0 0 7 7 0 15 0 7 0 0 7)
write_settings() {
  local drive="$1" password="$2" mode="$3"
  shift 3
  local colours=("$@")
  [ ${#colours[@]} -gt 0 ] || colours=("${default_colours[@]}")
  local slots="" c
  for c in "${colours[@]}"; do slots="${slots:+$slots , } $c "; done
  printf 'C:\\CATALOG\r\nC:\\MELVO\r\n%s\r\n %s \r\n%s\r\n' "$password" "$mode" "$slots" >"$drive/CUSTOM.MLV"
}

# start_session SESSION DRIVE TERM PROGRAM [ARG...]: the program in a new
# session of $columns x $lines, run from the drive's root by a shell that
# notes `stty -a` before and after it and leaves a marker when it ended.
start_session() {
  local session="$1" drive="$2" term="$3"
  shift 3
  local command notes="$work/$session"
  command="$(printf '%q ' "$@")"
  rm -f "$notes.ended"
  tmux_ -f /dev/null new-session -d -s "$session" -x "$columns" -y "$lines" \
    "stty -a > '$notes.before'; cd '$drive' && MELVO_DRIVE='$drive' TERM='$term' $command; stty -a > '$notes.after'; touch '$notes.ended'; sleep 600"
  tmux_ set -sg escape-time 10
}

# Polls `condition ARGS` until it holds (at most `$timeout` seconds, 10 unless set).
poll() {
  local tries=$((${timeout:-10} * 20))
  while [ "$tries" -gt 0 ]; do
    "$@" && return 0
    sleep 0.05
    tries=$((tries - 1))
  done
  return 1
}

screen_text() { tmux_ capture-pane -p -t "$target"; }
# The screen is read whole first: with pipefail, grep -q ending the pipe
# early would make a shown text count as missing.
shows() { local text; text="$(screen_text)"; grep -qF -- "$1" <<<"$text"; }
wait_for() { poll shows "$1" || fail "waited in vain for: $1"; }
hidden() { ! shows "$1"; }
wait_gone() { poll hidden "$1" || fail "still shown: $1"; }

# The text of a row.
row() { tmux_ capture-pane -p -t "$target" -S $(($1 - 1)) -E $(($1 - 1)); }
text_at() { local r; r="$(row "$1")"; [ "${r:$(($2 - 1)):${#3}}" = "$3" ]; }
# expect_at ROW COLUMN TEXT: the text stands there (polled).
expect_at() {
  poll text_at "$@" || { local r; r="$(row "$1")"; fail "row $1, column $2 is not '$3' but '${r:$(($2 - 1))}'"; }
}

# The colours of one cell as the terminal shows them: "FG BG" in SGR
# numbers (30-37, 90-97 and 39; 40-47 and 49), then " bold", " blink".
style_at() {
  tmux_ capture-pane -p -e -t "$target" -S $(($1 - 1)) -E $(($1 - 1)) | perl -CSA -e '
    my $column = $ARGV[0];
    my $line = <STDIN> // ""; chomp $line;
    my ($fg, $bg, $bold, $blink, $n) = (39, 49, 0, 0, 0);
    sub indexed { my ($base, $bright, $v) = @_; return $v < 8 ? $base + $v : $v < 16 ? $bright + $v - 8 : "$base;5;$v"; }
    while (length $line) {
      if ($line =~ s/^\e\[([0-9;]*)m//) {
        my @p = length $1 ? split(/;/, $1) : (0);
        while (@p) {
          my $x = shift @p;
          if ($x == 0) { ($fg, $bg, $bold, $blink) = (39, 49, 0, 0); }
          elsif ($x == 1) { $bold = 1; } elsif ($x == 22) { $bold = 0; }
          elsif ($x == 5) { $blink = 1; } elsif ($x == 25) { $blink = 0; }
          elsif (($x >= 30 && $x <= 37) || $x == 39 || ($x >= 90 && $x <= 97)) { $fg = $x; }
          elsif (($x >= 40 && $x <= 47) || $x == 49 || ($x >= 100 && $x <= 107)) { $bg = $x; }
          elsif (($x == 38 || $x == 48) && @p >= 2 && $p[0] == 5) {
            shift @p; my $v = shift @p;
            if ($x == 38) { $fg = indexed(30, 90, $v); } else { $bg = indexed(40, 100, $v); }
          }
        }
      } elsif ($line =~ s/^\e[^A-Za-z]*[A-Za-z]//) {
      } else {
        $line =~ s/^.//s;
        if (++$n == $column) { print "$fg $bg", $bold ? " bold" : "", $blink ? " blink" : "", "\n"; exit; }
      }
    }
    print "$fg $bg (past the text)\n";' "$2"
}
style_is() { [ "$(style_at "$1" "$2")" = "$3" ]; }
# expect_style ROW COLUMN "FG BG[ bold][ blink]" (polled).
expect_style() { poll style_is "$@" || fail "row $1, column $2 has colours '$(style_at "$1" "$2")', wanted '$3'"; }

# Named keys (tmux key names), one after another.
key() { tmux_ send-keys -t "$target" "$@"; }
# Raw bytes as the terminal would send them (escape sequences, mouse reports).
send_bytes() { tmux_ send-keys -t "$target" -l "$1"; }
# One character at a time: the programs keep at most 15 waiting keys.
type_text() {
  local i
  for ((i = 0; i < ${#1}; i++)); do
    tmux_ send-keys -t "$target" -l "${1:i:1}"
    sleep 0.03
  done
}
# click ROW COLUMN [BUTTON]: press and release (0 left, 2 right) as SGR reports.
click() {
  local button="${3:-0}"
  send_bytes $'\e[<'"$button;$2;$1M"
  sleep 0.05
  send_bytes $'\e[<'"$button;$2;$1m"
  sleep 0.05
}

# The program of that name running in the session's shell.
program_pid() {
  local shell
  shell="$(tmux_ display -p -t "$target" '#{pane_pid}')"
  pgrep -P "$shell" -x "$1"
}

ended() { [ -e "$work/$target.ended" ]; }
wait_ended() { poll ended || fail "the program did not end"; }

# What the terminal state flags say: alternate screen, cursor shown, mouse
# button tracking, SGR mouse reports.
terminal_state() { tmux_ display -p -t "$target" '#{alternate_on} #{cursor_flag} #{mouse_button_flag} #{mouse_sgr_flag}'; }
state_is() { [ "$(terminal_state)" = "$1" ]; }
window_size='s/rows [0-9]*; columns [0-9]*;//'  # a resize is not a setting
# After the last program ended: stty settings as before, the normal screen,
# the cursor shown and mouse reporting off.
expect_restored() {
  wait_ended
  diff <(sed "$window_size" "$work/$target.before") <(sed "$window_size" "$work/$target.after") >&2 ||
    fail "stty settings differ after the program ended"
  state_is "0 1 0 0" || fail "terminal state after the end: $(terminal_state) (alternate cursor mouse sgr)"
}

# From the browser's command mode or options menu: ESC, Y to the exit
# question, and the terminal as it was.
leave_browser() {
  key Escape
  wait_for "Exit to DOS? (Y/N)"
  key y
  expect_restored
}

file_gone() { [ ! -e "$1" ]; }
expect_gone() { poll file_gone "$1" || fail "$1 is still there"; }
