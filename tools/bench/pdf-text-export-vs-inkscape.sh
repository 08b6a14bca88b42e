#!/usr/bin/env bash
# PDF export of 20 pages of frame text beside Inkscape's PDF export of the same lines, both as
# whole processes, in turn, in one run (build/tools/bench/bench_pdf_text_export). Inkscape is
# installed here when it is missing, and only here: the tests never need it.
#
#   tools/bench/pdf-text-export-vs-inkscape.sh [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
if ! command -v inkscape >/dev/null 2>&1; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! sudo -n true 2>/dev/null; then
      echo "inkscape is not installed, and installing it needs root (apt-get install -y inkscape)" >&2
      exit 2
    fi
    sudo="sudo -n"
  fi
  log="$(mktemp "${TMPDIR:-/tmp}/quillomark-inkscape-XXXXXX")"
  trap 'rm -f "$log"' EXIT
  export DEBIAN_FRONTEND=noninteractive
  if ! { $sudo apt-get install -y -qq --no-install-recommends inkscape ||
         { $sudo apt-get update -qq && $sudo apt-get install -y -qq --no-install-recommends inkscape; }; } >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
  fi
fi
cmake --build "$here/build" -j 4 --target bench_pdf_text_export
exec "$here/build/tools/bench/bench_pdf_text_export" "$@"
