#!/usr/bin/env bash
# F7 on both result screens prints the report into a plain file (--printer FILE): the
# example job's page, byte for byte as the printer gets it (set-up escapes, CP437 box
# characters, CR LF line ends, the closing form feed), once per confirmed print; a reply
# other than "y" or "Y" prints nothing.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

prn="$E2E_DIR/report.prn"
today=$(date +%m-%d-%Y)

# ---- The expected page --------------------------------------------------------------
crlf=$'\r\n'
hline=$(printf '\xc4%.0s' $(seq 68))
top_rule="         "$'\xda'"$hline"$'\xbf'"$crlf"
bottom_rule="         "$'\xc0'"$hline"$'\xd9'"$crlf"
# framed COL TEXT [COL TEXT ...]: a line between the borders in columns 10 and 79, each
# TEXT starting at its page column.
framed() {
  local inner col text
  inner=$(printf '%68s' '')
  while [ $# -ge 2 ]; do
    col=$1 text=$2
    shift 2
    inner="${inner:0:col-11}${text}${inner:col-11+${#text}}"
  done
  printf '         \xb3%s\xb3\r\n' "$inner"
}
readings() {  # LABEL STAT MOVE
  framed 11 "          $1:" 39 "$2" 52 "$3"
}
page() {
  printf '\x1b\x40\r\n\x1bt\x01\r\n'
  printf '%s' "$top_rule"
  framed 11 "          KORVA, Reverse Indicator Shaft Alignment"
  framed
  framed 11 "  COMP:  Acme Mill" 45 "STAT:  Motor"
  framed 11 "  ENGR:  J. Smith" 45 "MOVE:  Feed pump"
  framed 11 "  PROJ:  Pump 7" 45 "DATE:  $today"
  printf '%s%s' "$bottom_rule" "$top_rule"
  framed
  framed 11 "  Equipment Dimensions [in]:"
  framed 11 "      Hub-to-Hub, D1:        10.00"
  framed 11 "      Hub - Front Foot, D2:   8.00"
  framed 11 "      Foot - Foot, D3:       20.00"
  framed
  framed 11 "  Desired Alignment Readings:"
  framed 11 "      Shaft:           Stationary     Moveable"
  readings Top 0 0; readings Right 0 0; readings Bottom 0 0; readings Left 0 0
  framed
  framed 11 "  Actual Alignment Readings:"
  framed 11 "      Shaft:           Stationary     Moveable"
  readings Top 0 0; readings Right -6 8; readings Bottom -10 14; readings Left -4 6
  framed
  framed 11 "  Alignment Tolerances:"
  framed 11 "      Off-Set [mil]:       2.00"
  framed 11 "      Angular [mil/in]:    0.50"
  framed
  framed 11 "  Current Misalignment:"
  framed 11 "      Vertical Shaft End:      6" 50 "NOT ACCEPTABLE"
  framed 11 "      Vertical Slope:      0.0002"
  framed
  framed 11 "      Horizontal Shaft End:   -1" 50 "ACCEPTABLE"
  framed 11 "      Horizontal Slope:   0.0000"
  framed
  framed 11 "  Required Movements:"
  framed 11 "      Vertical [mils], Up = (+)"
  framed 11 "          Front Foot:    9"
  framed 11 "          Rear Foor:    13"
  framed
  framed 11 "      Horizontal [mils], Right = (+)"
  framed 11 "          Front Foot:   -1"
  framed 11 "          Rear Foor:    -1"
  framed
  framed
  framed 45 "_____________________  _______"
  framed 45 "Signed                 Date"
  framed
  printf '%s' "$bottom_rule"
  printf '         NOTICE\r\n'  # the maker's one-line notice, whatever its words
  printf '\x0c\r\n'
}

# ---- The job --------------------------------------------------------------------------
print_start_example_job --printer "$prn"

# print REPLY: F7, the reply, Enter; back on the result screen as it was.
print() {
  local before
  before=$(e2e_settled)
  e2e_send F7
  e2e_wait_for "[ PRINT WINDOW ]"
  e2e_wait_for "Continue with printing (Y/N)  ? "
  e2e_type "$1"
  e2e_send Enter
  e2e_wait_gone "[ PRINT WINDOW ]" 20
  e2e_poll 10 "the result screen back as it was" e2e_screen_is "$before"
}
print y
print n
e2e_send Enter
e2e_wait_for " Horizontal Adjustments "
print Y
print yes

# ---- The file: two pages, each the expected one --------------------------------------
[ -s "$prn" ] || e2e_fail "nothing was printed into $prn"
page >"$E2E_DIR/page.expected"
cat "$E2E_DIR/page.expected" "$E2E_DIR/page.expected" >"$E2E_DIR/expected"
# The notice line: from column 10, one line of printable text. (The page is bytes, not
# characters: LC_ALL=C.)
LC_ALL=C sed $'s/^         [A-Za-z][ -~]*\r$/         NOTICE\r/' "$prn" >"$E2E_DIR/actual"
if ! cmp -s "$E2E_DIR/expected" "$E2E_DIR/actual"; then
  diff <(od -An -c "$E2E_DIR/expected") <(od -An -c "$E2E_DIR/actual") | head -20 >&2 || true
  e2e_fail "the printed pages differ from the expected page (od -c diff above)"
fi
e2e_pass
