#!/usr/bin/env bash
# Builds KORVA and every test (installing what is missing), runs them, then builds
# and runs them again under AddressSanitizer and UndefinedBehaviorSanitizer, then builds
# everything with clang and runs the unit tests.
set -euo pipefail
KORVA_ROOT=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/deps.sh
. "$KORVA_ROOT/scripts/deps.sh"
# shellcheck disable=SC2086
korva_install_deps $KORVA_TEST_PACKAGES
jobs=$(nproc)

# The unit tests in parallel; the end-to-end tests, which drive real terminals, one at a
# time so that they do not compete for the processors. A test that fails once fails the
# run: every wait in a test has the margin a loaded machine needs.
korva_ctest() {
  ctest --test-dir "$1" --output-on-failure -j "$jobs" -LE e2e
  ctest --test-dir "$1" --output-on-failure -L e2e
}

# The first pass is a Release build (-O3), so that the optimiser's warnings are errors too.
echo "== build and test (Release) =="
korva_configure_build "$KORVA_ROOT/build" -DKORVA_WERROR=ON -DCMAKE_BUILD_TYPE=Release
korva_ctest "$KORVA_ROOT/build"

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
korva_configure_build "$KORVA_ROOT/build-sanitize" -DKORVA_WERROR=ON -DKORVA_SANITIZE=ON
korva_ctest "$KORVA_ROOT/build-sanitize"

# The third pass builds with clang, so that its warnings are errors too; the unit tests
# show that its build works (the end-to-end tests would repeat the first pass's).
echo "== build with clang and run the unit tests =="
unset ASAN_OPTIONS UBSAN_OPTIONS
CXX=clang++ korva_configure_build "$KORVA_ROOT/build-clang" -DKORVA_WERROR=ON -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$KORVA_ROOT/build-clang" --output-on-failure -j "$jobs" -LE e2e
