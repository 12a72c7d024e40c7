#!/usr/bin/env bash
# Terminal strings (OSC, DCS, APC, PM, SOS, their 8-bit and UTF-8 C1 forms, the 8-bit
# CSI) type nothing into a field: sent alone, inside a bracketed paste, and without their
# end. The fields keep what they held and the keys typed after them work.
. "$(dirname "$0")/lib.sh" "$@"

strings=(
  $'\e]0;title\a'
  $'\e]52;c;Zm9vYmFy\e\\'
  $'\eP1$r0m\e\\'
  $'\e_Gpayload\e\\'
  $'\e^private\e\\'
  $'\eXstring\e\\'
  $'\u009d0;title\u009c'
  $'\u0090'$'1$r0m\u009c'
  $'\u009b31m'
)

# Each string alone, in a paste, and cut off before its end (the next key comes after
# a pause): the field under the cursor stays as it was.
type_strings() {
  local s
  for s in "${strings[@]}"; do
    e2e_type "$s"
    e2e_tmux set-buffer -b paste -- "$s"
    e2e_tmux paste-buffer -p -b paste -t "$E2E_TARGET"
    e2e_type "${s:0:${#s}-1}"
    sleep 0.2
  done
}

e2e_start_job
e2e_type "A"
type_strings
e2e_type "B"
e2e_wait_row 6 "Company             AB "
e2e_send Escape

e2e_wait_for " Equipment Dimensions "
e2e_type "1"
type_strings
e2e_type "2"
e2e_send Down
e2e_wait_row 20 "Coupling Span, D1                12.00"
e2e_screen_has " Equipment Dimensions " || e2e_fail "a string left the dimensions screen"

e2e_send F10
e2e_wait_for "EXIT NOW (Y/N)"
e2e_type "y"
e2e_send Enter
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "quit: exit status $status"
e2e_expect_restored
e2e_pass
