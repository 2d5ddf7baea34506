#!/usr/bin/env bash
# Builds the client and plays the sample world. Options are the client's own; see README.md.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target brevink-client -- -j"$(nproc)" >/dev/null
exec "$root/build/release/brevink-client" --content "$root/sample/content" "$@"
