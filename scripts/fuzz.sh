#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer),
# seeds each one's corpus and runs each for its time budget, as many at once
# as there are cores; any finding fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORELL_FUZZ_DIR:-$root/build-fuzz}
export QUORELL_FUZZ_SECONDS=${QUORELL_FUZZ_SECONDS:-}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORELL_FUZZERS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

# The default setting files come from the regular build (the fuzzing tree
# does not write them).
regular=${QUORELL_BUILD_DIR:-$root/build}
[[ -f "$regular/build.ninja" ]] ||
  cmake -S "$root" -B "$regular" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$regular" -j"$(nproc)" --target tarnel_default_files reader_reply_seeds >/dev/null
default_files="$regular/bin/DefaultFiles"
# The reply fuzzers' seeds: the simulated reader's replies, recorded.
reply_seeds="$build/reply-seeds"
rm -rf "$reply_seeds"
"$regular/bin/reader_reply_seeds" "$reply_seeds"

# Hexadecimal text as bytes.
hex_bytes() {
  local hex=$1 escaped="" i
  for ((i = 0; i + 1 < ${#hex}; i += 2)); do escaped+="\\x${hex:i:2}"; done
  printf '%b' "$escaped"
}

# The bytes the Data lines of a setting file hold, in line order.
image_bytes() {
  local line
  tr -d '\r' <"$1" | sed -n 's/^Data\([0-9]*\)=\([0-9A-Fa-f]*\)$/\1 \2/p' | sort -n |
    while read -r _ line; do hex_bytes "$line"; done
}

# Copies the seeds the build lists for a fuzzer (<fuzzer>.seeds: kind,
# prefix, file pattern a line) into its working corpus.
seed_corpus() {
  local list="$1.seeds" corpus=$2 kind prefix pattern file target
  [[ -f "$list" ]] || return 0
  while read -r kind prefix pattern; do
    pattern=${pattern//@DEFAULT_FILES@/$default_files}
    pattern=${pattern//@REPLY_SEEDS@/$reply_seeds}
    local files=()
    mapfile -t files < <(compgen -G "$pattern" || true)
    for file in "${files[@]}"; do
      [[ -f "$file" ]] || continue
      target="$corpus/seed-$kind-$prefix-$(basename "$file")"
      {
        [[ "$prefix" == - ]] || hex_bytes "$prefix"
        if [[ "$kind" == image ]]; then image_bytes "$file"; else cat "$file"; fi
      } >"$target"
    done
  done <"$list"
}

run_one() {
  local fuzzer=$1 name budget corpus
  name=$(basename "$fuzzer")
  budget=${QUORELL_FUZZ_SECONDS:-$(cat "$fuzzer.seconds" 2>/dev/null || echo 30)}
  corpus="$(dirname "$fuzzer")/../corpus/$name"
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
for f in "${fuzzers[@]}"; do
  corpus="$build/corpus/$(basename "$f")"
  mkdir -p "$corpus"
  seed_corpus "$f" "$corpus"
  echo "seeded $(basename "$f") with $(find "$corpus" -name 'seed-*' | wc -l) files"
done
printf '%s\0' "${fuzzers[@]}" | xargs -0 -n1 -P"$(nproc)" bash -c 'run_one "$0"'
