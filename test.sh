#!/usr/bin/env bash
# Runs every test under AddressSanitizer and UndefinedBehaviorSanitizer, then the tour.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh"
cmake --preset asan -S "$root" >/dev/null
cmake --build "$root/build/asan" -- -j"$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$root/build/asan" --output-on-failure
# The tour plays a release run against the sample server, from a user data folder of its own.
data_dir="$(mktemp -d)"
window_data_dir="$(mktemp -d)"
monkey_data_dir="$(mktemp -d)"
editor_data_dir="$(mktemp -d)"
editor_root="$(mktemp -d)"
trap 'rm -rf "$data_dir" "$window_data_dir" "$monkey_data_dir" "$editor_data_dir" "$editor_root"' EXIT
"$root/scripts/with_sample_server.sh" "$root/build/asan" --headless --tour --data-dir "$data_dir"
# The same road as the editor runs it: a copy of the sample's plain files, without the packed ones. (A
# copy, not links: the loader takes no file whose real place is outside the content folder.)
mkdir "$editor_root/content"
for entry in "$root/sample/content"/*; do
  [ "$(basename "$entry")" = packaged ] || cp -r "$entry" "$editor_root/content/"
done
cp -r "$root/sample/tour" "$editor_root/tour"
CLIENT_CONTENT="$editor_root/content" "$root/scripts/with_sample_server.sh" "$root/build/asan" --headless --tour \
  --data-dir "$editor_data_dir"
# A short run of the random player: taps, walks, fights, cuts of the connection and resets, and no
# crash, stuck screen or unprovoked error.
"$root/scripts/with_sample_server.sh" "$root/build/asan" --headless --monkey "${MONKEY_SECONDS:-300}" \
  --seed "${MONKEY_SEED:-1}" --data-dir "$monkey_data_dir"
# Once more in the window, on a virtual display and without a sound device. The display's own
# libraries keep some memory to the end, so leaks are checked by the runs above only.
ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/scripts/with_sample_server.sh" "$root/build/asan" --tour --data-dir "$window_data_dir"
