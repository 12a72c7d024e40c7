#!/usr/bin/env bash
# Job files made to harm: a trigger that would empty the history, a trigger whose RAISE()
# text would retitle the terminal, a pass whose D1 is stored as a text, and a FIFO where
# the journal or the log belongs. --job, --history and --print each refuse every one with
# the same line, exit status 2, no control character on standard error, nothing hanging,
# and the file and its folder as they were.
. "$(dirname "$0")/lib.sh" "$@"

work="$E2E_DIR/files"
mkdir -p "$work"

e2e_start_job --job "$work/base.korva"
e2e_type "Acme Mill"; e2e_send Enter
e2e_send F10; e2e_wait_for "EXIT NOW (Y/N)"; e2e_type "y"; e2e_send Enter
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "the first job did not end"

# FILE SQL...: a copy of the base job with two passes, then the statements run on it.
make() {
  local file=$1
  shift
  cp "$work/base.korva" "$file"
  python3 - "$file" "$@" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("PRAGMA journal_mode = DELETE")
for n in (1, 2):
    db.execute("INSERT INTO pass (id, recorded_at, vertical_acceptable, horizontal_acceptable)"
               " VALUES (?, '2026-12-22T09:00:00+01:00', 1, 1)", (n,))
    db.execute("INSERT INTO pass_value VALUES (?, 'd1CouplingSpan', 10.0)", (n,))
for sql in sys.argv[2:]:
    db.execute(sql)
db.close()
PY
}

check() {  # FILE MESSAGE-AFTER-"FILE: "
  local file=$1 why=$2 before status option side
  before=$(sha256sum "$file")
  for option in --job --history --print; do
    set +e
    timeout 10 "$E2E_KORVA" "$option" "$file" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err"
    status=$?
    set -e
    [ "$status" = 2 ] || e2e_fail "$option $file: exit status $status"
    [ "$(cat "$E2E_DIR/err")" = "korva: $file: $why" ] || e2e_fail "$option $file said: $(cat -v "$E2E_DIR/err")"
    ! LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' <"$E2E_DIR/err") || e2e_fail "$option $file: a control character"
    [ ! -s "$E2E_DIR/out" ] || e2e_fail "$option $file wrote to standard output"
    [ "$(sha256sum "$file")" = "$before" ] || e2e_fail "$option $file changed the file"
    for side in -wal -shm; do
      [ ! -e "$file$side" ] || [ -p "$file$side" ] || e2e_fail "$option $file made $file$side"
    done
  done
}

make "$work/wipe.korva" "CREATE TRIGGER wipe AFTER INSERT ON job_value BEGIN DELETE FROM pass; END"
check "$work/wipe.korva" "not a job file as KORVA writes it (it holds the trigger wipe, which KORVA never makes)"
make "$work/title.korva" \
  "CREATE TRIGGER title BEFORE INSERT ON job_value BEGIN SELECT RAISE(ABORT, '"$'\e]2;owned\a'"'); END"
check "$work/title.korva" "not a job file as KORVA writes it (it holds the trigger title, which KORVA never makes)"
make "$work/typed.korva" "UPDATE pass_value SET value = 'abc' WHERE pass_id = 2"
check "$work/typed.korva" \
  "the file is damaged at pass 2, the value d1CouplingSpan (\"abc\" is not a value it can hold)"

for side in -journal -wal; do
  make "$work/fifo$side.korva"
  mkfifo "$work/fifo$side.korva$side"
  check "$work/fifo$side.korva" "$work/fifo$side.korva$side is not a regular file"
done

e2e_pass
