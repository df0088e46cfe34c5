#!/usr/bin/env bash
# The four programs idle at their first screens use under 1% of a core
# over 10 seconds; meanwhile, in melvo's artist list (which pauses on every
# page it scrolls), Down held for 2 seconds stops scrolling within about a
# second of its release.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive"
: > "$drive/SKIPTMP.MLV"
start_session idle-melvo "$drive" xterm-256color "$bin/melvo"
start_session idle-katlog "$drive" xterm-256color "$bin/katlog"
start_session idle-varex "$drive" xterm-256color "$bin/varex" piano works
start_session idle-tweakr "$drive" xterm-256color "$bin/tweakr"
target=idle-melvo; wait_for "Options Menu"
target=idle-katlog; wait_for "Enter artist name to edit."
target=idle-varex; wait_for "GNOSSIENNE NO 1"
target=idle-tweakr; wait_for "Change what setting?"

now_us() { echo "${EPOCHREALTIME/./}"; }
# CPU time (user + system) of a process, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
declare -A pid ticks
for program in melvo katlog varex tweakr; do
  target="idle-$program"
  pid[$program]="$(program_pid "$program")"
  ticks[$program]="$(cpu_ticks "${pid[$program]}")"
done
idle_start="$(now_us)"

# The held key, as a terminal's auto-repeat sends it: every 33 ms.
target=held
: > "$drive/SKIPTMP.MLV"
start_session held "$drive" xterm-256color "$bin/melvo"
wait_for "Options Menu"
key 3
wait_for "Current=1 "
current() { row 24 | grep -o 'Current=[0-9]*' | cut -d= -f2; }
held_start="$(now_us)"
while [ $(($(now_us) - held_start)) -lt 2000000 ]; do
  key Down
  sleep 0.033
done
released="$(now_us)"
at_release="$(current)"
[ "$at_release" -gt 18 ] && [ "$at_release" -lt 44 ] ||
  fail "at the release the list is at $at_release: it should be scrolling, not at either end"
last="$at_release"
last_change="$released"
while [ $(($(now_us) - last_change)) -lt 1500000 ]; do
  sleep 0.05
  position="$(current)"
  if [ "$position" != "$last" ]; then
    last="$position"
    last_change="$(now_us)"
  fi
done
after=$(((last_change - released) / 1000))
[ "$after" -le 1200 ] || fail "the list went on from $at_release to $last for $after ms after the release"
echo "held Down: released at $at_release, stopped at $last $after ms later"

# The rest of the 10 seconds, then the idle programs' CPU time.
while [ $(($(now_us) - idle_start)) -lt 10000000 ]; do sleep 0.2; done
elapsed=$(($(now_us) - idle_start))
hertz="$(getconf CLK_TCK)"
for program in melvo katlog varex tweakr; do
  used=$(($(cpu_ticks "${pid[$program]}") - ticks[$program]))
  # used / hertz seconds of CPU in elapsed / 1e6 seconds: under 1%.
  [ $((used * 100 * 1000000)) -lt $((hertz * elapsed)) ] ||
    fail "idle $program used $used ticks of 1/$hertz s in $((elapsed / 1000)) ms"
  echo "idle $program: $used ticks of 1/$hertz s in $((elapsed / 1000)) ms"
done
echo "idle_and_held_key: ok"
