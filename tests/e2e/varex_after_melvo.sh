#!/usr/bin/env bash
# varex typed in a shell after melvo's exit (which leaves its artist list
# behind): the album given on the command line is the one edited, a title
# in UTF-8 with a letter of code page 437 finds the album the catalog tool
# stored, and ESC ends it without asking to return to katlog.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive"
# Ç is 80h in code page 437, as melvo-catalog import stores it.
printf 'PIAF, EDITH\r\nLA VIE EN ROSE,  0\r\n**AL%%**\r\nCHANSONS FRAN\x80AISES\r\n\r\n' >>"$drive/CATALOG/P"

target=browser
: > "$drive/SKIPTMP.MLV"
start_session browser "$drive" xterm-256color "$bin/melvo"
wait_for "Options Menu"
key 2
wait_for "Enter your search objective"
leave_browser
[ -e "$drive/MELVO/ARTLSTMP.MLV" ] || fail "melvo left no artist list behind"

target=varex
start_session varex "$drive" xterm-256color "$bin/varex" "chansons françaises"
wait_for "CHANSONS FRANÇAISES"
wait_for "LA VIE EN ROSE                       │ PIAF, EDITH"
key Escape
wait_for "Thank you for using VAREX!"
hidden "Return to KATLOG?" || fail "varex took melvo's list for katlog's hand-off"
expect_restored
echo "varex_after_melvo: ok"
