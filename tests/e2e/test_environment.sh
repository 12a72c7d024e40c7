#!/usr/bin/env bash
# Environments korva meets outside a modern terminal: a locale that is not UTF-8 (LC_ALL=C)
# still gets every frame and the block letters, through the terminal's line-drawing set;
# standard input from a file is refused with one line and exit status 2 before the
# terminal is touched. (TERM=dumb, unknown and unset TERM: test_terminal_cli.sh.)
. "$(dirname "$0")/lib.sh" "$@"

SO=$'\x0e'   # tmux shows the line-drawing set between shift-out and shift-in
E2E_LOCALE=C
e2e_start
e2e_wait_running
e2e_wait_for "Press Any Key to Continue"
hline=$(printf 'q%.0s' $(seq 78))
e2e_expect_row 1 "l${hline}k"
e2e_expect_row 25 "m$(printf 'q%.0s' $(seq 26)) Press Any Key to Continue $(printf 'q%.0s' $(seq 25))j"
e2e_wait_row 3 "x        0       00    000000000"
e2e_screen -e | head -1 | grep -qF "$SO" || e2e_fail "the frame is not in the line-drawing set"
e2e_send Enter
e2e_wait_for " Project Information "
e2e_wait_row 5 "lqqqqqqqqqqqqqq Project Information qqqqqqqqqqqqqk"
e2e_wait_row 19 "tqqq0    0qqqu"
e2e_type "Acme"
e2e_wait_row 6 "Company             Acme"
e2e_send F10
e2e_wait_for "EXIT NOW (Y/N)"
e2e_type "y"; e2e_send Enter
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "LC_ALL=C: exit status $status"
e2e_expect_restored
E2E_LOCALE=C.UTF-8

printf 'y\r' >"$E2E_DIR/keys"
E2E_STDIN="$E2E_DIR/keys"
e2e_start
status=$(e2e_wait_exit)
[ "$status" = 2 ] || e2e_fail "stdin from a file: exit status $status, not 2"
[ "$(wc -l <"$E2E_DIR/stderr")" = 1 ] || e2e_fail "stdin from a file: not one line on standard error"
grep -q "terminal" "$E2E_DIR/stderr" || e2e_fail "stdin from a file: message was: $(cat "$E2E_DIR/stderr")"
e2e_expect_restored
e2e_pass
