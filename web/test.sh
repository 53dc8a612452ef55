#!/usr/bin/env bash
# Builds the web page with the wasm preset and tests it: its controls in Node.js,
# the page in Debian's Chromium, whole battles against build/debug's valdrim-sim
# (built first by ./test.sh). Screenshots go to build/wasm/web/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target valdrim-web -j "$(nproc)"
cd web
npm ci --no-audit --no-fund --loglevel=error
node --test test/
