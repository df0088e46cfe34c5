#!/usr/bin/env bash
# `cmake --install` under a fresh prefix: the five programs in PREFIX/bin
# and their manual pages in PREFIX/share/man/man1,
# the help files, DATA.MLV, the sample catalog and setup-drive in
# PREFIX/share/melvo; setup-drive run from there makes a drive whose
# programs are the installed ones, and the installed browser runs on it
# with its help.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

prefix="$work/prefix"
out="$(cmake --install "$(dirname "$bin")" --prefix "$prefix" 2>&1)" || fail "cmake --install: $out"
for program in melvo katlog varex tweakr; do
  [ -x "$prefix/bin/$program" ] || fail "no $program in $prefix/bin"
done
share="$prefix/share/melvo"
for file in MELVO.HLP KATLOG.HLP DATA.MLV catalog/DFE catalog/B; do
  [ -f "$share/$file" ] || fail "no $file in $share"
done
[ -x "$share/setup-drive" ] || fail "no setup-drive in $share"
[ -x "$prefix/bin/melvo-catalog" ] || fail "no melvo-catalog in $prefix/bin"
for page in melvo katlog varex tweakr melvo-catalog; do
  [ -f "$prefix/share/man/man1/$page.1" ] || fail "no $page.1 in $prefix/share/man/man1"
done

drive="$work/drive"
out="$("$share/setup-drive" "$drive" 2>&1)" || fail "installed setup-drive: $out"
for program in melvo katlog varex tweakr; do
  [ "$(readlink -f "$drive/MELVO/$program")" = "$(readlink -f "$prefix/bin/$program")" ] ||
    fail "$program on the drive is $(readlink -f "$drive/MELVO/$program")"
done
cmp -s "$share/catalog/B" "$drive/CATALOG/B" || fail "the drive's catalog is not the sample one"
# Read whole first: grep -q stops at the first match, and the exporter
# would then die of SIGPIPE, which pipefail counts as a failure.
exported="$(MELVO_DRIVE="$drive" "$prefix/bin/melvo-catalog" export)" || fail "the installed melvo-catalog export failed"
grep -q "^BACH,JOHANN SEBASTIAN,GOLDBERG VARIATIONS,ARIA" <<<"$exported" ||
  fail "the installed melvo-catalog does not export the drive's catalog"

# Any argument: the information text, and nothing else happens.
target=info
start_session info "$drive" xterm-256color "$drive/MELVO/melvo" information
wait_ended
wait_for "MELVO version 2.2"
wait_for "VAREX.EXE, TWEAKR.COM, CUSTOM.MLV (root directory), and DFE"

target=suite
: > "$drive/SKIPTMP.MLV"
start_session suite "$drive" xterm-256color "$drive/MELVO/melvo"
wait_for "Options Menu"
key 6
wait_for "COMMAND MODE"
key Escape
wait_for "Options Menu"
leave_browser

# On a drive without \CUSTOM.MLV the installed program names the installed
# setup-drive, the one that exists there.
empty="$work/empty"
mkdir -p "$empty"
target=nosettings
start_session nosettings "$empty" xterm-256color "$prefix/bin/melvo"
wait_ended
tmux_ capture-pane -p -J -t nosettings | grep -qF "Make it with: $(realpath "$share/setup-drive") $empty" ||
  fail "the missing settings do not name the installed setup-drive: $(tmux_ capture-pane -p -J -t nosettings)"

# With no argument the installed setup-drive makes the default drive, and
# the installed programs find it with no MELVO_DRIVE set.
home="$work/home"
mkdir -p "$home"
out="$(env -u MELVO_DRIVE -u XDG_DATA_HOME HOME="$home" "$share/setup-drive" 2>&1)" ||
  fail "setup-drive without a drive: $out"
[ -f "$home/.local/share/melvo/CUSTOM.MLV" ] || fail "no default drive in $home/.local/share/melvo"
[ "$(readlink -f "$home/.local/share/melvo/MELVO/melvo")" = "$(readlink -f "$prefix/bin/melvo")" ] ||
  fail "the default drive's melvo is not the installed one"
: > "$home/.local/share/melvo/SKIPTMP.MLV"
target=home
start_session home "$work" xterm-256color env -u MELVO_DRIVE -u XDG_DATA_HOME HOME="$home" "$prefix/bin/melvo"
wait_for "Options Menu"
leave_browser
echo "install: ok"
