#!/usr/bin/env bash
# Configures and builds the program, its libraries and its tests in build/.
# With -DQUORELL_PCH=ON and ccache as compiler launcher, the ccache sloppiness
# that precompiled headers need comes from cmake/QuorellBuildWeight.cmake;
# nothing to set here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORELL_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
