#!/usr/bin/env bash
# A millimetre job (--units mm) typed through both criteria: the dial sum rule at 0.05 mm
# (0.06 refused), the moves in mm on both result screens with their ties rounded away
# from zero, an offset exactly at its tolerance ACCEPTABLE, the printed page and the PDF
# (report and graphs) in mm, and the job file still a millimetre job when reopened.
#
# The job: D1 200, D2 200, D3 400 mm, so that (D1 + D2) / D1 = 2 and (D1 + D2 + D3) / D1
# = 4. Readings STAT 0 -0.2 -0.25 0 and MOVE 0 0.25 0.35 0.05 (top, right, bottom, left):
# both dial sums are exactly -0.05 and 0.05. V_S = 0.125, V_M = -0.175; H_S = 0.1, H_M =
# -0.1. Tolerances 0.1 mm and 0.03 mm/100mm.
#   criterion 1: vertical front -(2 x -0.05 - 0.125) = 0.225 (0.23), rear 0.325 (0.33),
#     angularity 0.1 / 400 mm/mm, the slope row 0.025 mm/100mm, and at the coupling
#     centre (x = 100) 0.225 - 300 x 0.00025 = 0.15: NOT ACCEPTABLE; horizontal front and
#     rear -0.1, offset -0.1 (exactly the tolerance), slope 0: ACCEPTABLE.
#   criterion 2, foot offsets -0.25 and -0.3 (both feet to sit low): vertical front
#     0.225 - 0.25 = -0.025 (-0.03), rear 0.025 (0.03), slope 0.05 / 400 mm/mm = 0.0125
#     mm/100mm, offset -0.025 - 0.0375 = -0.0625 (-0.06): ACCEPTABLE.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

job="$E2E_DIR/pump.korva"
prn="$E2E_DIR/report.prn"
pdf="$E2E_DIR/report.pdf"

type_dimensions() {
  e2e_wait_for " Equipment Dimensions "
  e2e_wait_row 19 "Measured Distances [mm]"
  e2e_type "200"; e2e_send Down
  e2e_type "200"; e2e_send Down
  e2e_type "400"; e2e_send Down
  e2e_wait_row 20 "Coupling Span, D1               200.0"
  e2e_wait_row 22 "Between feet, D3                400.0"
  e2e_send Escape
}
expect_vertical_screen() {  # FRONT REAR OFFSET SLOPE VERDICT-ROW VERDICT FRONT-ARROWS REAR-ARROWS
  e2e_wait_for " Vertical Adjustments "
  e2e_expect_row 14 "$(e2e_framed_row 51 "$7" 63 "$8")"
  e2e_expect_row 16 "$(e2e_framed_row 48 "$1" 60 "$2")"
  e2e_expect_row 19 "$(e2e_framed_row 6 'Shaft End Misalignment [mm]')"
  e2e_expect_row 21 "$(e2e_framed_row 6 'Shaft Misalignment Slope [mm/100mm]')"
  if [ "$5" = 20 ]; then
    e2e_expect_row 20 "$(e2e_framed_row 10 "$3" 50 "$6")"
    e2e_expect_row 22 "$(e2e_framed_row 10 "$4")"
  else
    e2e_expect_row 20 "$(e2e_framed_row 10 "$3")"
    e2e_expect_row 22 "$(e2e_framed_row 10 "$4" 50 "$6")"
  fi
}
expect_horizontal_screen() {
  e2e_wait_for " Horizontal Adjustments "
  e2e_expect_row 17 "$(e2e_framed_row 48 '-0.10' 60 '-0.10')"
  e2e_expect_row 19 "$(e2e_framed_row 6 'Shaft End Misalignment [mm]')"
  e2e_expect_row 20 "$(e2e_framed_row 10 '-0.10' 50 ACCEPTABLE)"
  e2e_expect_row 21 "$(e2e_framed_row 6 'Shaft Misalignment Slope [mm/100mm]')"
  e2e_expect_row 22 "$(e2e_framed_row 10 ' 0.00000')"
}

