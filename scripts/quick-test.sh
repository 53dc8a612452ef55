#!/usr/bin/env bash
# The quick loop after a change: builds one room's tests in the debug preset (sanitizers on) and
# runs them, or runs some of the page's test files in Chromium.
#   scripts/quick-test.sh ROOM ...          ROOM: a folder of tests/ (text, core, frontend, sim, web,
#                                           platform, pictures, windows, dist), its ctest label
#   scripts/quick-test.sh web/test/FILE ... those files of the page's tests (web/test.sh FILE ...)
# JOBS (default: the number of cores) bounds the build and the runs.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}

usage="usage: scripts/quick-test.sh ROOM ... | web/test/FILE ..."
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
if [[ $1 == web/test/* ]]; then
  exec web/test.sh "$@"
fi
targets=()
labels=()
for room in "$@"; do
  [ -d "tests/$room" ] || { echo "no tests/$room: $usage" >&2; exit 2; }
  targets+=("tests/$room/all")
  labels+=("^$room\$")
done
[ -f build/debug/build.ninja ] || cmake --preset debug >/dev/null
cmake --build --preset debug --target "${targets[@]}" -j "$JOBS"
ctest --preset debug -j "$JOBS" -L "$(IFS='|'; echo "${labels[*]}")"
