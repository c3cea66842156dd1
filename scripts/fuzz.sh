#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer),
# seeds each one's corpus and runs each until it has had its time and its
# least number of executions, whichever comes later, but never past its
# ceiling; any finding fails the run. Half the cores fuzz at once (a fuzzer
# per core starves them all on a loaded machine), counting the cores the
# machine's CPU quota allows, and the times shrink so that the step's wall
# time stays near its budget on a machine with few cores.
#   QUORELL_FUZZ_SECONDS       every target's time (default: its own, <fuzzer>.seconds)
#   QUORELL_FUZZ_MIN_RUNS      every target's least executions (default: its own,
#                              <fuzzer>.runs, else 20000)
#   QUORELL_FUZZ_JOBS          targets at once (default: half the cores)
#   QUORELL_FUZZ_WALL          the step's budget in seconds for the times (default 180)
#   QUORELL_FUZZ_CEILING       a target's ceiling in times its time (default 3)
#   QUORELL_FUZZ_STEP_CEILING  seconds after which no target goes on for its
#                              executions (default twice the budget)
#   QUORELL_FUZZ_INPUT_TIMEOUT seconds one input may take before it counts as a
#                              hang (default 30: far past any input's time on a
#                              loaded machine, while a real hang still runs into it)
#   QUORELL_BUILD_JOBS         build jobs (default: every core)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORELL_FUZZ_DIR:-$root/build-fuzz}
export QUORELL_FUZZ_SECONDS=${QUORELL_FUZZ_SECONDS:-}
export QUORELL_FUZZ_INPUT_TIMEOUT=${QUORELL_FUZZ_INPUT_TIMEOUT:-30}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORELL_FUZZERS=ON >/dev/null
cmake --build "$build" -j"${QUORELL_BUILD_JOBS:-$(nproc)}"

# The default setting files come from the regular build (the fuzzing tree
# does not write them).
regular=${QUORELL_BUILD_DIR:-$root/build}
[[ -f "$regular/build.ninja" ]] ||
  cmake -S "$root" -B "$regular" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$regular" -j"${QUORELL_BUILD_JOBS:-$(nproc)}" --target tarnel_default_files reader_reply_seeds >/dev/null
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

# Executions a libFuzzer log reports (its final statistics).
executions_in() {
  sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$1" | tail -n 1
}
export -f executions_in

# run_one FUZZER SECONDS MIN_RUNS CEILING_SECONDS DEADLINE (seconds since the epoch)
run_one() {
  local fuzzer=$1 seconds=$2 min_runs=$3 ceiling=$4 deadline=$5 name corpus log tmp
  # The step's deadline cuts the ceiling, never the target's own time.
  local left=$((deadline - $(date +%s)))
  ((ceiling <= left)) || ceiling=$left
  ((ceiling >= seconds)) || ceiling=$seconds
  name=$(basename "$fuzzer")
  corpus="$(dirname "$fuzzer")/../corpus/$name"
  log="$fuzzer.log"
  # The fuzzer's own temporary files stay in a folder of its own, removed after.
  tmp=$(mktemp -d "$(dirname "$fuzzer")/../fuzz-tmp-$name-XXXXXX")
  : >"$log"
  local runs=0 started=$SECONDS spent=0 pass=0 got limit
  while :; do
    if ((pass == 0)); then
      limit=(-max_total_time="$seconds")
    else
      limit=(-runs=$((min_runs - runs)) -max_total_time=$((ceiling - spent)))
    fi
    if ! TMPDIR="$tmp" "$fuzzer" "${limit[@]}" -timeout="$QUORELL_FUZZ_INPUT_TIMEOUT" -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$(dirname "$fuzzer")/../$name-" "$corpus" >"$log.pass" 2>&1; then
      cat "$log.pass" >>"$log"
      rm -rf "$tmp" "$log.pass"
      tail -n 60 "$log"
      echo "fuzzing $name found a fault" >&2
      return 1
    fi
    cat "$log.pass" >>"$log"
    got=$(executions_in "$log.pass")
    runs=$((runs + ${got:-0}))
    spent=$((SECONDS - started))
    pass=$((pass + 1))
    # Enough executions, the ceiling reached, or four passes run.
    ((runs < min_runs && spent + 1 < ceiling && pass < 4)) || break
  done
  rm -rf "$tmp" "$log.pass"
  local note=""
  ((runs >= min_runs)) || note=" (short of its $min_runs: stopped at ${ceiling}s)"
  echo "fuzzed $name: $runs executions in ${spent}s$note; no finding"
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

# The cores this process may use: its CPU set, cut to a CPU quota if the
# control group sets one (a container's nproc counts the host's cores).
usable_cores() {
  local cores quota period
  cores=$(nproc)
  if [[ -r /sys/fs/cgroup/cpu.max ]]; then
    read -r quota period </sys/fs/cgroup/cpu.max
  elif [[ -r /sys/fs/cgroup/cpu/cpu.cfs_quota_us ]]; then
    quota=$(cat /sys/fs/cgroup/cpu/cpu.cfs_quota_us)
    period=$(cat /sys/fs/cgroup/cpu/cpu.cfs_period_us)
  fi
  if [[ "${quota:-max}" =~ ^[0-9]+$ && "${period:-0}" =~ ^[1-9][0-9]*$ ]]; then
    quota=$(((quota + period - 1) / period))
    ((quota >= 1 && quota < cores)) && cores=$quota
  fi
  echo "$cores"
}

cores=$(usable_cores)
jobs=${QUORELL_FUZZ_JOBS:-$((cores / 2))}
((jobs >= 1)) || jobs=1
wall=${QUORELL_FUZZ_WALL:-180}
ceiling_factor=${QUORELL_FUZZ_CEILING:-3}
# No target goes on for its executions past this many seconds from here.
step_ceiling=${QUORELL_FUZZ_STEP_CEILING:-$((2 * wall))}
# Each target's own time; all of them, shared over the slots, must fit the
# step's budget, or every time shrinks alike (the least executions still hold).
seconds=() total=0
for f in "${fuzzers[@]}"; do
  s=${QUORELL_FUZZ_SECONDS:-$(cat "$f.seconds" 2>/dev/null || echo 30)}
  seconds+=("$s")
  total=$((total + s))
done
jobs_args=()
for i in "${!fuzzers[@]}"; do
  f=${fuzzers[i]}
  s=${seconds[i]}
  if [[ -z "${QUORELL_FUZZ_SECONDS:-}" ]] && ((total > wall * jobs)); then
    s=$(((s * wall * jobs + total - 1) / total))
    ((s >= 5)) || s=5
  fi
  min_runs=${QUORELL_FUZZ_MIN_RUNS:-$(cat "$f.runs" 2>/dev/null || echo 20000)}
  jobs_args+=("$f" "$s" "$min_runs" $((s * ceiling_factor)) $(($(date +%s) + step_ceiling)))
done
echo "fuzzing ${#fuzzers[@]} targets, $jobs at once on $cores cores"
step_started=$SECONDS
status=0
printf '%s\0' "${jobs_args[@]}" | xargs -0 -n5 -P"$jobs" bash -c 'run_one "$@"' run_one || status=$?
echo "fuzz step: $((SECONDS - step_started))s"
exit "$status"