# ---- Criterion 1, with a dial sum 0.06 off first ------------------------------------
e2e_start_job --units mm --job "$job" --printer "$prn"
E2E_DATE_FORMAT=%Y-%m-%d  # a millimetre job's date of the day
e2e_enter_project_info 1
type_dimensions
e2e_wait_for " Desired Indicator Readings "
e2e_wait_row 20 "Enter DESIRED dial indicator readings in [mm].  This screen is used to"
e2e_send Escape
e2e_wait_for " Actual Indicator Readings "
for reading in 0 -0.2 -0.25 0.01 0 0.25 0.35 0.05; do e2e_type "$reading"; e2e_send Enter; done
e2e_wait_row 12 "│0.01 │Left |  STAT  | Right│-0.2 │    │0.05 │Left |  MOVE  | Right│0.25 │"
e2e_send F3
e2e_wait_for " Allowable Misalignment "
e2e_type ".1"; e2e_send Enter
e2e_type ".03"; e2e_send Enter
e2e_wait_row 7 "Off-Set Tolerance [mm]       0.10"
e2e_wait_row 8 "Angular Tolerance [mm/100mm] 0.03"
e2e_send Escape
e2e_wait_gone " Allowable Misalignment "
e2e_send Escape
e2e_wait_for " Input Error "
e2e_wait_for "Sum of side readings must equal"
e2e_send Space
e2e_wait_for " Equipment Dimensions "
e2e_send Escape
e2e_wait_for " Desired Indicator Readings "
e2e_send Escape
e2e_wait_for " Actual Indicator Readings "
e2e_send Down Down Down BSpace BSpace BSpace BSpace
e2e_type "0"
e2e_wait_row 12 "│0    │Left |  STAT  | Right│-0.2 │"
e2e_send Escape   # the sums are now exactly -0.05 and 0.05: they pass
expect_vertical_screen ' 0.23' ' 0.33' ' 0.15' ' 0.02500' 22 'NOT ACCEPTABLE' '/\' '/\'
e2e_expect_row 17 "$(e2e_framed_row 51 ADD 63 ADD)"
print_and_return
e2e_send Enter
expect_horizontal_screen
e2e_send Space

# ---- Criterion 2 in the next pass: a tie of -0.025 mm shows -0.03 -------------------
e2e_wait_for " Project Information "
e2e_send Enter Enter Enter Enter Enter Enter
e2e_wait_for "Grownth & Sag Known"
e2e_send Down Enter
e2e_wait_row 13 "Alignment Criteria     2"
e2e_send Escape
e2e_wait_for " Equipment Dimensions "
e2e_send Escape
e2e_wait_for " Desired Growth and Measured Bracket Sag "
e2e_wait_row 7 "Bracket Sag [mm]"
e2e_send Enter
e2e_type "-0.25"; e2e_send Enter
e2e_type "-0.3"
e2e_wait_row 9 "Rear Foot Vert Offset      -0.3"
e2e_send Escape
e2e_wait_for " Actual Indicator Readings "
e2e_send Escape
expect_vertical_screen '-0.03' ' 0.03' '-0.06' ' 0.01250' 20 ACCEPTABLE '\/' '/\'
e2e_expect_row 17 "$(e2e_framed_row 49 REMOVE 63 ADD)"
print_and_return
e2e_send Enter
expect_horizontal_screen
print_quit

