# Sourced by run.sh and test.sh: installs what a fresh Debian machine lacks.
# shellcheck shell=bash
KORVA_PACKAGES="cmake g++ ninja-build pkg-config libncurses-dev libgtest-dev libcairo2-dev libqpdf-dev qpdf fonts-dejavu-core tmux poppler-utils groff-base libgmp-dev libsqlite3-dev libcups2-dev cups cups-client cups-bsd printer-driver-cups-pdf dpkg-dev file python3 clang"
# What only the tests need: lintian checks the Debian package.
KORVA_TEST_PACKAGES="lintian"

# The packages of $KORVA_PACKAGES and of the arguments that are not installed.
korva_missing_packages() {
  local missing="" p
  for p in $KORVA_PACKAGES "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  echo "$missing"
}

korva_install_deps() {
  local missing
  missing=$(korva_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "KORVA needs these packages:$missing" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get install -y$missing" >&2
    exit 1
  fi
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq $missing
}

korva_generator() {
  if command -v ninja >/dev/null 2>&1; then echo "-G Ninja"; fi
}

korva_configure_build() {
  local dir=$1; shift
  # shellcheck disable=SC2046
  cmake -S "$KORVA_ROOT" -B "$dir" $(korva_generator) -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$(nproc)"
}
