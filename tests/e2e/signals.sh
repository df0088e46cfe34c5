#!/usr/bin/env bash
# Signals at the screens of every program: SIGTSTP gives the terminal back
# while the program is stopped and SIGCONT takes it again; SIGTERM and
# SIGHUP end it with the terminal as it was; a settings program killed
# under the browser leaves the browser running on its screen.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive"

stopped() { [ "$(ps -o stat= -p "$1" | cut -c1)" = T ]; }
finished() { ! kill -0 "$1" 2>/dev/null; }

# melvo as a job of an interactive shell: SIGTSTP stops it with the
# terminal given back, "fg" brings it back on its screen.
target=job
tmux_ -f /dev/null new-session -d -s job -x 80 -y 25 \
  "env -i PATH='$PATH' HOME='$work' HISTFILE=/dev/null PS1='ready> ' bash --norc --noprofile -i"
tmux_ set -sg escape-time 10
wait_for "ready>"
: > "$drive/SKIPTMP.MLV"
key -l "stty -a > '$work/job.before'; cd '$drive'; export MELVO_DRIVE='$drive' TERM=xterm-256color"
key Enter
key -l "'$bin/melvo'"
key Enter
wait_for "Options Menu"
key 3
wait_for "Artist List"
pid="$(pgrep -x melvo -s "$(tmux_ display -p -t job '#{pane_pid}')")"
kill -TSTP "$pid"
poll stopped "$pid" || fail "melvo did not stop on SIGTSTP"
wait_for "Stopped"
poll state_is "0 1 0 0" || fail "terminal state while stopped: $(terminal_state)"
key -l fg
key Enter
poll state_is "1 0 1 1" || fail "terminal state after fg: $(terminal_state)"
wait_for "Artist List"
expect_style 5 5 "30 47"
key Down
wait_for "Current=2 "
key Escape
wait_for "Enter your search objective"
key Escape
wait_for "Exit to DOS? (Y/N)"
key y
poll finished "$pid" || fail "melvo did not end on Y"
key -l "stty -a > '$work/job.after'; touch '$work/job.ended'"
key Enter
expect_restored

# melvo started by a shell without job control: its process group cannot
# be stopped, so it keeps its screen on SIGTSTP; SIGTERM then ends it.
target=browser
: > "$drive/SKIPTMP.MLV"
start_session browser "$drive" xterm-256color "$bin/melvo"
wait_for "Options Menu"
key 3
wait_for "Artist List"
pid="$(program_pid melvo)"
kill -TSTP "$pid"
sleep 0.2
poll state_is "1 0 1 1" || fail "terminal state after the SIGTSTP that could not stop: $(terminal_state)"
key Down
wait_for "Current=2 "
kill -TERM "$pid"
expect_restored

# katlog at an open artist's song list, ended by SIGHUP: the letter file
# is as it was.
target=editor
cp "$drive/CATALOG/B" "$work/B"
start_session editor "$drive" xterm-256color "$bin/katlog"
wait_for "Enter artist name to edit."
key Down Right
wait_for "JOHANN SEBASTIAN BACH"
wait_for "Song?"
type_text toccata
kill -HUP "$(program_pid katlog)"
expect_restored
cmp -s "$work/B" "$drive/CATALOG/B" || fail "letter file B changed"
[ -e "$drive/CATALOG/B.tmp" ] && fail "a copy of letter file B is left"

# varex at its edit screen, ended by SIGTERM.
target=album
start_session album "$drive" xterm-256color "$bin/varex" piano works
wait_for "GNOSSIENNE NO 1"
kill -TERM "$(program_pid varex)"
expect_restored

# tweakr, the browser's child, ended by SIGTERM: the browser takes the
# terminal back and goes on; its own exit restores the terminal.
target=settings
: > "$drive/SKIPTMP.MLV"
start_session settings "$drive" xterm-256color "$bin/melvo"
wait_for "Options Menu"
key 4
wait_for "Change what setting?"
browser="$(program_pid melvo)"
kill -TERM "$(pgrep -P "$browser" -x tweakr)"
wait_for "Options Menu"
poll state_is "1 0 1 1" || fail "terminal state after the child ended: $(terminal_state)"
click 11 35  # "2. Command Mode": the mouse works again
wait_for "Enter your search objective"
leave_browser
echo "signals: ok"
