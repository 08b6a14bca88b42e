#!/usr/bin/env bash
# Configures (once) and builds the project in build/ with Ninja, with every warning an error.
# CI (CI=true) keeps only line tables as debug info, which compiles and links faster and still
# names the lines of a backtrace; a developer's build keeps full debug info for the debugger.
set -euo pipefail
cd "$(dirname "$0")/.."
debug_info=full
if [ "${CI:-}" = "true" ]; then
  debug_info=lines
fi
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLOMARK_WERROR=ON \
        -DQUILLOMARK_DEBUG_INFO="$debug_info"
fi
cmake --build build -j "$(nproc)"
