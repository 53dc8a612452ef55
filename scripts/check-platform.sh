#!/usr/bin/env bash
# Builds the engine for another platform, or with the software extended real, and checks that
# valdrim-sim writes the same traces there as the native build on a set of long runs.
#   soft   the software extended real on this machine
#   wasm   emscripten, run under Node.js
#   arm64  Debian's cross compiler, run under qemu-user
# Each runs its tests (the core tests) first.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: scripts/check-platform.sh soft|wasm|arm64"
[ $# -eq 1 ] || { echo "$usage" >&2; exit 2; }
platform=$1
case "$platform" in
  soft) other=(build/soft/sim/valdrim-sim) ;;
  wasm) other=(node build/wasm/sim/valdrim-sim.js) ;;
  arm64) other=(qemu-aarch64 -L /usr/aarch64-linux-gnu build/arm64/sim/valdrim-sim) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

cmake --preset "$platform" >/dev/null
cmake --build --preset "$platform" -j "$(nproc)"
ctest --preset "$platform" -j "$(nproc)"

# The native reference: the long double build.
[ -f build/debug/build.ninja ] || cmake --preset debug >/dev/null
cmake --build --preset debug --target valdrim-sim -j "$(nproc)"
native=(build/debug/sim/valdrim-sim)

runs=(
  "--clock 0 --battles 5000 0000000000 9999999999"
  "--clock 43210000 --clock-step 7 --battles 5000 --lang zh 1357924680 8642097531 5555555555"
  "--clock 86399999 --clock-step 86399999 --battles 5000 9999999999 9999999999 0000000000"
  "--clock 12345678 --clock-step 1000 --battles 5000 3141592653 2718281828 1414213562 1732050807"
  "--clock 500 --clock-step 3 --battles 5000 --lang zh 0123456789 9876543210"
)
out=build/traces/$platform
mkdir -p "$out"
passed=0
failed=0
for i in "${!runs[@]}"; do
  read -r -a args <<<"${runs[$i]}"
  "${native[@]}" --trace "${args[@]}" >"$out/$i.native"
  "${other[@]}" --trace "${args[@]}" >"$out/$i.$platform"
  if cmp -s "$out/$i.native" "$out/$i.$platform"; then
    passed=$((passed + 1))
    echo "same trace ($(wc -l <"$out/$i.native") lines): ${runs[$i]}"
  else
    failed=$((failed + 1))
    echo "TRACES DIFFER: ${runs[$i]} (see $out/$i.native and $out/$i.$platform)"
  fi
done
quiet="--quiet --clock 1 --clock-step 1 --battles 100000 2468013579 9753102468"
read -r -a args <<<"$quiet"
if [ "$("${native[@]}" "${args[@]}")" = "$("${other[@]}" "${args[@]}")" ]; then
  passed=$((passed + 1))
  echo "same summary: $quiet"
else
  failed=$((failed + 1))
  echo "SUMMARIES DIFFER: $quiet"
fi
echo "$platform: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
