#!/usr/bin/env bash
# A resize on every screen and window: larger (the 80 x 25 screen stays at the top-left,
# nothing beyond it), one column or one row too small (the notice), and back (the whole
# screen redrawn exactly, colours and cursor included); the job and the field being
# edited carry on untouched.
. "$(dirname "$0")/lib.sh" "$@"

# The first 25 rows as text match $1 and nothing is drawn beyond them.
top_left_is() {
  local screen
  screen=$(e2e_screen | sed 's/ *$//')
  [ "$(head -25 <<<"$screen")" = "$1" ] && [ -z "$(tail -n +26 <<<"$screen" | tr -d '\n')" ]
}
# resized WHAT: the round of resizes on whatever is shown now.
resized() {
  local what=$1 before plain cursor
  before=$(e2e_settled)
  plain=$(e2e_screen | sed 's/ *$//')
  cursor=$(e2e_cursor)
  e2e_resize 100 30
  e2e_poll 10 "$what at the top-left of a larger terminal" top_left_is "$plain"
  e2e_resize 79 25
  e2e_wait_for "this one has 79 columns by 25 rows."
  e2e_resize 80 24
  e2e_wait_for "this one has 80 columns by 24 rows."
  e2e_resize 80 25
  e2e_poll 10 "$what redrawn whole at 80 x 25" e2e_screen_is "$before"
  e2e_poll 5 "the cursor back at $cursor on $what" e2e_cursor_is "$cursor"
}

# A printer of forms, so that F7 opens the print window with its question.
e2e_start --printer /dev/null
e2e_wait_running
e2e_wait_for "Press Any Key to Continue"
resized "the title banner"
e2e_send Enter
e2e_wait_for " Project Information "
e2e_type "Acme"
e2e_wait_row 6 "Company             Acme"
resized "the project information screen"
e2e_type " Mill"
e2e_wait_row 6 "Company             Acme Mill"
e2e_send F1
e2e_wait_for " Main Menu Help Screen "
resized "the help window"
e2e_send Space
e2e_wait_gone " Main Menu Help Screen "
e2e_send Up
e2e_wait_for "Grownth & Sag Known"
resized "the criterion choice"
e2e_send Down Enter
e2e_wait_row 13 "Alignment Criteria     2"
e2e_send Escape

e2e_wait_for " Equipment Dimensions "
e2e_type "12"
e2e_wait_row 20 "Coupling Span, D1                12.00"
resized "the dimensions screen"
e2e_type "3"
e2e_wait_row 20 "Coupling Span, D1               123.00"
e2e_send Down
e2e_type "8"; e2e_send Down
e2e_type "20"; e2e_send Down
e2e_wait_row 22 "Between feet, D3                 20.00"
e2e_send Escape

e2e_wait_for " Desired Growth and Measured Bracket Sag "
resized "the growth and sag screen"
e2e_send F3
e2e_wait_for " Allowable Misalignment "
resized "the tolerance window"
e2e_send Escape
e2e_wait_gone " Allowable Misalignment "
e2e_send Escape

e2e_wait_for " Actual Indicator Readings "
e2e_type "-"
e2e_wait_row 7 "│-    │"
resized "the actual readings screen"
e2e_type "1"
e2e_wait_row 7 "│-1   │"
e2e_send Enter
e2e_type "-1"
e2e_send F5
e2e_wait_for "[ Calculator ]"
e2e_type "12"
e2e_wait_for "12.0000"
resized "the calculator"
e2e_type "+1="
e2e_wait_for "13.0000"
e2e_send Escape
e2e_wait_gone "[ Calculator ]"
e2e_send Escape

e2e_wait_for " Vertical Adjustments "
resized "the vertical results screen"
e2e_send F7
e2e_wait_for "[ PRINT WINDOW ]"
e2e_type "n"
resized "the print window"
e2e_send Enter
e2e_wait_gone "[ PRINT WINDOW ]"
e2e_send F10
e2e_wait_for "EXIT NOW (Y/N)"
e2e_type "n"
resized "the quit prompt"
e2e_send Enter
e2e_wait_gone "EXIT NOW (Y/N)"
e2e_send Enter

e2e_wait_for " Horizontal Adjustments "
resized "the horizontal results screen"
e2e_send F4
e2e_wait_for " VOSK ENGINEERING "
resized "the maker window"
e2e_send Space
e2e_wait_gone " VOSK ENGINEERING "
e2e_send Enter

# The job went through the resizes: the next pass shows it; F2 then gives an input error.
e2e_wait_for " Project Information "
e2e_wait_row 6 "Company             Acme Mill"
e2e_send Escape
e2e_wait_for " Equipment Dimensions "
e2e_wait_row 20 "Coupling Span, D1               123.00"
e2e_send F2 Escape
e2e_wait_for " Desired Growth and Measured Bracket Sag "
e2e_send Escape
e2e_wait_for " Actual Indicator Readings "
e2e_send Escape
e2e_wait_for " Input Error "
resized "the input error window"
e2e_send Space
e2e_wait_for " Equipment Dimensions "
e2e_pass
