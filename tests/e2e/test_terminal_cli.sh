#!/usr/bin/env bash
# The command line and the refusals that come before any screen: --help, --version, bad
# options, input or output that is not a terminal, and terminals korva cannot drive. Each
# refusal is one line on standard error and exit status 2, with the terminal untouched.
. "$(dirname "$0")/lib.sh" "$@"

out="$E2E_DIR/out" err="$E2E_DIR/err"

# run ARGS...: korva outside tmux; sets $status.
run() {
  status=0
  "$E2E_KORVA" "$@" >"$out" 2>"$err" </dev/null || status=$?
}
lines() { wc -l <"$1" | tr -d ' '; }

run --help
[ "$status" = 0 ] || e2e_fail "--help: exit status $status"
head -1 "$out" | grep -q '^Usage: korva' || e2e_fail "--help: no usage line"
grep -q -- '--printer DEST' "$out" || e2e_fail "--help does not describe --printer"
grep -q -- '--paper' "$out" || e2e_fail "--help does not describe --paper"
[ ! -s "$err" ] || e2e_fail "--help wrote to standard error"

run --version
[ "$status" = 0 ] || e2e_fail "--version: exit status $status"
grep -qE '^korva [0-9]+\.[0-9]+\.[0-9]+$' "$out" || e2e_fail "--version printed: $(cat "$out")"
[ "$(lines "$out")" = 1 ] || e2e_fail "--version printed more than one line"

for args in "--bogus" "stray-argument" "--paper legal" "--printer"; do
  # shellcheck disable=SC2086
  run $args
  [ "$status" = 2 ] || e2e_fail "'$args': exit status $status, not 2"
  [ "$(lines "$err")" = 1 ] || e2e_fail "'$args': not one line on standard error"
  [ ! -s "$out" ] || e2e_fail "'$args': wrote to standard output"
done

# Standard input that is not a terminal.
run
[ "$status" = 2 ] || e2e_fail "stdin not a terminal: exit status $status, not 2"
grep -q 'terminal' "$err" || e2e_fail "stdin not a terminal: message was: $(cat "$err")"
[ "$(lines "$err")" = 1 ] || e2e_fail "stdin not a terminal: not one line on standard error"

# In a terminal: standard output redirected, TERM unknown, unset, or without cursor addressing.
expect_refused() {
  local what=$1 mention=$2 status
  e2e_start
  status=$(e2e_wait_exit)
  [ "$status" = 2 ] || e2e_fail "$what: exit status $status, not 2"
  [ "$(lines "$E2E_DIR/stderr")" = 1 ] || e2e_fail "$what: not one line on standard error"
  grep -qF -- "$mention" "$E2E_DIR/stderr" || e2e_fail "$what: message was: $(cat "$E2E_DIR/stderr")"
  e2e_expect_restored
}

E2E_STDOUT="$E2E_DIR/screen-output"
expect_refused "stdout not a terminal" "terminal"
[ ! -s "$E2E_STDOUT" ] || e2e_fail "stdout not a terminal: escape sequences were written to it"
E2E_STDOUT=""

E2E_ENV=(TERM=no-such-terminal)
expect_refused "unknown TERM" "no-such-terminal"
E2E_ENV=(-u TERM)
expect_refused "TERM unset" "TERM"
E2E_ENV=(TERM=dumb)
expect_refused "TERM=dumb" "dumb"

e2e_pass