# The printed pages: the unit lines and the numbers in the columns of the inch page.
LC_ALL=C tr -d '\r' <"$prn" | iconv -f CP437 -t UTF-8 >"$E2E_DIR/printed.txt"
[ "$(grep -c 'Required Movements' "$E2E_DIR/printed.txt")" = 2 ] || e2e_fail "not two printed pages"
for line in "│  Equipment Dimensions [mm]:" \
             "│      Hub-to-Hub, D1:        200.0" \
             "│      Foot - Foot, D3:       400.0" \
             "│      Off-Set [mm]:        0.10" \
             "│      Angular [mm/100mm]:  0.03" \
             "│      Vertical Shaft End:     0.15     NOT ACCEPTABLE" \
             "│      Vertical Slope:      0.0250" \
             "│      Horizontal Shaft End:  -0.10     ACCEPTABLE" \
             "│      Horizontal Slope:   0.0000" \
             "│      Vertical [mm], Up = (+)" \
             "│          Front Foot:   0.23" \
             "│          Rear Foor:    0.33" \
             "│      Horizontal [mm], Right = (+)" \
             "│          Front Foot:  -0.10" \
             "│  Measured Bracket Sag [mm]:     0.00" \
             "│  Desired Front Foot Offset:    -0.25" \
             "│  Desired Rear Foot Offset:     -0.30" \
             "│      Vertical Shaft End:    -0.06     ACCEPTABLE" \
             "│          Front Foot:  -0.03" \
             "│          Rear Foor:    0.03"; do
  grep -qF -- "$line" "$E2E_DIR/printed.txt" || e2e_fail "the printed pages lack '$line': $(cat "$E2E_DIR/printed.txt")"
done
! grep -q 'mil\|\[in\]' "$E2E_DIR/printed.txt" || e2e_fail "a printed page names mils or inches"

# ---- The job file keeps its units ---------------------------------------------------
before=$(sha256sum "$job")
set +e
"$E2E_KORVA" --job "$job" --units inch </dev/null >/dev/null 2>"$E2E_DIR/err"
status=$?
set -e
[ "$status" = 2 ] || e2e_fail "--units inch on a millimetre job: exit status $status"
[ "$(cat "$E2E_DIR/err")" = "korva: $job: the job in this file is in mm (a job keeps its units): --units inch is refused" ] ||
  e2e_fail "--units inch on a millimetre job said: $(cat "$E2E_DIR/err")"
[ "$(sha256sum "$job")" = "$before" ] || e2e_fail "the refused job file was changed"
"$E2E_KORVA" --history "$job" | head -1 | grep -qF "2 passes (moves and offsets in mm, slopes in mm/100mm)" ||
  e2e_fail "--history: $("$E2E_KORVA" --history "$job")"

# Reopened, the job is the millimetre job it was; its second pass printed into a PDF.
e2e_start_job --job "$job" --printer "$pdf"
e2e_send Escape
e2e_wait_for " Equipment Dimensions "
e2e_wait_row 19 "Measured Distances [mm]"
e2e_wait_row 21 "Front foot to rim, D2           200.0"
e2e_send Escape
e2e_wait_for " Desired Growth and Measured Bracket Sag "
e2e_wait_row 8 "Front Foot Vert Offset     -0.25"
e2e_send Escape
e2e_wait_for " Actual Indicator Readings "
e2e_send Escape
expect_vertical_screen '-0.03' ' 0.03' '-0.06' ' 0.01250' 20 ACCEPTABLE '\/' '/\'
print_and_return
print_quit
pdftotext -layout -fixed 7.2 -f 1 -l 1 "$pdf" "$E2E_DIR/pdf1.txt"
for line in "Equipment Dimensions [mm]:" "Vertical [mm], Up = (+)" "Front Foot:  -0.03" "Rear Foor:    0.03" \
            "Horizontal Shaft End:  -0.10     ACCEPTABLE"; do
  grep -qF -- "$line" "$E2E_DIR/pdf1.txt" || e2e_fail "the PDF's report lacks '$line': $(cat "$E2E_DIR/pdf1.txt")"
done
pdftotext -f 2 -l 2 "$pdf" - | sed 's/^ *//; s/ *$//' | grep -v '^$' >"$E2E_DIR/graph.txt"
for label in "Vertical [mm], Up = (+)" "Horizontal [mm], Right = (+)" "Distance from the stationary dial [mm]" \
             "Move at the foot [mm]" "-0.03" "0.03" "-0.10"; do
  grep -qxF -- "$label" "$E2E_DIR/graph.txt" || e2e_fail "the graph page lacks '$label': $(cat "$E2E_DIR/graph.txt")"
done
! grep -q 'mil\|\[in\]' "$E2E_DIR/graph.txt" || e2e_fail "the graph page names mils or inches"
e2e_pass
