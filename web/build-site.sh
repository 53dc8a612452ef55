#!/usr/bin/env bash
# Builds the folder to put on a static web server, build/wasm/web/site, with the
# wasm preset (Debian's emscripten), and prints its path and size.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target valdrim-site -j "$(nproc)"
echo "$(pwd)/build/wasm/web/site"
