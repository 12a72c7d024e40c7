#!/usr/bin/env bash
# Esc and the keys after it: Esc, then a digit 90 ms later, leaves the screen and types
# the digit on the next one (no Alt+digit function key). Keys with a modifier (Shift+F1,
# Ctrl+Up, Alt+a) end a "press any key" wait and are dropped in fields. Under TERM=linux
# ESC TAB is Shift+Tab: the screen stays. A paste whose end never comes gives the keys
# back once the terminal falls silent: F10 200 ms later asks to quit.
. "$(dirname "$0")/lib.sh" "$@"

# Keys, a pause timed inside the tmux server (a busy machine cannot shorten it), keys.
send_apart() {
  e2e_tmux send-keys -t "$E2E_TARGET" "$1" \; run-shell "sleep $2" \; send-keys -t "$E2E_TARGET" "$3"
}

# Shift+F1 leaves the title banner.
e2e_start
e2e_wait_running
e2e_wait_for "Press Any Key to Continue"
e2e_send S-F1
e2e_wait_for " Project Information "

e2e_send Escape
e2e_wait_for " Equipment Dimensions "
e2e_type "10"
send_apart Escape 0.09 2
e2e_wait_for " Desired Growth and Measured Bracket Sag "
e2e_wait_row 7 "║ Bracket Sag [mils]         2 "

# In a field they do nothing; on a help window they close it.
e2e_send C-Up S-F1 M-a
e2e_type "5"
e2e_wait_row 7 "║ Bracket Sag [mils]         25 "
e2e_screen_has " Desired Growth and Measured Bracket Sag " || e2e_fail "a modified key left the screen"
for key in S-F1 C-Up M-a; do
  e2e_send F1
  e2e_wait_for " Sag and Offset Input Help "
  e2e_send "$key"
  e2e_wait_gone " Sag and Offset Input Help "
done

# D2 and D3 are 0: the Input Error window, which a modified key dismisses. F2 did not
# run on the dimensions screen: D1 is still 10.
e2e_send Escape
e2e_wait_for " Actual Indicator Readings "
e2e_send Escape
e2e_wait_for "Invalid Dimensions"
e2e_send C-Up
e2e_wait_for " Equipment Dimensions "
e2e_wait_row 20 "Coupling Span, D1                10.00"

# A paste that never ends, then F10 after 200 ms.
e2e_tmux send-keys -t "$E2E_TARGET" -l -- $'\e[200~12' \; run-shell "sleep 0.2" \; send-keys -t "$E2E_TARGET" F10
e2e_wait_for "EXIT NOW (Y/N)"
e2e_type "y"
e2e_send Enter
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "quit: exit status $status"
e2e_expect_restored

# The linux console's Shift+Tab.
# The linux console has no alternate screen: the title banner says korva runs.
E2E_ENV=(TERM=linux)
e2e_start
e2e_wait_for "Press Any Key to Continue"
e2e_send Enter
e2e_wait_for " Project Information "
e2e_type "AB"
e2e_type $'\e\t'
e2e_type "C"
e2e_wait_row 6 "Company             ABC "
e2e_screen_has " Project Information " || e2e_fail "ESC TAB left the project screen"
e2e_send F10
e2e_wait_for "EXIT NOW (Y/N)"
e2e_type "y"
e2e_send Enter
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "quit under TERM=linux: exit status $status"
e2e_pass
