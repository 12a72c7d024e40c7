#!/usr/bin/env bash
# Rim-and-face jobs (--method rim-face): the readings screen of the RIM and FACE dials and
# the face diameter; the moves, offsets and slopes that the rig model gives for a pure
# offset, a pure angle and both (D2 8, D3 20, no D1, no sag); the printed page's dials and
# the graph page's stations;
# the history naming the method; and a job file that keeps its method, refusing another
# with one line, exit status 2 and the file as it was.
#
#   offset: 10 high and 4 to the Left at the rim dial: RIM 0 -14 -20 -6, FACE 0 0 0 0
#     (diameter 5): vertical -10 -10, offset -10, slope 0; horizontal 4 4, offset 4.
#   angle: rising 0.5 mil/in, turning 0.3 mil/in to the Left: RIM 0, FACE 0 -1.6 -2 -0.4
#     (diameter 4): vertical -4 -14, offset 0, slope -0.0005; horizontal 2.4 8.4
#     (2 and 8), offset 0, slope 0.0003.
#   both: 3 high rising 0.2 mil/in, 2 to the Left turning 0.1 mil/in to the Right: RIM 0 -5
#     -6 -1, FACE 0 -0.25 -1 -0.75 (diameter 5): vertical -4.6 -8.6 (-5 -9), offset -3,
#     slope -0.0002; horizontal 1.2 -0.8 (1 -1), offset 2, slope -0.0001.
. "$(dirname "$0")/lib.sh" "$@"

method_of() {  # FILE: the method the job file names
  python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute(
    "SELECT value FROM job_value WHERE name = '"'method'"'").fetchone()[0])' "$1"
}

one_pass() {  # FILE PRINTER RIM(4) FACE(4) DIAMETER
  local job=$1 prn=$2
  shift 2
  e2e_start_job --method rim-face --job "$job" --printer "$prn"
  e2e_enter_project_info 2
  e2e_wait_for " Equipment Dimensions "
  e2e_send Down                       # D1 takes no part
  e2e_type "8"; e2e_send Down
  e2e_type "20"; e2e_send Down
  e2e_wait_row 22 "Between feet, D3                 20.00"
  e2e_send Escape
  e2e_wait_for " Desired Growth and Measured Bracket Sag "
  e2e_send Escape
  e2e_wait_for " Rim and Face Readings "
  e2e_wait_row 12 "Left |  RIM   | Right"
  e2e_wait_row 12 "Left |  FACE  | Right"
  e2e_wait_row 20 "Face Diameter [in]:"
  local value
  for value in "$@"; do e2e_type "$value"; e2e_send Down; done
  e2e_send Escape
}
expect_vertical() {  # MOVES-TEXT OFFSET SLOPE
  e2e_wait_for " Vertical Adjustments "
  e2e_wait_row 16 "$1"
  e2e_wait_row 20 "$2"
  e2e_wait_row 22 "$3"
}
expect_horizontal() {
  e2e_send Enter
  e2e_wait_for " Horizontal Adjustments "
  e2e_wait_row 17 "$1"
  e2e_wait_row 20 "$2"
  e2e_wait_row 22 "$3"
}
quit_korva() {
  e2e_send F10; e2e_wait_for "EXIT NOW (Y/N)"; e2e_type "y"; e2e_send Enter
  [ "$(e2e_wait_exit)" = 0 ] || e2e_fail "korva did not end after F10 and y"
}

prn="$E2E_DIR/report.prn"
one_pass "$E2E_DIR/offset.korva" "$prn" 0 -14 -20 -6 0 0 0 0 5
expect_vertical "-10         -10" "║          -10 " "║         0.00000 "
expect_horizontal "4           4" "║            4 " "║         0.00000 "
quit_korva

one_pass "$E2E_DIR/angle.korva" "$prn" 0 0 0 0 0 -1.6 -2 -0.4 4
expect_vertical "-4         -14" "║            0 " "║        -0.00050 "
expect_horizontal "2           8" "║            0 " "║         0.00030 "
quit_korva

job="$E2E_DIR/both.korva"
one_pass "$job" "$prn" 0 -5 -6 -1 0 -0.25 -1 -0.75 5
expect_vertical "-5          -9" "║           -3 " "║        -0.00020 "
e2e_send F7; e2e_wait_for "(Y/N)"; e2e_type "y"; e2e_send Enter
e2e_wait_gone "(Y/N)"
expect_horizontal "1          -1" "║            2 " "║        -0.00010 "
quit_korva

