#!/usr/bin/env bash
# Builds the client and plays the sample world. Options are the client's own; see README.md.
# Without --config the sample server is started on a free loopback port, named to the client in a
# configuration written for this run, and stopped when the client exits.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target brevink-client brevink-sample-server sample_release -- -j"$(nproc)" >/dev/null

for argument in "$@"; do
  case "$argument" in
    --config|--config=*) exec "$root/build/release/brevink-client" --content "$root/sample/content" "$@" ;;
  esac
done
exec "$root/scripts/with_sample_server.sh" "$root/build/release" "$@"
