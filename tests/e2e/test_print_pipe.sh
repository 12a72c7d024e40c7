#!/usr/bin/env bash
# --printer '|COMMAND': each confirmed print is piped into the spooler command, run by the
# shell as given; what the command writes does not reach the screen.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

spooled="$E2E_DIR/spooled.prn"
print_start_example_job --printer "|cat >>'$spooled'; echo SPOOLER-SAYS-HELLO; echo SPOOLER-COMPLAINS >&2"
print_and_return
e2e_send Enter
e2e_wait_for " Horizontal Adjustments "
print_and_return
e2e_screen_lacks "SPOOLER-" || e2e_fail "the spooler's output reached the screen"
print_quit

# Two pages, each from the set-up escapes to the form feed.
[ "$(LC_ALL=C grep -c $'^\x1b@\r$' "$spooled")" = 2 ] || e2e_fail "not two set-up lines in $spooled"
[ "$(LC_ALL=C grep -c $'^\x0c\r$' "$spooled")" = 2 ] || e2e_fail "not two form feeds in $spooled"
LC_ALL=C grep -q "Rear Foor:    13" "$spooled" || e2e_fail "the page's values are missing from $spooled"
e2e_pass
