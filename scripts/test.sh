#!/usr/bin/env bash
# Fresh Debian 12: installs what is missing, builds, runs every test, then the
# fuzz targets for a bounded time each.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORELL_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure
"$root/scripts/fuzz.sh"
