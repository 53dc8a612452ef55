#!/usr/bin/env bash
# Installs what it needs, builds the web page with the wasm preset and tests it: its controls in
# Node.js, the page in Debian's Chromium, whole battles against build/debug's valdrim-sim
# (built here too). Screenshots go to build/wasm/web/screenshots. JOBS (default: the number of
# cores) bounds the builds and how many test files run at once. Given test files (for instance
# web/test.sh web/test/page.test.mjs), it runs those alone.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
scripts/install-deps.sh web
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target valdrim-site -j "$JOBS"
[ -f build/debug/build.ninja ] || cmake --preset debug >/dev/null
cmake --build --preset debug --target valdrim-sim -j "$JOBS"
cd web
[ -d node_modules/playwright-core ] && [ node_modules/.package-lock.json -nt package-lock.json ] ||
  npm ci --no-audit --no-fund --loglevel=error
if [ $# -gt 0 ]; then
  exec node --test "${@/#web\//}"
fi
# Every file in test/ is run, JOBS at a time, each with its own served site and browser; the ones
# whose tests measure time on the page's own clock, or act a few ticks into a battle, run one at a
# time afterwards, with nothing beside them.
timed=(test/failure.test.mjs test/phone.test.mjs)
shared=()
for file in test/*.mjs; do
  [[ " ${timed[*]} " == *" $file "* ]] || shared+=("$file")
done
node --test --test-concurrency="$JOBS" "${shared[@]}"
node --test --test-concurrency=1 "${timed[@]}"
