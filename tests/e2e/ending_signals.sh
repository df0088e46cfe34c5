#!/usr/bin/env bash
# Every signal whose default action ends a program, sent to the four
# programs at their screens in turn: each dies of it with the terminal as
# it was found (stty settings, normal screen, cursor, mouse reporting off).
# SIGXFSZ ends none of them: katlog's save past `ulimit -f` is refused with
# the work kept, the letter file as it was.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive"

screen_of() {
  case "$1" in
    melvo) echo "Options Menu" ;;
    katlog) echo "Enter artist name to edit." ;;
    varex) echo "GNOSSIENNE NO 1" ;;
    tweakr) echo "Change what setting?" ;;
  esac
}

# On the alternate screen with mouse reports on (the cursor is shown at an
# entry field).
full_screen() { local state; state="$(terminal_state)"; [ "${state:0:1} ${state:4}" = "1 1 1" ]; }

programs=(melvo katlog varex tweakr)
rtmin="$(kill -l RTMIN)"
rtmax="$(kill -l RTMAX)"
signals=(USR1 USR2 ALRM VTALRM PROF XCPU SYS TRAP IO PWR STKFLT "$rtmin" "$((rtmin + 1))" "$rtmax")
n=0
for sig in "${signals[@]}"; do
  program="${programs[$((n % 4))]}"
  n=$((n + 1))
  target="$program-$n"
  : > "$drive/SKIPTMP.MLV"
  args=()
  [ "$program" = varex ] && args=(piano works)
  start_session "$target" "$drive" xterm-256color "$bin/$program" "${args[@]}"
  wait_for "$(screen_of "$program")"
  poll full_screen || fail "terminal state at the screen: $(terminal_state)"
  pid="$(program_pid "$program")"
  kill -s "$sig" "$pid"
  expect_restored
  tmux_ kill-session -t "$target"
done

# katlog under a file-size limit of 0: the save is refused as any failed
# write is, the new song stays in the list, nothing is left behind.
target=limit
cp "$drive/CATALOG/B" "$work/B"
tmux_ -f /dev/null new-session -d -s limit -x "$columns" -y "$lines" \
  "stty -a > '$work/limit.before'; cd '$drive' && (ulimit -f 0 && MELVO_DRIVE='$drive' TERM=xterm-256color exec '$bin/katlog'); echo \"status \$?\"; stty -a > '$work/limit.after'; touch '$work/limit.ended'; sleep 600"
wait_for "Enter artist name to edit."
key Down Right
wait_for "Song?"
type_text "NEW SONG"
key Enter
wait_for "NEW SONG"
key Escape
wait_for "Save song and album lists to disk? (Y/N)"
key y
wait_for "could not be written--nothing was saved!"
wait_for "Song?"
shows "NEW SONG" || fail "the new song is gone"
cmp -s "$work/B" "$drive/CATALOG/B" || fail "letter file B changed"
ls "$drive/CATALOG" | grep -qiE '\.(tmp|old)$|UNDOTMP' && fail "a copy is left: $(ls "$drive/CATALOG")"
kill -TERM "$(program_pid katlog)"
expect_restored
wait_for "status 143"
echo "ending_signals: ok"
