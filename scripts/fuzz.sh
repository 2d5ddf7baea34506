#!/usr/bin/env bash
# Builds the fuzzers and runs one or all of them, each from its seed corpus, for a while.
#   scripts/fuzz.sh [target|all] [seconds]   targets: tables replies texts hotfix scenes (default: all, 600)
# New inputs and crashes go to <build>/fuzz-work/<target>/; keep an input that found a fault, once
# mended, under fuzz/regressions/<target>/, where the tests replay it. BREVINK_FUZZ_BUILD names the
# build folder (default build/fuzz), BREVINK_JOBS the build's parallel jobs. To follow one input with
# its log: BREVINK_FUZZ_LOG=1 <build>/fuzz_<target> <file>.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
all_targets=(tables replies texts hotfix scenes)
target="${1:-all}"
seconds="${2:-600}"
if [ "$target" = all ]; then
  targets=("${all_targets[@]}")
elif [[ " ${all_targets[*]} " == *" $target "* ]]; then
  targets=("$target")
else
  echo "scripts/fuzz.sh: unknown target \"$target\" (one of: ${all_targets[*]}, all)" >&2
  exit 2
fi
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "scripts/fuzz.sh: seconds must be a whole number above 0, not \"$seconds\"" >&2
  exit 2
fi

"$root/scripts/setup.sh"
build="${BREVINK_FUZZ_BUILD:-$root/build/fuzz}"
cmake --preset fuzz -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}" -- -j"${BREVINK_JOBS:-$(nproc)}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for name in "${targets[@]}"; do
  work="$build/fuzz-work/$name"
  mkdir -p "$work/corpus" "$work/artifacts"
  options=(-max_total_time="$seconds" -jobs=1 -workers=1 -print_final_stats=1 -artifact_prefix="$work/artifacts/")
  [ -f "$root/fuzz/dictionaries/$name.dict" ] && options+=(-dict="$root/fuzz/dictionaries/$name.dict")
  echo "fuzzing $name for $seconds s; log: $work/fuzz-0.log"
  # One job, one worker: the fuzzer shares the machine. New inputs go to the first corpus folder.
  (cd "$work" && "$build/fuzz_$name" "${options[@]}" "$work/corpus" "$root/fuzz/corpus/$name") || status=1
  tail -n 12 "$work/fuzz-0.log" || true
  if compgen -G "$work/artifacts/*" >/dev/null; then
    echo "$name: inputs that failed are in $work/artifacts/"
    status=1
  fi
done
exit $status
