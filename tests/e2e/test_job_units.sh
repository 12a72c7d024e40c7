#!/usr/bin/env bash
# The units of a job: --units mm makes a new job a millimetre job, in a new job file and in
# the last-job file; a job file keeps its units, and other --units refuse it with one line,
# exit status 2 and the file as it was; a file of the first format is an inch job.
. "$(dirname "$0")/lib.sh" "$@"

units_of() {  # FILE: the units the job file names
  python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute(
    "SELECT value FROM job_value WHERE name = '"'units'"'").fetchone()[0])' "$1"
}
quit_korva() {
  e2e_send F10; e2e_wait_for "EXIT NOW (Y/N)"; e2e_type "y"; e2e_send Enter
  [ "$(e2e_wait_exit)" = 0 ] || e2e_fail "korva did not end after F10 and y"
}
refused() {  # FILE UNITS MESSAGE-AFTER-"FILE: "
  local file=$1 units=$2 why=$3 before status
  before=$(sha256sum "$file")
  set +e
  "$E2E_KORVA" --job "$file" --units "$units" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err"
  status=$?
  set -e
  [ "$status" = 2 ] || e2e_fail "--job $file --units $units: exit status $status"
  [ "$(cat "$E2E_DIR/err")" = "korva: $file: $why" ] || e2e_fail "--job $file --units $units said: $(cat "$E2E_DIR/err")"
  [ "$(sha256sum "$file")" = "$before" ] || e2e_fail "$file was changed"
  local side
  for side in -wal -shm -journal; do [ ! -e "$file$side" ] || e2e_fail "$file$side was made"; done
}

job="$E2E_DIR/pump.korva"
e2e_start_job --units mm --job "$job"
e2e_type "Acme Mill"; e2e_send Enter
quit_korva
[ "$(units_of "$job")" = mm ] || e2e_fail "the new job file names $(units_of "$job")"
refused "$job" inch "the job in this file is in mm (a job keeps its units): --units inch is refused"

# Reopened without --units, or with the same, the job is the millimetre job it was.
e2e_start_job --job "$job" --units=mm
e2e_wait_row 6 "Company             Acme Mill"
quit_korva
[ "$(units_of "$job")" = mm ] || e2e_fail "the reopened job file names $(units_of "$job")"

# The last-job file of a run without --job.
e2e_start_job --units mm
quit_korva
[ "$(units_of "$E2E_DIR/state/korva/last.korva")" = mm ] || e2e_fail "the last-job file is not a millimetre job"

# A file of the first format is an inch job.
old="$E2E_DIR/old.korva"
cp "$(dirname "$0")/../store/fixtures/version1.korva" "$old"
refused "$old" mm "the job in this file is in inch (a job keeps its units): --units mm is refused"
"$E2E_KORVA" --history "$old" --csv | python3 -c '
import csv, sys
rows = list(csv.DictReader(sys.stdin))
assert len(rows) == 1 and rows[0]["units"] == "inch" and rows[0]["vertical_front_foot_move"] == "8.6", rows
' || e2e_fail "--history of the first-format file"
e2e_start_job --job "$old"
e2e_wait_row 6 "Company             Acme Mill"
quit_korva
[ "$(units_of "$old")" = inch ] || e2e_fail "the first-format file, opened, names $(units_of "$old")"
e2e_pass
