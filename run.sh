#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quillomark: ./run.sh [file.qmk]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh"
exec "$here/build/quillomark" "$@"
