#!/usr/bin/env bash
# Plays millions of random keys, mouse reports and resizes into the whole program under
# AddressSanitizer and UndefinedBehaviorSanitizer, and prints how many events ran.
#   bench/random_events.sh [EVENTS [SEED]]     (default 2000000 events, a seed from the clock)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
events=${1:-2000000}
seed=${2:-}
build="$root/build-random-events"

if ! grep -q 'add_subdirectory(bench)' "$root/CMakeLists.txt"; then
  echo "bench/random_events.sh: CMakeLists.txt does not build bench/ (add_subdirectory(bench))" >&2
  exit 2
fi
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
mkdir -p "$build"
log="$build/random_events_build.log"
if ! { cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVA_SANITIZE=ON &&
       cmake --build "$build" --target korva_random_events -j "$(nproc)"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "bench/random_events.sh: the build failed (above)" >&2
  exit 2
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
args=(--events "$events")
[ -n "$seed" ] && args+=(--seed "$seed")
exec "$build/bench/korva_random_events" "${args[@]}"
