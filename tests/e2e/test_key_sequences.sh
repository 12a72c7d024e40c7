#!/usr/bin/env bash
# Keys as terminals really send them: Home and End in their VT220 form on the project
# screen (nothing happens, nothing is typed) and in the criterion list (the bar goes to
# the first or the last item), an arrow whose bytes arrive 60 ms apart on a link that
# ESCDELAY says is slow, and a bracketed paste of a function key and Enter, which does
# nothing but type the text between them.
. "$(dirname "$0")/lib.sh" "$@"

# The bytes of one key, split: the second part follows 60 ms later, timed inside the
# tmux server so that a busy machine does not stretch the gap. ESCDELAY gives the wait
# for the rest of a sequence a margin of a second over that.
send_split() {
  e2e_tmux send-keys -t "$E2E_TARGET" -l -- "$1" \; run-shell "sleep 0.06" \; \
    send-keys -t "$E2E_TARGET" -l -- "$2"
}

E2E_ENV=(ESCDELAY=1000)
e2e_start_job
e2e_type "AB"
e2e_type $'\e[1~'
e2e_type $'\e[4~'
e2e_type $'\e[H\e[F\eOH\eOF'
e2e_type "C"
e2e_wait_row 6 "║  Company             ABC "
e2e_screen_has "Project Information" || e2e_fail "Home or End left the project screen"
e2e_cursor_is "6,27" || e2e_fail "the cursor is at $(e2e_cursor), not after ABC"

# Down, split after its Esc and after its "[": the next field each time, nothing typed.
send_split $'\e' '[B'
e2e_poll 5 "the cursor on the engineer field" e2e_cursor_is "7,24"
send_split $'\e[' 'B'
e2e_poll 5 "the cursor on the project title field" e2e_cursor_is "8,24"
e2e_row_has 7 "║  Engineer                                      ║" || e2e_fail "row 7 is '$(e2e_row 7)'"

# A paste of Esc [ 2 1 ~ y Enter (F10 and the answer to its question) types the y only.
e2e_tmux set-buffer -b paste $'\e[21~y\r'
e2e_tmux paste-buffer -p -b paste -t "$E2E_TARGET"
e2e_wait_row 8 "║  Project Title       y "
e2e_screen_lacks "EXIT NOW" || e2e_fail "the paste acted as F10"
e2e_cursor_is "8,25" || e2e_fail "the paste's Enter moved the cursor to $(e2e_cursor)"

# The criterion list: End puts the bar on the last item, Home on the first.
date_row=$(e2e_row 11 | cut -c1-50)
for _ in 1 2 3 4; do e2e_send Enter; done
e2e_wait_for "Grownth & Sag Known"
e2e_type $'\e[4~'
e2e_send Enter
e2e_wait_row 13 "Alignment Criteria     2"
e2e_wait_gone "Grownth & Sag Known"
[ "$(e2e_row 11 | cut -c1-50)" = "$date_row" ] || e2e_fail "the date row changed: '$(e2e_row 11)'"
for _ in 1 2 3 4 5 6; do e2e_send Up; done
e2e_wait_for "Grownth & Sag Known"
e2e_type $'\e[1~'
e2e_send Enter
e2e_wait_row 13 "Alignment Criteria     1"
[ "$(e2e_row 11 | cut -c1-50)" = "$date_row" ] || e2e_fail "the date row changed: '$(e2e_row 11)'"
e2e_screen_has "Project Information" || e2e_fail "the project screen was left"

e2e_send F10
e2e_wait_for "EXIT NOW (Y/N)"
e2e_type "y"
e2e_send Enter
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "quit: exit status $status"
e2e_expect_restored
e2e_pass
