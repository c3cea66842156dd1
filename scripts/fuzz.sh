#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for its time budget, as many at once as there are cores; any
# finding fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORELL_FUZZ_DIR:-$root/build-fuzz}
export QUORELL_FUZZ_SECONDS=${QUORELL_FUZZ_SECONDS:-}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORELL_FUZZERS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

run_one() {
  local fuzzer=$1 name budget corpus
  name=$(basename "$fuzzer")
  budget=${QUORELL_FUZZ_SECONDS:-$(cat "$fuzzer.seconds" 2>/dev/null || echo 30)}
  corpus="$(dirname "$fuzzer")/../corpus/$name"
  mkdir -p "$corpus"
  if "$fuzzer" -max_total_time="$budget" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$(dirname "$fuzzer")/../$name-" "$corpus" >"$fuzzer.log" 2>&1; then
    echo "fuzzed $name for ${budget}s: no finding"
  else
    tail -n 60 "$fuzzer.log"
    echo "fuzzing $name found a fault" >&2
    return 1
  fi
}
export -f run_one

shopt -s nullglob
fuzzers=()
for f in "$build"/bin/fuzz_*; do
  [[ -x "$f" && "$(basename "$f")" != *.* ]] && fuzzers+=("$f")
done
((${#fuzzers[@]})) || exit 0
printf '%s\0' "${fuzzers[@]}" | xargs -0 -n1 -P"$(nproc)" bash -c 'run_one "$0"'
