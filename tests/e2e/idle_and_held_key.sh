#!/usr/bin/env bash
# The four programs idle at their first screens use under 0.1% of a core
# over 10 seconds (they sleep until input comes) and still answer a key
# at once; meanwhile, in melvo's artist list (which pauses on every page it
# scrolls), Down held for 2 seconds stops scrolling within about a second
# of its release.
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
# Nanoseconds a process has run on a CPU, all its threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {print ns}'; }
declare -A pid used
for program in melvo katlog varex tweakr; do
  target="idle-$program"
  pid[$program]="$(program_pid "$program")"
  used[$program]="$(cpu_ns "${pid[$program]}")"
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
for program in melvo katlog varex tweakr; do
  used[$program]=$(($(cpu_ns "${pid[$program]}") - used[$program]))
done
elapsed=$(($(now_us) - idle_start))
for program in melvo katlog varex tweakr; do
  # Under 0.1% of a core: fewer nanoseconds of CPU than microseconds passed.
  figure="$(awk -v ns="${used[$program]}" -v us="$elapsed" 'BEGIN {printf "%.4f%%", 100 * ns / (1000 * us)}')"
  target="idle-$program"
  [ "${used[$program]}" -lt "$elapsed" ] ||
    fail "idle $program used ${used[$program]} ns of CPU in $((elapsed / 1000)) ms ($figure of a core)"
  echo "idle $program: ${used[$program]} ns of CPU in $((elapsed / 1000)) ms ($figure of a core)"
done

# Asleep, not stuck: each answers a key.
target=idle-melvo; key 2; wait_for "Enter your search objective"
target=idle-katlog; type_text Q; expect_at 3 3 "Q "
target=idle-varex; key F5; wait_for "Help on ALBUM EDITOR"
target=idle-tweakr; key 2; wait_for "Enter new password"
echo "idle_and_held_key: ok"