[ "$(method_of "$job")" = rim-face ] || e2e_fail "the job file names $(method_of "$job")"
page=$(iconv -f cp437 -t utf-8 "$prn")
for line in "KORVA, Rim and Face Shaft Alignment" "Face Diameter:          5.00" "Rim - Front Foot, D2:   8.00" \
            "Dial:                Rim          Face" "Right:            -5           -0.25"; do
  grep -qF -- "$line" <<<"$page" || e2e_fail "the printed page lacks '$line'"
done
"$E2E_KORVA" --history "$job" --json | python3 -c '
import json, sys
rows = json.load(sys.stdin)
assert rows[-1]["method"] == "rim-face" and rows[-1]["vertical_front_foot_move_rational"] == "-23/5", rows[-1]
' || e2e_fail "--history --json of the rim-and-face job"
"$E2E_KORVA" --history "$job" | grep -qx "a rim-and-face job" || e2e_fail "--history does not name the method"

# The graph page draws both dials at the rim dial's plane and the feet at D2 and D2 + D3.
pdf="$E2E_DIR/both.pdf"
"$E2E_KORVA" --print "$job" --printer "$pdf" || e2e_fail "--print of the rim-and-face job into a PDF"
pdftotext -f 2 -l 2 "$pdf" - | sed 's/^ *//; s/ *$//' | grep -v '^$' >"$E2E_DIR/graph.txt"
for line in "KORVA, Rim and Face Shaft Alignment" "RIM and FACE dials" "Front foot" "Rear foot"; do
  grep -qxF -- "$line" "$E2E_DIR/graph.txt" || e2e_fail "the graph page lacks '$line'"
done
! grep -qF "must each be more than 0" "$E2E_DIR/graph.txt" || e2e_fail "the graph page was not drawn"

# End float with the second FACE dial: the "both" geometry, the shaft sliding 1 mil towards
# the stationary machine by Bottom and staying there for Left. FACE 0 -0.25 0 0.25, the
# second dial 0 0.25 2 1.75: half the difference is the float-free FACE 0 -0.25 -1 -0.75,
# so the moves are those of "both" (the FACE dial alone would give a level shaft).
float_job="$E2E_DIR/float.korva"
float_prn="$E2E_DIR/float.prn"
one_pass "$float_job" "$float_prn" 0 -5 -6 -1 0 -0.25 0 0.25 5 0 0.25 2 1.75
expect_vertical "-5          -9" "║           -3 " "║        -0.00020 "
e2e_send F7; e2e_wait_for "(Y/N)"; e2e_type "y"; e2e_send Enter
e2e_wait_gone "(Y/N)"
expect_horizontal "1          -1" "║            2 " "║        -0.00010 "
quit_korva
page=$(iconv -f cp437 -t utf-8 "$float_prn")
for line in "Dial:                Rim          Face         2nd Face" "Bottom:           -6           0            2"; do
  grep -qF -- "$line" <<<"$page" || e2e_fail "the printed page lacks '$line'"
done
"$E2E_KORVA" --history "$float_job" | grep -qx "second FACE dial, last pass: Top 0, Right 0.25, Bottom 2, Left 1.75" ||
  e2e_fail "--history does not show the second FACE dial"
"$E2E_KORVA" --history "$float_job" --json | python3 -c '
import json, sys
row = json.load(sys.stdin)[-1]
assert row["second_face_text_bottom"] == "2" and row["vertical_rear_foot_move_rational"] == "-43/5", row
' || e2e_fail "--history --json of the second FACE dial"
# A reopened job shows the second dial in its boxes; a second dial whose sum fails is refused.
e2e_start_job --job "$float_job" --printer "$float_prn"
e2e_send Escape Escape Escape
e2e_wait_for " Rim and Face Readings "
e2e_wait_row 7 "T 0     R 0.25"
e2e_wait_row 8 "B 2     L 1.75"
quit_korva

# A differing --method refuses the file with one line, untouched.
before=$(sha256sum "$job")
set +e
"$E2E_KORVA" --job "$job" --method reverse </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err"
status=$?
set -e
[ "$status" = 2 ] || e2e_fail "--method reverse: exit status $status"
[ "$(cat "$E2E_DIR/err")" = "korva: $job: the job in this file is a rim-and-face job (a job keeps its method): --method reverse is refused" ] ||
  e2e_fail "--method reverse said: $(cat "$E2E_DIR/err")"
[ "$(sha256sum "$job")" = "$before" ] || e2e_fail "$job was changed"
e2e_pass
