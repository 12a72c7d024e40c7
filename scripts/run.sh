#!/usr/bin/env bash
# Builds KORVA (installing what is missing) and runs it; arguments go to korva.
set -euo pipefail
KORVA_ROOT=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/deps.sh
. "$KORVA_ROOT/scripts/deps.sh"
korva_install_deps
# shellcheck disable=SC2046
cmake -S "$KORVA_ROOT" -B "$KORVA_ROOT/build" $(korva_generator) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$KORVA_ROOT/build" --target korva -j "$(nproc)" >/dev/null
exec "$KORVA_ROOT/build/korva" "$@"
