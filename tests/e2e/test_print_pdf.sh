#!/usr/bin/env bash
# --printer FILE.pdf: each confirmed print adds a page to the PDF, whose text is the page
# the printer would have printed, and a page of alignment graphs after it; --paper a4
# makes A4 pages; the file is a whole PDF after every print, not only at the end. A new
# run adds its pages after those already there, and a file that is not a PDF is left as
# it was (error 57, the reason told after the run). Without its module
# (korva_pdf_cups.so) a print to a PDF is an I/O error that keeps the job, and the reason
# is told after the run.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

pdf="$E2E_DIR/Report.PDF"
prn="$E2E_DIR/report.prn"

pages_of() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }

# ---- The PDF: two pages after the first print, four after the second -----------------
print_start_example_job --printer "$pdf" --paper a4
print_and_return
e2e_poll 10 "a two-page PDF" test "$(pages_of "$pdf")" = 2
e2e_send Enter
e2e_wait_for " Horizontal Adjustments "
print_and_return
e2e_poll 10 "a four-page PDF" test "$(pages_of "$pdf")" = 4
pdfinfo "$pdf" | grep -q "(A4)" || e2e_fail "the pages are not A4: $(pdfinfo "$pdf" | grep 'Page size')"
print_quit
[ ! -s "$E2E_DIR/stderr" ] || e2e_fail "korva wrote to standard error: $(cat "$E2E_DIR/stderr")"

# ---- The same job on paper (a plain file), for comparison ----------------------------
print_start_example_job --printer "$prn"
print_and_return
print_quit

# The printed lines, without the set-up commands and the form feed, in UTF-8; and the
# text of each PDF page at the printer's pitch. Both lose trailing blanks, blank lines at
# the ends and their common indent (the PDF has the paper's margin before column 1).
normalise() {
  sed 's/ *$//' | awk 'NF { if (!start) start = NR; last = NR } { line[NR] = $0 }
    END { indent = 1000
          for (i = start; i <= last; i++) if (line[i] != "") { match(line[i], /^ */); if (RLENGTH < indent) indent = RLENGTH }
          for (i = start; i <= last; i++) print substr(line[i], indent + 1) }'
}
LC_ALL=C sed '1,2d;$d' "$prn" | tr -d '\r' | iconv -f CP437 -t UTF-8 | normalise >"$E2E_DIR/printed.txt"
for page in 1 3; do
  pdftotext -layout -fixed 7.2 -f $page -l $page "$pdf" - | tr -d '\f' | normalise >"$E2E_DIR/pdf$page.txt"
  if ! diff "$E2E_DIR/printed.txt" "$E2E_DIR/pdf$page.txt" >&2; then
    e2e_fail "page $page of the PDF does not read as the printed page (diff above)"
  fi
done
grep -q "│          KORVA, Reverse Indicator Shaft Alignment" "$E2E_DIR/pdf1.txt" ||
  e2e_fail "the PDF lacks the header line"

# ---- The graph page after each report: both planes, the example job's moves ----------
# The labels in reading order, one per line, with the moves above or below their tips.
pdftotext -f 2 -l 2 "$pdf" - | sed 's/^ *//; s/ *$//' | grep -v '^$' >"$E2E_DIR/graph.txt"
for label in "Alignment Graphs" "PROJ: Pump 7" "Vertical [mils], Up = (+)" "Horizontal [mils], Right = (+)" \
             "Front foot" "Rear foot" "Coupling" "Distance from the stationary dial [in]"; do
  grep -qF -- "$label" "$E2E_DIR/graph.txt" || e2e_fail "the graph page lacks '$label': $(cat "$E2E_DIR/graph.txt")"
