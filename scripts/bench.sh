#!/usr/bin/env bash
# Builds the release preset and prints each speed figure: the ratio of two measurements taken in the
# same run, beside its target. With --check, exits non-zero when a figure misses its target.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
check=()
for argument in "$@"; do
  case "$argument" in
    --check) check=(--check) ;;
    *)
      echo "scripts/bench.sh: unknown option \"$argument\" (the only option is --check)" >&2
      exit 2
      ;;
  esac
done
"$root/scripts/setup.sh"
# Quiet unless something fails.
quietly() {
  local output
  if ! output="$("$@" 2>&1)"; then
    echo "$output" >&2
    echo "scripts/bench.sh: failed: $*" >&2
    exit 1
  fi
}
cd "$root"
quietly cmake --preset release
quietly cmake --build build/release --target brevink_bench -- -j"$(nproc)"
exec "$root/build/release/brevink_bench" "${check[@]}"
