#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; non-zero on any failure.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh"
export QT_QPA_PLATFORM=offscreen
# The suites' scratch files go to a folder of this run's own, so that two runs side by side never
# overwrite each other's files (GoogleTest's TempDir() follows TEST_TMPDIR).
export TEST_TMPDIR="$(mktemp -d "${TMPDIR:-/tmp}/quillomark-tests-XXXXXX")"
trap 'rm -rf "$TEST_TMPDIR"' EXIT
cd "$here/build"
ctest --output-on-failure --timeout 300 -j "$(nproc)" "$@"
