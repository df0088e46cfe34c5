#!/usr/bin/env bash
# varex in tmux on the sample catalog, started from a shell with a two-word
# album: its songs are listed, a line added there is in the letter file,
# the thank-you line ends it with the terminal as it was, and melvo's "/L"
# search of the album then shows the new line.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

drive="$work/drive"
make_drive "$drive"
target=varex
start_session varex "$drive" xterm-256color "$bin/varex" piano works

wait_for "PIANO WORKS"
wait_for "GNOSSIENNE NO 1"
wait_for "THE ENTERTAINER                      │ IVORY KEYS TRIO"
send_bytes "maple leaf rag"
key Enter
wait_for "Song  =MAPLE LEAF RAG"
send_bytes "joplin, scott"
key Enter
# The song was on JOPLIN's RAGTIME: it moves, and says so for a moment.
wait_for "│ MAPLE LEAF RAG moved from RAGTIME │"
wait_gone "MAPLE LEAF RAG moved from RAGTIME"
wait_for "MAPLE LEAF RAG                       │ JOPLIN, SCOTT"
grep -q $'^MAPLE LEAF RAG,  0 \r$' "$drive/CATALOG/J" || fail "the new line is not in letter file J"
# The divider dragged two columns to the left with the mouse.
mouse() { send_bytes "$1"; sleep 0.15; }
mouse $'\e[<0;40;12M'; mouse $'\e[<32;39;12M'; mouse $'\e[<32;38;12M'; mouse $'\e[<0;38;12m'
wait_for "MAPLE LEAF RAG                     │ JOPLIN, SCOTT"
key Escape

expect_restored
wait_for "Thank you for using VAREX!"

target=browser
: > "$drive/SKIPTMP.MLV"  # no splash, no loading wait
start_session browser "$drive" xterm-256color "$bin/melvo"
wait_for "Options Menu"
key 2
wait_for "Enter your search objective"
send_bytes "piano works/l"
key Enter
wait_for "Album=PIANO WORKS"
wait_for "MAPLE LEAF RAG                     │ JOPLIN, SCOTT"
echo "varex_session: ok"
