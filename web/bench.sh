#!/usr/bin/env bash
# Builds the web page with the wasm preset and measures it in Debian's Chromium,
# headless: the tick rate and busy share against the floor page, the time to the
# first question and the site's size. VALDRIM_BASELINE_SITE names another built
# site (a copy of build/wasm/web/site from another commit) to measure beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target valdrim-site -j "${JOBS:-$(nproc)}"
cd web
npm ci --no-audit --no-fund --loglevel=error
node bench/tick-rate.mjs "$@" 2>/dev/null
node bench/start-time.mjs 2>/dev/null
