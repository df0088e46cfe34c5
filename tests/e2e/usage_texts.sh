#!/usr/bin/env bash
# --help, -h and --version on each of the four programs: a short usage or
# the version on standard output, status 0, no drive needed; varex takes
# them before an album title. Information texts piped on carry no colour
# codes; on a terminal they keep their colours.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

nodrive="$work/no-drive"  # nothing there: the texts read no file
versions=("melvo:melvo 2.2" "katlog:katlog 9.4 (MELVO 2.2)" "varex:varex 2.1 (MELVO 2.2)"
  "tweakr:tweakr 2.2 (MELVO 2.2)")
for entry in "${versions[@]}"; do
  program="${entry%%:*}"
  for ask in --help -h; do
    out="$(MELVO_DRIVE="$nodrive" "$bin/$program" "$ask" </dev/null)" || fail "$program $ask ended with $?"
    case "$out" in *$'\e'* | *$'\r'*) fail "$program $ask wrote escape codes or CRs into a pipe" ;; esac
    for text in "usage: $program" "MELVO_DRIVE" '${XDG_DATA_HOME:-$HOME/.local/share}/melvo' \
      "setup-drive" "$program(1)"; do
      grep -qF -- "$text" <<<"$out" || fail "$program $ask does not say: $text"
    done
  done
  out="$(MELVO_DRIVE="$nodrive" "$bin/$program" --version </dev/null)" || fail "$program --version ended with $?"
  [ "$out" = "${entry#*:}" ] || fail "$program --version says: $out"
done
[ ! -e "$nodrive" ] || fail "a usage text made the drive"
# The password never goes on tweakr's command line, so its usage offers none.
! "$bin/tweakr" --help </dev/null | grep -q PASSWORD || fail "tweakr --help offers a password argument"

# Other arguments keep the programs' own texts, plain when piped.
out="$("$bin/melvo" --helpme </dev/null)"
[ "$(head -n 1 <<<"$out")" = "MELVO version 2.2" ] || fail "melvo --helpme: $out"
out="$("$bin/varex" "/?" </dev/null)"
[ "$(sed -n 2p <<<"$out")" = "VAREX version 2.1" ] || fail "varex /?: $out"

# On a terminal the information text is in its colours: bright white first.
drive="$work/drive"
make_drive "$drive"
target=info
start_session info "$drive" xterm-256color "$bin/melvo" X
wait_ended
wait_for "MELVO version 2.2"
tmux_ capture-pane -p -e -t info | grep -q $'\e\\[97m.*MELVO version 2.2' ||
  fail "the information text lost its colour: $(tmux_ capture-pane -p -e -t info | head -3)"
echo "usage_texts: ok"
