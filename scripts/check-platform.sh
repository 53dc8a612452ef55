#!/usr/bin/env bash
# Installs what it needs, builds the engine for another platform, or with the software extended
# real, and checks that valdrim-sim writes the same traces there as the native optimised build
# (the release preset) on a set of long runs. JOBS (default: the number of cores) bounds the
# build and the runs at once.
#   soft   the software extended real on this machine
#   wasm   emscripten, run under Node.js
#   arm64  Debian's cross compiler, run under qemu-user
# Each runs its tests (the text, core and simulator tests) first.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}

usage="usage: scripts/check-platform.sh soft|wasm|arm64"
[ $# -eq 1 ] || { echo "$usage" >&2; exit 2; }
platform=$1
case "$platform" in
  soft) group=test other=(build/soft/sim/valdrim-sim) ;;
  wasm) group=wasm other=(node build/wasm/sim/valdrim-sim.js) ;;
  arm64) group=cross other=(qemu-aarch64 -L /usr/aarch64-linux-gnu build/arm64/sim/valdrim-sim) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
scripts/install-deps.sh "$group"

cmake --preset "$platform" >/dev/null
cmake --build --preset "$platform" -j "$JOBS"
ctest --preset "$platform" -j "$JOBS"

# The native reference: the optimised long double build, shared by the platforms, which may be
# checked at the same time: one at a time builds it and writes its traces.
mkdir -p build
exec {lock}>build/native-reference.lock
flock "$lock"
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build --preset release --target valdrim-sim -j "$JOBS"
native=(build/release/sim/valdrim-sim)

runs=(
  "--clock 0 --battles 5000 0000000000 9999999999"
  "--clock 43210000 --clock-step 7 --battles 5000 --lang zh 1357924680 8642097531 5555555555"
  "--clock 86399999 --clock-step 86399999 --battles 5000 9999999999 9999999999 0000000000"
  "--clock 12345678 --clock-step 1000 --battles 5000 3141592653 2718281828 1414213562 1732050807"
  "--clock 500 --clock-step 3 --battles 5000 --lang zh 0123456789 9876543210"
)
# Runs compared by their whole output: a summary, odds (a champion against digits), and a league
# with every battle's replay code.
summaries=("--quiet --clock 1 --clock-step 1 --battles 100000 2468013579 9753102468")
# The emulator that runs the ARM64 build hangs as a program starts a thread, and the odds and the
# league start one for each core.
[ "$platform" = arm64 ] ||
  summaries+=("--json --battles 20000 --seed 36 --odds C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE 2468013579"
    "--json --codes --meetings 20 --seed 36 --league tests/sim/platform-league.txt")
# The native traces are kept and written again only when the native program is newer than them,
# so that every platform compares against the same files.
reference=build/traces/native
out=build/traces/$platform
mkdir -p "$reference" "$out"

# Writes the output of one run, "$@" being the program and its options, to the file $1, which
# exists only once the run has ended well; at most JOBS runs at a time, each on one core.
running=0
run_to() {
  local file=$1
  shift
  if [ "$running" -ge "$JOBS" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  rm -f "$file"
  ("$@" >"$file.part" && mv "$file.part" "$file") &
  running=$((running + 1))
}
wait_all() {
  while [ "$running" -gt 0 ]; do
    wait -n || true
    running=$((running - 1))
  done
}
for i in "${!runs[@]}"; do
  read -r -a args <<<"${runs[$i]}"
  [ "$reference/$i" -nt "${native[0]}" ] || run_to "$reference/$i" "${native[@]}" --trace "${args[@]}"
done
for i in "${!summaries[@]}"; do
  read -r -a args <<<"${summaries[$i]}"
  [ "$reference/summary-$i" -nt "${native[0]}" ] || run_to "$reference/summary-$i" "${native[@]}" "${args[@]}"
done
wait_all
flock -u "$lock"

for i in "${!runs[@]}"; do
  read -r -a args <<<"${runs[$i]}"
  run_to "$out/$i" "${other[@]}" --trace "${args[@]}"
done
for i in "${!summaries[@]}"; do
  read -r -a args <<<"${summaries[$i]}"
  run_to "$out/summary-$i" "${other[@]}" "${args[@]}"
done
wait_all

passed=0
failed=0
for i in "${!runs[@]}"; do
  if cmp -s "$reference/$i" "$out/$i"; then
    passed=$((passed + 1))
    echo "same trace ($(wc -l <"$reference/$i") lines): ${runs[$i]}"
  else
    failed=$((failed + 1))
    echo "TRACES DIFFER: ${runs[$i]} (see $reference/$i and $out/$i)"
  fi
done
for i in "${!summaries[@]}"; do
  if cmp -s "$reference/summary-$i" "$out/summary-$i"; then
    passed=$((passed + 1))
    echo "same output: ${summaries[$i]}"
  else
    failed=$((failed + 1))
    echo "OUTPUTS DIFFER: ${summaries[$i]} (see $reference/summary-$i and $out/summary-$i)"
  fi
done
echo "$platform: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
