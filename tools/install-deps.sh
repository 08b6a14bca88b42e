#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
# Runs `apt-get update` at most once, and only when something must be installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  # the fast linker the build picks when it is there
  mold
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6printsupport6
  libfreetype-dev libfontconfig-dev libgsf-1-dev libglib2.0-dev
  libpng-dev libjpeg62-turbo-dev libtiff-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # The faces documents name, through fontconfig's metric aliases: Arial, Times New Roman and
  # Courier New (Liberation; its 1.x release, which the GDI reference numbers in tests/data/gdi
  # were measured with: with 2.x beside it fontconfig would choose between two Liberation Sans),
  # Calibri and Cambria (Carlito, Caladea), Symbol (URW's Standard Symbols PS), and DejaVu,
  # fontconfig's own fallback. URW's set also gives the dingbats (D050000L) that, with its
  # symbol face, the build makes the symbol library of.
  fonts-liberation fonts-crosextra-carlito fonts-crosextra-caladea fonts-urw-base35 fonts-dejavu-core
  fonts-dejavu-extra
  qpdf poppler-utils ghostscript imagemagick python3 python3-olefile
  wamerican
  # the real-display suite (tests/display): an X server, a window manager, input and reading it back
  xvfb openbox xdotool xclip wmctrl x11-xserver-utils python3-xlib python3-numpy
  # the locale sources for the German locale below
  locales
)
# The fuzz build (tools/fuzz/run.sh passes --fuzz): clang and its libFuzzer and sanitizer runtimes.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# The export tests also run under a locale whose decimal separator is a comma; it is generated
# once when the machine has not got it (and skipped, not failed, where it cannot be made).
generate_comma_locale() {
  locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$' && return 0
  [ -d /usr/share/i18n/locales ] && command -v localedef >/dev/null || return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo -n"; fi
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || true
}

[ ${#missing[@]} -eq 0 ] && { generate_comma_locale; exit 0; }

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# apt's progress goes to a log that is shown only when the install fails.
log="$(mktemp "${TMPDIR:-/tmp}/quillomark-install-XXXXXX")"
trap 'rm -f "$log"' EXIT
if ! { $SUDO apt-get update -qq && $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
generate_comma_locale
