#!/usr/bin/env bash
# Fresh Debian 12: installs what is missing, builds, runs the fuzz targets for
# a bounded time each, then every test (CTest's summary closes the output).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORELL_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
"$root/scripts/fuzz.sh"
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure
