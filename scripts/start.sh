#!/usr/bin/env bash
# Fresh Debian 12: installs what is missing, builds, starts Quorell_2D on the shipped sample data.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "${QUORELL_BUILD_DIR:-$root/build}/bin/Quorell_2D" "$@"
