#!/usr/bin/env bash
# Runs a client binary against the sample server: starts the server on a free loopback port, writes
# this run's configuration naming that port, runs the client with it and stops the server afterwards.
# Usage: scripts/with_sample_server.sh BUILD_DIR CLIENT_ARGUMENTS...
# CLIENT_CONTENT names another content folder for the client (the sample's by default).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
shift

run_dir="$(mktemp -d)"
server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
  rm -rf "$run_dir"
}
trap stop_server EXIT

config="$root/sample/content/Config"
version="$(sed -n 's/^ *"_version": *"\([^"]*\)".*/\1/p' "$config/GameConfig.json")"
# The game channel hangs up once after the first heroes-and-bag reply, so that the run shows the client
# reconnecting.
"$build/brevink-sample-server" --release "$root/sample/content/packaged" \
  --hotfix "$build/sample/hotfix_release" --version "$version" \
  --channel "$config/ServerUrlConfig.json" --drop-once ${SAMPLE_LOAD_ACTIONS:+--load-actions "$SAMPLE_LOAD_ACTIONS"} \
  --port-file "$run_dir/port" >"$run_dir/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  [ -s "$run_dir/port" ] && break
  kill -0 "$server_pid" 2>/dev/null || { cat "$run_dir/server.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$run_dir/port" ] || { echo "the sample server did not start" >&2; exit 1; }
port="$(cat "$run_dir/port")"
echo "sample server on 127.0.0.1:$port"

# The sample's configuration with every address of the sample server moved to this run's port.
sed "s#127\.0\.0\.1:8001#127.0.0.1:$port#g" "$config/ServerUrlConfig.json" >"$run_dir/ServerUrlConfig.json"
sed "s#\"@Config/ServerUrlConfig\"#\"@ServerUrlConfig\"#" "$config/GameConfig.json" >"$run_dir/GameConfig.json"

status=0
"$build/brevink-client" --content "${CLIENT_CONTENT:-$root/sample/content}" --config "$run_dir/GameConfig.json" "$@" || status=$?
exit "$status"
