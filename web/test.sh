#!/usr/bin/env bash
# Installs what it needs, builds the web page with the wasm preset and tests it: its controls in
# Node.js, the page in Debian's Chromium, whole battles against build/debug's valdrim-sim
# (built here too). Screenshots go to build/wasm/web/screenshots. JOBS (default: the number of
# cores) bounds the builds.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
scripts/install-deps.sh web
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target valdrim-site -j "$JOBS"
[ -f build/debug/build.ninja ] || cmake --preset debug >/dev/null
cmake --build --preset debug --target valdrim-sim -j "$JOBS"
cd web
npm ci --no-audit --no-fund --loglevel=error
node --test test/
