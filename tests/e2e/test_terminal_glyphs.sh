#!/usr/bin/env bash
# Code page 437 on the terminal: frames and blocks as Unicode glyphs in a UTF-8 locale and
# through the terminal's line-drawing set in any other; typed UTF-8 reaches the program
# as code page 437, and a character code page 437 lacks is refused.
. "$(dirname "$0")/lib.sh" "$@"

e2e_start
e2e_wait_running
e2e_wait_for "Press Any Key to Continue"
screen=$(e2e_screen)
[[ "$(sed -n 1p <<<"$screen")" == ╔══*╗ ]] || e2e_fail "the double frame is not drawn in box characters"
grep -qF "█████████" <<<"$screen" || e2e_fail "no block letters"

e2e_send Enter
e2e_wait_for "Project Information"
e2e_type "Caf€é Ünal"
e2e_wait_for "Café Ünal"
e2e_screen_lacks "€" || e2e_fail "a character code page 437 lacks reached the screen"

E2E_LOCALE=C
e2e_start
e2e_wait_running
e2e_wait_for "Press Any Key to Continue"
if e2e_screen | LC_ALL=C grep -q $'[\x80-\xff]'; then e2e_fail "Unicode sent in a locale that is not UTF-8"; fi
# tmux shows line-drawing cells as their VT100 letters: l q k for the top of a frame.
[[ "$(e2e_screen | sed -n 1p)" == lqq*k ]] || e2e_fail "the frame is not drawn with the line-drawing set"
e2e_screen -e | grep -q $'\x0e\\|\e(0' || e2e_fail "the line-drawing set was not switched in"
e2e_pass
