#!/usr/bin/env bash
# Two tweakr sessions in tmux on one drive, both open before either saves.
# The first sets a password, the second the first screen: the settings file
# keeps both changes.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive"

for session in first second; do
  target=$session
  start_session "$session" "$drive" xterm-256color "$bin/tweakr"
  wait_for "Change what setting?"
done

target=first
key 2
wait_for "Enter new password"
type_text "ses"  # CAPS LOCK is on: unshifted letters come in upper case
key Enter
wait_for "Is this correct? (Y/N)"
key y
wait_for "Change what setting?"
poll grep -q $'^SES\r$' "$drive/CUSTOM.MLV" || fail "the password is not in CUSTOM.MLV"

target=second
key 1
wait_for "Select initial mode"
key 3
wait_gone "Select initial mode"
poll grep -q $'^ 2 \r$' "$drive/CUSTOM.MLV" || fail "the first screen is not in CUSTOM.MLV"
grep -q $'^SES\r$' "$drive/CUSTOM.MLV" || fail "the second save lost the first one's password"
[ "$(stat -c %a "$drive/CUSTOM.MLV")" = 600 ] || fail "CUSTOM.MLV is not readable by its owner only"

for target in first second; do
  key Escape
  expect_restored
done
echo "two_settings_programs: ok"
