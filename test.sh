#!/usr/bin/env bash
# Installs everything the checks need (scripts/install-deps.sh all), builds the debug preset
# (with sanitizers) and runs every test, runs the engine's tests of the optimised build, then checks
# the engine on the other real type and platforms against that build, and the web page.
# JOBS (default: the number of cores) bounds each build and each set of runs.
set -euo pipefail
cd "$(dirname "$0")"
export JOBS=${JOBS:-$(nproc)}

# Each stage's wall time, as it ends and again at the end.
times=()
stage() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  times+=("$(printf '%4d s  %s' $((SECONDS - start)) "$name")")
  echo "== $name: $((SECONDS - start)) s"
}

stage packages scripts/install-deps.sh all
# Each room includes only from the rooms it may use (README.md, Layout).
stage rooms scripts/check-rooms.sh
stage "debug build" bash -c 'cmake --preset debug >/dev/null && cmake --build --preset debug -j "$JOBS"'
stage "debug tests" ctest --preset debug -j "$JOBS"
# The text, core and simulator tests once more, optimised: nothing they check may depend on the
# build type. The same build gives the platform checks their reference traces.
stage "release engine tests" bash -c 'cmake --preset release >/dev/null &&
  cmake --build --preset release --target text_tests core_tests sim_tests valdrim-sim -j "$JOBS" &&
  build/release/tests/text/text_tests --gtest_brief=1 &&
  build/release/tests/core/core_tests --gtest_brief=1 &&
  build/release/tests/sim/sim_tests --gtest_brief=1'

# The same traces with the software extended real, under WebAssembly and on ARM64. ARM64 runs
# beside the other two: much of it is one emulated process at a time, and it shares only the
# reference traces with them (which the checks take turns to write). Its output comes at its end.
mkdir -p build/logs
arm64_start=$SECONDS
setsid scripts/check-platform.sh arm64 >build/logs/arm64.log 2>&1 &
arm64=$!
# Should a stage fail, the check beside it ends too, with all it started.
trap 'kill -- "-$arm64" 2>/dev/null || true' EXIT
stage "platform soft" scripts/check-platform.sh soft
stage "platform wasm" scripts/check-platform.sh wasm
arm64_status=0
wait "$arm64" || arm64_status=$?
trap - EXIT
cat build/logs/arm64.log
times+=("$(printf '%4d s  %s' $((SECONDS - arm64_start)) "platform arm64, beside soft and wasm")")
[ "$arm64_status" -eq 0 ] || { printf '%s\n' "${times[@]}"; exit "$arm64_status"; }
# The web page, built from the same engine, in Debian's Chromium; alone, since its battles run on
# the page's own timer.
stage "web page" web/test.sh
printf '%s\n' "${times[@]}"
