#!/usr/bin/env bash
# Fresh Debian 12: installs what is missing, builds, runs the fuzz targets for
# a bounded time each, then every test: first all but the soak, then the soak
# on its own (it loads every processor on purpose, which tests with a
# user-facing time must not share). CTest's summaries close the output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORELL_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
"$root/scripts/fuzz.sh"
status=0
# A step that ran no test fails (a label lost or a listing gone wrong).
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure --no-tests=error \
  --label-exclude "^soak$" || status=$?
# The soak's families side by side, as it loads the machine for them.
ctest --test-dir "$build" -j3 --output-on-failure --no-tests=error --label-regex "^soak$" ||
  status=$?
exit "$status"
