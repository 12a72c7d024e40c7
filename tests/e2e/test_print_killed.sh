#!/usr/bin/env bash
# A print killed part way never spoils its destination. With every write short and slow
# (the preloaded slow-writes library), --print is killed or ended by SIGTERM, SIGHUP or
# SIGINT at several points of its writing: a plain file then holds whole pages only once
# the next print is in, and a PDF is mended by the next print, which goes in: the file is
# a valid PDF of whole prints. A PDF destination that is a link to nowhere is refused and
# stays a link.
. "$(dirname "$0")/lib.sh" "$@"

[ -n "${KORVA_SLOW_WRITES:-}" ] && [ -r "$KORVA_SLOW_WRITES" ] || e2e_fail "KORVA_SLOW_WRITES names no library"
job="$E2E_DIR/pump.korva"
e2e_start_example_job --job "$job"
e2e_send Enter
e2e_wait_for " Horizontal Adjustments "
e2e_send Space
e2e_wait_for " Project Information "
e2e_send F10; e2e_wait_for "EXIT NOW (Y/N)"; e2e_type "y"; e2e_send Enter
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "the job did not end"

noterm() { env -u TERM -u DISPLAY "$E2E_KORVA" "$@" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err"; }

# killed DEST SIGNAL GROWTH: --print to DEST, slowed, ended by SIGNAL once DEST has grown
# by GROWTH bytes; prints "torn" when the signal came while the print was writing.
killed() {
  python3 - "$E2E_KORVA" "$job" "$@" <<'PY'
import os, signal, subprocess, sys, time
korva, job, dest, name, growth = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])
size = lambda: os.stat(dest).st_size if os.path.exists(dest) else 0
before = size()
env = dict(os.environ, LD_PRELOAD=os.environ["KORVA_SLOW_WRITES"])
env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
env.pop("TERM", None)
run = subprocess.Popen([korva, "--print", job, "--printer", dest], env=env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
deadline = time.monotonic() + 60
while size() < before + growth and run.poll() is None and time.monotonic() < deadline:
    time.sleep(0.0002)
if run.poll() is None:
    run.send_signal(getattr(signal, "SIG" + name))
status = run.wait()
print("torn" if status == -getattr(signal, "SIG" + name) and size() > before else "whole")
PY
}

# ---- A plain file: whole pages only -----------------------------------------------------
noterm --print "$job" --printer "$E2E_DIR/one.prn" || e2e_fail "--print: $(cat "$E2E_DIR/err")"
page=$(stat -c %s "$E2E_DIR/one.prn")
prn="$E2E_DIR/report.prn"
cp "$E2E_DIR/one.prn" "$prn"
torn=0
for point in "KILL 1" "KILL $((page / 3))" "TERM $((page / 2))" "HUP 100" "INT $((page - 70))" "KILL $((page - 2))"; do
  # shellcheck disable=SC2086
  [ "$(killed "$prn" $point)" = torn ] && torn=$((torn + 1))
  noterm --print "$job" --printer "$prn" || e2e_fail "the print after SIG$point: $(cat "$E2E_DIR/err")"
  python3 - "$prn" "$E2E_DIR/one.prn" <<'PY' || e2e_fail "after SIG$point the file holds a part page"
import sys
data, page = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
assert len(data) % len(page) == 0 and data == page * (len(data) // len(page)), (len(data), len(page))
PY
done
[ "$torn" -ge 3 ] || e2e_fail "only $torn of the signals came while a page was being written"
[ ! -e "$prn.korva-page" ] || e2e_fail "the page record outlived the next print"

# ---- A PDF: mended by the next print ------------------------------------------------------
pdf="$E2E_DIR/report.pdf"
noterm --print "$job" --printer "$pdf" || e2e_fail "--print to a PDF: $(cat "$E2E_DIR/err")"
per=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
grow=$(($(stat -c %s "$pdf") / 4))
prints=1
torn=0
for point in "KILL 1" "KILL 60" "KILL $grow" "KILL $((grow * 2))" "TERM $((grow * 3))"; do
  # shellcheck disable=SC2086
  [ "$(killed "$pdf" $point)" = torn ] && torn=$((torn + 1))
  noterm --print "$job" --printer "$pdf" || e2e_fail "the print after SIG$point: $(cat "$E2E_DIR/err")"
  qpdf --check "$pdf" >/dev/null 2>&1 || e2e_fail "after SIG$point: $(qpdf --check "$pdf" 2>&1 | tail -3)"
  pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
  [ $((pages % per)) = 0 ] && [ "$pages" -gt $((prints * per)) ] ||
    e2e_fail "after SIG$point the PDF has $pages pages, $per a print, $prints prints before"
  prints=$((pages / per))
done
[ "$torn" -ge 3 ] || e2e_fail "only $torn of the signals came while the PDF was being written"

# ---- A PDF destination that is a link to nowhere is refused and stays a link ----------------
ln -s "$E2E_DIR/elsewhere.pdf" "$E2E_DIR/link.pdf"
status=0
noterm --print "$job" --printer "$E2E_DIR/link.pdf" || status=$?
[ "$status" = 3 ] || e2e_fail "a print to a link to nowhere: status $status"
[ -L "$E2E_DIR/link.pdf" ] && [ ! -e "$E2E_DIR/elsewhere.pdf" ] || e2e_fail "the link to nowhere was replaced"
e2e_pass