done
# The moves' amounts in their planes (pdftotext -bbox gives each word's box): the vertical
# 9 and 13 in the upper half of the page, the horizontal -1 and -1 in the lower. Which way
# the arrows point is the unit tests' to check.
pdftotext -f 2 -l 2 -bbox "$pdf" "$E2E_DIR/graph.html"
word_y() { sed -n "s/.*yMin=\"\([0-9.]*\)\".*>$1<\/word>.*/\1/p" "$E2E_DIR/graph.html"; }
[ -n "$(word_y 9)" ] && [ -n "$(word_y 13)" ] || e2e_fail "the graph page lacks the moves 9 and 13"
[ "$(word_y -1 | wc -l)" = 2 ] || e2e_fail "the graph page lacks the two moves of -1"
half=$(pdfinfo "$pdf" | awk '/Page size/ { print $5 / 2 }')
awk -v y9="$(word_y 9)" -v y13="$(word_y 13)" -v m1="$(word_y -1 | head -1)" -v half="$half" \
  'BEGIN { exit !(y9 < half && y13 < half && m1 > half) }' ||
  e2e_fail "the moves are not in their planes: 9 at $(word_y 9), 13 at $(word_y 13), -1 at $(word_y -1 | head -1)"

# ---- A new run keeps the pages there already and adds its own after them ------------
cp "$pdf" "$E2E_DIR/earlier.pdf"
print_start_example_job --printer "$pdf" --paper a4
print_and_return
print_quit
[ "$(pages_of "$pdf")" = 6 ] || e2e_fail "the next run's print did not make six pages: $(pages_of "$pdf")"
cmp -s -n "$(wc -c <"$E2E_DIR/earlier.pdf")" "$pdf" "$E2E_DIR/earlier.pdf" ||
  e2e_fail "the earlier run's bytes were not kept as they were"
qpdf --check "$pdf" >/dev/null 2>&1 || e2e_fail "qpdf finds fault with the PDF: $(qpdf --check "$pdf" 2>&1 | tail -3)"
pdftotext -layout -fixed 7.2 -f 5 -l 5 "$pdf" - | tr -d '\f' | normalise >"$E2E_DIR/pdf5.txt"
diff "$E2E_DIR/printed.txt" "$E2E_DIR/pdf5.txt" >&2 || e2e_fail "page 5 does not read as the printed page (diff above)"

# ---- A file that is not a PDF is not overwritten -------------------------------------
notes="$E2E_DIR/notes.pdf"
printf 'Shift notes: pump 7 bearing warm\n' >"$notes"
cp "$notes" "$E2E_DIR/notes.copy"
print_start_example_job --printer "$notes"
before=$(e2e_screen -e)
print_confirmed
e2e_wait_for " Program Error Window " 20
e2e_wait_for "An Error of Type  57"
e2e_send Space
e2e_wait_gone " Program Error Window "
e2e_poll 10 "the result screen back as it was" test "$(e2e_screen -e)" = "$before"
print_quit
cmp -s "$notes" "$E2E_DIR/notes.copy" || e2e_fail "the file that is not a PDF was changed"
[ "$(wc -l <"$E2E_DIR/stderr")" = 1 ] && grep -q "not a PDF that pages can be added to" "$E2E_DIR/stderr" ||
  e2e_fail "no one line on standard error saying why: $(cat "$E2E_DIR/stderr")"

# ---- No PDF and CUPS printer module beside the program ----------------------------
mkdir "$E2E_DIR/bare"
cp "$E2E_KORVA" "$E2E_DIR/bare/korva"
E2E_KORVA="$E2E_DIR/bare/korva"
bare_pdf="$E2E_DIR/bare/report.pdf"
print_start_example_job --printer "$bare_pdf"
before=$(e2e_screen -e)
print_confirmed
e2e_wait_for " Program Error Window " 20
e2e_wait_for "An Error of Type  57"
e2e_send Space
e2e_wait_gone " Program Error Window "
e2e_wait_gone "[ PRINT WINDOW ]"
e2e_poll 10 "the result screen back as it was" test "$(e2e_screen -e)" = "$before"
print_quit
[ ! -e "$bare_pdf" ] || e2e_fail "a PDF was written without the module"
[ "$(wc -l <"$E2E_DIR/stderr")" = 1 ] && grep -q "korva_pdf_cups.so" "$E2E_DIR/stderr" ||
  e2e_fail "no one line on standard error naming the missing module: $(cat "$E2E_DIR/stderr")"

e2e_pass
