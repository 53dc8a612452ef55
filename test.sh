#!/usr/bin/env bash
# Installs what is missing, builds the debug preset (with sanitizers) and runs every test,
# then checks the engine on the other real type and platforms against it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset debug
cmake --build --preset debug -j "$(nproc)"
ctest --preset debug -j "$(nproc)"
# The same traces with the software extended real, under WebAssembly and on ARM64.
scripts/check-platform.sh soft
scripts/check-platform.sh wasm
scripts/check-platform.sh arm64
# The web page, built from the same engine, in Debian's Chromium.
web/test.sh
