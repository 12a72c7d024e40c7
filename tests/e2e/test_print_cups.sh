#!/usr/bin/env bash
# --printer cups:NAME and --printer cups through a real CUPS scheduler, which this test
# starts as root in a scratch folder of its own (its own cupsd.conf, cups-files.conf, spool
# and Unix socket; CUPS_SERVER points korva and the CUPS tools at it) and stops on every way
# out. A print reaches the printer (a file: device behind the Generic PDF Printer driver)
# as the report page and its graph page in a job titled "KORVA alignment report"; an
# unknown name and a scheduler that is not running are error 24, a stopped printer and one
# that refuses jobs 57, each with the job kept; PRINTER picks the default destination, and
# without --printer and without /dev/lp0 the CUPS default is used.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

skip() {
  e2e_log "SKIP: $*"
  e2e_pass
  exit 0
}
[ "$(id -u)" = 0 ] || skip "the test's own CUPS scheduler must be started as root"
for tool in cupsd lpadmin lpstat cupsdisable cupsreject pdfinfo pdftotext; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is missing (scripts/deps.sh installs cups, cups-client, cups-bsd, poppler-utils)"
done
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -f "$ppd" ] || skip "no Generic PDF Printer driver at $ppd (Debian cups-filters, which cups brings)"

# ---- The scheduler -----------------------------------------------------------------------
# Its own folder, which the filters (run as lp) must be able to enter.
cups=$(mktemp -d /tmp/korva-cups.XXXXXX)
chmod 755 "$cups"
mkdir -p "$cups/conf" "$cups/spool/tmp" "$cups/cache" "$cups/state" "$cups/log" "$cups/out"
socket="$cups/cups.sock"
cupsd_pid=""
cups_stop() {
  if [ -n "$cupsd_pid" ]; then
    kill -TERM "$cupsd_pid" 2>/dev/null || true
    local try
    for try in $(seq 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
    cupsd_pid=""
  fi
}
trap 'cups_stop; rm -rf "$cups"; e2e_cleanup' EXIT

cat >"$cups/conf/cupsd.conf" <<CONF
Listen $socket
Browsing No
WebInterface No
DefaultAuthType None
LogLevel warn
MaxJobs 100
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
cat >"$cups/conf/cups-files.conf" <<CONF
ServerRoot $cups/conf
RequestRoot $cups/spool
TempDir $cups/spool/tmp
CacheDir $cups/cache
StateDir $cups/state
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
FileDevice Yes
CONF
export CUPS_SERVER=$socket
cupsd -f -c "$cups/conf/cupsd.conf" -s "$cups/conf/cups-files.conf" >"$cups/log/cupsd.out" 2>&1 &
cupsd_pid=$!
scheduler_up() { [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; }
e2e_poll 20 "the scheduler up" scheduler_up
for printer in korva stopped refusing; do
  lpadmin -p "$printer" -v "file:$cups/out/$printer.pdf" -P "$ppd" -E 2>"$cups/log/lpadmin" ||
    e2e_fail "lpadmin could not add $printer: $(cat "$cups/log/lpadmin")"
done
cupsdisable stopped
cupsreject refusing
lpadmin -d korva
E2E_ENV=(CUPS_SERVER="$socket")

completed() { lpstat -W completed -o korva 2>/dev/null | wc -l; }

# cups_fault NUMBER ARGS...: one run whose print fails with NUMBER; the result screen and
# the whole job are back afterwards.
cups_fault() {
  local number=$1 before
  shift
  print_start_example_job "$@"
  before=$(e2e_screen -e)
  print_confirmed
  e2e_wait_for " Program Error Window " 20
  e2e_wait_for "An Error of Type  $number"
  e2e_send Space
  e2e_wait_gone " Program Error Window "
  e2e_wait_gone "[ PRINT WINDOW ]"
  e2e_poll 10 "the result screen back as it was" test "$(e2e_screen -e)" = "$before"
  e2e_send Enter
  e2e_wait_for " Horizontal Adjustments "
  e2e_send Enter
  e2e_wait_for " Project Information "
  e2e_wait_for "Acme Mill"
  print_quit
}

# ---- A print reaches the printer as the PDF page and its graphs ------------------------
print_start_example_job --printer cups:korva
print_and_return
print_quit
[ ! -s "$E2E_DIR/stderr" ] || e2e_fail "korva wrote to standard error: $(cat "$E2E_DIR/stderr")"
e2e_poll 20 "the job completed" test "$(completed)" = 1
out="$cups/out/korva.pdf"
pdfinfo "$out" >"$E2E_DIR/info" 2>&1 || e2e_fail "the printer's output is no PDF: $(head -c 200 "$out" | od -c | head -3)"
grep -q "^Pages: *2$" "$E2E_DIR/info" || e2e_fail "the printed PDF has not two pages: $(cat "$E2E_DIR/info")"
pdftotext -layout -f 1 -l 1 "$out" "$E2E_DIR/page1.txt"
pdftotext -f 2 -l 2 "$out" "$E2E_DIR/page2.txt"
grep -q "│          KORVA, Reverse Indicator Shaft Alignment" "$E2E_DIR/page1.txt" ||
  e2e_fail "page 1 of the printed PDF is not the report: $(head -5 "$E2E_DIR/page1.txt")"
grep -q "Vertical \[mils\], Up = (+)" "$E2E_DIR/page2.txt" ||
  e2e_fail "page 2 of the printed PDF is not the graph page: $(head -5 "$E2E_DIR/page2.txt")"
# The job's attributes, its title among them, reach the spool's control file soon after.
e2e_poll 20 "a job titled 'KORVA alignment report' in the spool" grep -aqF "KORVA alignment report" "$cups/spool/c00001"

# ---- The default destination: PRINTER, then the scheduler's own ------------------------
E2E_ENV=(CUPS_SERVER="$socket" PRINTER=stopped)
cups_fault 57 --printer cups
grep -q "stopped" "$E2E_DIR/stderr" || e2e_fail "no reason on standard error: $(cat "$E2E_DIR/stderr")"
E2E_ENV=(CUPS_SERVER="$socket")
if [ -e /dev/lp0 ]; then
  e2e_log "SKIP the default without --printer: this machine has /dev/lp0, which comes first"
else
  print_start_example_job
  print_and_return
  print_quit
  e2e_poll 20 "the default job completed" test "$(completed)" = 2
fi

# ---- Faults that keep the job ------------------------------------------------------------
cups_fault 24 --printer cups:nosuch
grep -q "no such destination" "$E2E_DIR/stderr" || e2e_fail "no reason on standard error: $(cat "$E2E_DIR/stderr")"
cups_fault 57 --printer cups:refusing
grep -q "not accepting jobs" "$E2E_DIR/stderr" || e2e_fail "no reason on standard error: $(cat "$E2E_DIR/stderr")"
cups_stop
cups_fault 24 --printer cups:korva
grep -q "no scheduler at $socket" "$E2E_DIR/stderr" || e2e_fail "no reason on standard error: $(cat "$E2E_DIR/stderr")"
e2e_pass
