#!/usr/bin/env bash
# Every function key over an input screen (the actual readings, a field half typed) and
# over a result screen (the vertical adjustments): each window shows and closes leaving
# the screen, its colours and the cursor exactly as they were, and the interrupted work
# goes on; F2 clears the entries without redrawing; F7 to F9 do nothing where untrapped.
. "$(dirname "$0")/lib.sh" "$@"

# over KEY CAPTION [KEYS...]: KEY opens a window showing CAPTION; KEYS (default a blank)
# close it; then the screen and the cursor must be back exactly.
over() {
  local key=$1 caption=$2 before cursor
  shift 2
  before=$(e2e_settled)
  cursor=$(e2e_cursor)
  e2e_send "$key"
  e2e_wait_for "$caption"
  if [ $# -eq 0 ]; then e2e_send Space; else e2e_send "$@"; fi
  e2e_poll 10 "the screen under the $key window to come back" e2e_screen_is "$before"
  e2e_poll 5 "the cursor back at $cursor after $key" e2e_cursor_is "$cursor"
}
dimensions() {
  e2e_wait_for " Equipment Dimensions "
  e2e_type "10"; e2e_send Down
  e2e_type "8"; e2e_send Down
  e2e_type "20"; e2e_send Down
  e2e_wait_row 22 "Between feet, D3                 20.00"
  e2e_send Escape
  e2e_wait_for " Desired Growth and Measured Bracket Sag "
  e2e_send Escape
  e2e_wait_for " Actual Indicator Readings "
}

# A printer of forms, so that F7 opens the print window with its question.
e2e_start_job --printer /dev/null
e2e_send Escape
dimensions

# --- Over an input screen, with "12" typed into the first reading.
e2e_type "12"
e2e_wait_row 7 "│12   │"
over F1 " Actual Readings Input Help "
over F3 " Allowable Misalignment " Escape
over F4 " VOSK ENGINEERING "
over F5 "[ Calculator ]" 2 + 3 = Escape
over F10 "EXIT NOW (Y/N)" n Enter
over F6 "Soft Foot Check" Escape
# Untrapped here: dropped by the field like any other extended key.
e2e_send F7 F8 F9
e2e_type "3"
e2e_wait_row 7 "│123  │"
e2e_screen_lacks "PRINT WINDOW" || e2e_fail "F7 opened the print window on an input screen"
# The calculator computes while it is open.
e2e_send F5
e2e_wait_for "[ Calculator ]"
e2e_type "7*6="
e2e_wait_for "42.0000"
e2e_send Escape
e2e_wait_gone "[ Calculator ]"
# F2 empties the job's readings and distances but leaves the screen as it is. (F1 now
# shows the main help: the tolerance window leaves the help context at its own.)
e2e_send Enter
e2e_poll 10 "the cursor in the second reading" e2e_cursor_is 12,32
before=$(e2e_settled)
e2e_send F2
over F1 " Main Menu Help Screen "
e2e_screen_is "$before" || e2e_fail "F2 changed the screen"
e2e_send Escape
e2e_wait_for " Input Error "
e2e_wait_for "Invalid Dimensions"
e2e_send Space
e2e_wait_gone " Input Error "
e2e_wait_row 21 "Front foot to rim, D2             0.00"
dimensions
e2e_expect_row 7 "║              │     │                                │     │                  ║"
e2e_send Escape

# --- Over a result screen.
e2e_wait_for " Vertical Adjustments "
over F1 " Vertical Results Screen Help "
over F3 " Allowable Misalignment " Escape
over F4 " VOSK ENGINEERING "
over F5 "[ Calculator ]" Escape
over F7 "[ PRINT WINDOW ]" n Enter
over F10 "EXIT NOW (Y/N)" n Enter
over F6 "Soft Foot Check" Enter Escape
before=$(e2e_settled)
e2e_send F2
over F1 " Main Menu Help Screen "
e2e_screen_is "$before" || e2e_fail "F2 changed the result screen"
e2e_send Enter
e2e_wait_for " Horizontal Adjustments "
over F7 "[ PRINT WINDOW ]" Escape Enter
over F6 "Tolerances by Speed" Down Enter Escape
e2e_send Enter
e2e_wait_for " Project Information "
e2e_send Escape
e2e_wait_for " Equipment Dimensions "
e2e_wait_row 21 "Front foot to rim, D2             0.00"
e2e_pass
