#!/usr/bin/env bash
# Installs what is missing, builds the debug preset (with sanitizers) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset debug
cmake --build --preset debug -j "$(nproc)"
ctest --preset debug -j "$(nproc)"
# The web page, built from the same engine, in Debian's Chromium.
web/test.sh
