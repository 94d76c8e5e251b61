#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in build-fuzz
# and runs each for SECONDS (default 60) over its seed corpus in Fuzz/corpus/<target> (with the
# tokens of Fuzz/dictionaries/<target>.dict, where there is one), plus what
# earlier runs found in build-fuzz/fuzz-corpus/<target>. Fails when any target finds a crash, a
# leak, undefined behaviour, a hang or runaway memory; the input is left in
# build-fuzz/fuzz-artifacts/<target>/ and the run's log in build-fuzz/fuzz-logs/<target>.log.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]
#   VELMORA_FUZZ_JOBS   targets run at once (default: the number of cores)
#   VELMORA_FUZZ_SEED   a fixed random seed, for a run that can be repeated
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
build=${VELMORA_FUZZ_BUILD_DIR:-build-fuzz}

CXX=${VELMORA_FUZZ_CXX:-clang++} cmake -S . -B "$build" -G Ninja -DVELMORA_FUZZ=ON >/dev/null
cmake --build "$build"

targets=("$@")
((${#targets[@]})) || read -r -a targets < "$build/fuzzers.txt"
set -a
# shellcheck disable=SC1091
. "$build/sanitizer.env"
set +a
# Fake stack frames for use-after-return detection pile up over a long run (about 13 KB an input),
# until the run fails on its memory limit; the tests keep the check.
ASAN_OPTIONS+=:detect_stack_use_after_return=0

# Up to a few MiB per input, so that nesting and size attacks are within reach; one slow input or
# a run that holds too much memory counts as a failure.
run_one() {
  local target=$1 work="$build/fuzz-corpus/$1" artifacts="$build/fuzz-artifacts/$1/" log="$build/fuzz-logs/$1.log"
  mkdir -p "$work" "$artifacts" "$(dirname "$log")"
  local options=(-max_len=4194304 -timeout=30 -rss_limit_mb=2048 -max_total_time="$seconds"
                 -print_final_stats=1 -artifact_prefix="$artifacts")
  [[ -z ${VELMORA_FUZZ_SEED:-} ]] || options+=(-seed="$VELMORA_FUZZ_SEED")
  [[ ! -f Fuzz/dictionaries/$target.dict ]] || options+=(-dict="Fuzz/dictionaries/$target.dict")
  local started=$SECONDS status=0
  "$build/bin/$target" "${options[@]}" "$work" "Fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if ((status == 0)); then
    printf '%-26s passed  %10s runs  %5ss\n' "$target" "${runs:-?}" $((SECONDS - started))
  else
    printf '%-26s FAILED  %10s runs  %5ss  (log: %s)\n' "$target" "${runs:-?}" $((SECONDS - started)) "$log"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|artifact_prefix|Test unit written)' "$log" | head -5 | sed 's/^/    /'
    return 1
  fi
}
export -f run_one
export build seconds

jobs=${VELMORA_FUZZ_JOBS:-$(nproc)}
echo "fuzz: ${#targets[@]} targets, ${seconds}s each, $jobs at a time"
summary="$build/fuzz-logs/summary.txt"
mkdir -p "$(dirname "$summary")"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1" || true' _ {} | tee "$summary"
failed=$(grep -c ' FAILED ' "$summary" || true)
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
((failed == 0))
