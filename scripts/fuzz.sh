#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for its time budget; any finding fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORELL_FUZZ_DIR:-$root/build-fuzz}
seconds=${QUORELL_FUZZ_SECONDS:-}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORELL_FUZZERS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
shopt -s nullglob
for fuzzer in "$build"/bin/fuzz_*; do
  name=$(basename "$fuzzer")
  [[ -x "$fuzzer" && "$name" != *.* ]] || continue
  budget=${seconds:-$(cat "$fuzzer.seconds" 2>/dev/null || echo 30)}
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzzing $name for ${budget}s"
  "$fuzzer" -max_total_time="$budget" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$build/" "$corpus" 2>"$build/$name.log" || {
    tail -n 60 "$build/$name.log"
    echo "fuzzing $name found a fault" >&2
    exit 1
  }
done
