#!/usr/bin/env bash
# Builds the folder to put on a static web server, build/wasm/web/site, with the
# wasm preset (Debian's emscripten), and prints its path. Installs what it needs;
# JOBS (default: the number of cores) bounds the build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh wasm
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target valdrim-site -j "${JOBS:-$(nproc)}"
echo "$(pwd)/build/wasm/web/site"
