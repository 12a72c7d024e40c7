#!/usr/bin/env bash
# The PDF's graph and history pages read cleanly with texts that fill their fields and a
# planned move and a soft-foot check: no two words of a page overlap (pdftotext -bbox), a
# 25-character project keeps a blank before "DATE:", and the soft-foot table stands inside
# the page's frame.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

pdf="$E2E_DIR/report.pdf"
e2e_start_job --job "$E2E_DIR/pump.korva" --printer "$pdf"
for text in "Northern Paper Mill Works" "J. Smith-Kowalczyk Senior" "PM2 white water pump P-20" \
  "Fan pump motor 315 kW 4po" "White water pump P-20 2ND"; do
  e2e_type "$text"; e2e_send Enter
done
e2e_send Enter
e2e_wait_for "Desired Readings Known"
e2e_send Enter
e2e_wait_for " Project Information "
e2e_send Escape
e2e_enter_dimensions
e2e_wait_for " Desired Indicator Readings "
e2e_send Escape
e2e_type_actual_readings
e2e_enter_tolerances 2 .5
e2e_wait_for " Actual Indicator Readings "
e2e_send Escape
e2e_wait_for " Vertical Adjustments "
# A soft-foot check whose table fills its columns, under the graphs.
e2e_send F6
e2e_wait_for "Soft Foot Check"
e2e_send Enter
e2e_wait_for " Soft Foot Check "
for reading in 12.75 -3.5 x2 999.9; do
  e2e_type "$reading"
  e2e_send Enter
done
e2e_wait_for "Worst foot:"
e2e_send Escape
e2e_wait_gone " Soft Foot Check "
# A planned move of part of the answer, whose note goes beside the plane titles.
e2e_send F6
e2e_wait_for "Tools"
e2e_send Down Down Down Enter
e2e_wait_for " Planned Move "
e2e_send BSpace BSpace BSpace
e2e_type "4.3"
e2e_send Enter BSpace BSpace BSpace BSpace
e2e_type "6.3"
e2e_send Enter
e2e_send Escape
e2e_wait_gone " Planned Move "
print_and_return
# A second pass, so that the next print has a history page.
e2e_send Space
e2e_wait_for " Horizontal Adjustments "
e2e_send Space
e2e_wait_for " Project Information "
for screen in " Equipment Dimensions " " Desired Indicator Readings " " Actual Indicator Readings " " Vertical Adjustments "; do
  e2e_send Escape
  e2e_wait_for "$screen"
done
print_and_return
print_quit
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
[ "$pages" -ge 5 ] || e2e_fail "the PDF has $pages pages"
pdftotext -bbox "$pdf" "$E2E_DIR/boxes.html"
[ -z "${KORVA_KEEP_PDF:-}" ] || cp "$pdf" "$KORVA_KEEP_PDF"
python3 - "$E2E_DIR/boxes.html" <<'PY' || e2e_fail "overprinted text in the PDF"
import re, sys
from html import unescape
pages = re.split(r"<page ", open(sys.argv[1], encoding="utf-8").read())[1:]
word = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>')
bad = []
checked = 0
for number, page in enumerate(pages, 1):
    boxes = [(float(a), float(b), float(c), float(d), unescape(t)) for a, b, c, d, t in word.findall(page)]
    texts = " ".join(b[4] for b in boxes)
    # The report page is the printer's page as it is; the graph and history pages are ours.
    if "Graphs" not in texts and "History" not in texts:
        continue
    checked += 1
    # The soft-foot table stands inside the heading's frame.
    frame = [b for b in boxes if b[4].startswith("\u250c")]
    soft = [b for b in boxes if b[4] == "Soft"]
    worst = [b for b in boxes if b[4] == "Worst"]
    if frame and soft and worst:
        # Between the borders: the frame's rule is 70 characters, its borders the first and last.
        cell = (frame[0][2] - frame[0][0]) / 70
        left, right = frame[0][0] + cell * 0.9, frame[0][2] - cell * 0.9
        for (x0, y0, x1, y1, t) in boxes:
            if soft[0][1] - 0.5 <= y0 and y1 <= worst[0][3] + 0.5 and not (left <= x0 and x1 <= right):
                bad.append(f"page {number}: '{t}' of the soft-foot table is outside the frame")
    elif "Graphs" in texts:
        bad.append(f"page {number}: no soft-foot table in its frame")
    # The frame's lines are drawn through the type's line height: words only.
    boxes = [b for b in boxes if not any(0x2500 <= ord(c) <= 0x257F for c in b[4])]
    for i, (x0, y0, x1, y1, t) in enumerate(boxes):
        if "DATE:" in t and t != "DATE:":
            bad.append(f"page {number}: '{t}' runs into DATE:")
        for (u0, v0, u1, v1, s) in boxes[i + 1:]:
            # Type boxes are taller than their lines: words on one line overlap in height
            # by most of it, words of neighbouring lines by a little.
            height = min(y1 - y0, v1 - v0)
            if min(x1, u1) - max(x0, u0) > 0.5 and min(y1, v1) - max(y0, v0) > 0.5 * height:
                bad.append(f"page {number}: '{t}' and '{s}' overlap")
if checked < 2:
    bad.append(f"only {checked} graph or history pages")
if bad:
    print("\n".join(bad[:20]))
    sys.exit(1)
PY
e2e_pass
