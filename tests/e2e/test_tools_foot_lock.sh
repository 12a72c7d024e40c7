#!/usr/bin/env bash
# The tools of the result screens on the example job (criterion 1, D1 10, D2 8, D3 20):
# F6 over the vertical results, the foot lock of both moveable pairs with the stationary
# machine's feet 6 and 30 before the stationary dial, its help, then the planned move of
# half the answer; each window gives the result screen back as it was. A print after the
# lock shows it on the graph page: the locked feet marked and the final line.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

pdf="$E2E_DIR/report.pdf"
print_start_example_job --printer "$pdf"
results=$(e2e_screen -e)
e2e_send F6
e2e_wait_for "Tools"
e2e_send Down Down Enter
e2e_wait_for " Foot Lock "
# Vertical first lock: the moveable front, which needs the stationary dimensions.
e2e_send Enter Down Down Enter
e2e_wait_row 7 "Stationary Dial to Inboard Feet [in]"
e2e_type "6"
e2e_send Enter
e2e_type "24"
e2e_send Enter Down Enter Down Down Enter Enter Down Down Enter Enter Down Down Enter
e2e_wait_row 18 "Moveable Rear           LOCKED                    LOCKED"
# The stationary feet rise to the moveable centre line as measured, -5 - x/5 vertically
# (x = -30 and -6) and 1 sideways.
e2e_expect_row 15 "$(e2e_framed_row 6 'Stationary Outboard' 30 '/\     1  ADD SHIMS' 56 '/\     1  RIGHT')"
e2e_expect_row 16 "$(e2e_framed_row 6 'Stationary Inboard' 30 '\/    -4  REMOVE SHIMS' 56 '/\     1  RIGHT')"
e2e_expect_row 17 "$(e2e_framed_row 6 'Moveable Front' 30 LOCKED 56 LOCKED)"
e2e_send F1
e2e_wait_for " Foot Lock Help "
e2e_send Space
e2e_wait_gone " Foot Lock Help "
e2e_send Escape
e2e_wait_gone " Foot Lock "
e2e_poll 10 "the vertical results back as they were" e2e_screen_is "$results"
print_and_return
pdftotext -f 2 -l 2 "$pdf" - >"$E2E_DIR/graph.txt"
for label in "Outboard feet" "Inboard feet" "LOCKED" "Final centre line, feet locked"; do
  grep -qF -- "$label" "$E2E_DIR/graph.txt" || e2e_fail "the graph page lacks '$label': $(cat "$E2E_DIR/graph.txt")"
done

e2e_send F6
e2e_wait_for "Tools"
e2e_send Down Down Down Enter
e2e_wait_for " Planned Move "
e2e_wait_row 8 "8.6           12.6"
e2e_send BSpace BSpace BSpace
e2e_type "4.3"
e2e_send Enter BSpace BSpace BSpace BSpace
e2e_type "6.3"
e2e_send Enter
e2e_wait_row 12 "/\     4  ADD SHIMS"
e2e_expect_row 13 "$(e2e_framed_row 6 'Rear Foot' 42 '/\     6  ADD SHIMS' 65 '\/     0  LEFT')"
e2e_expect_row 15 "$(e2e_framed_row 6 'Shaft End Misalignment [mils]' 49 3 72 0)"
e2e_expect_row 17 "$(e2e_framed_row 42 'NOT ACCEPTABLE' 65 ACCEPTABLE)"
# The front foot as advised and the rear one not moved: the line that remains is judged.
e2e_send Up Up
e2e_send BSpace BSpace BSpace
e2e_type "8.6"
e2e_send Enter BSpace BSpace BSpace
e2e_type "0"
e2e_send Enter
e2e_wait_row 12 "\/     0  REMOVE SHIMS"
e2e_expect_row 13 "$(e2e_framed_row 6 'Rear Foot' 42 '/\    13  ADD SHIMS' 65 '\/     0  LEFT')"
e2e_expect_row 16 "$(e2e_framed_row 6 'Shaft Misalignment Slope [in/in]' 43 0.00063 66 0.00000)"
e2e_expect_row 17 "$(e2e_framed_row 42 'NOT ACCEPTABLE' 65 ACCEPTABLE)"
e2e_send Escape
e2e_wait_gone " Planned Move "
e2e_poll 10 "the vertical results back as they were" e2e_screen_is "$results"
print_quit
e2e_pass
