#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ -x build/release/ui/valdrim ]; then
  exec build/release/ui/valdrim
fi
exec build/release/sim/valdrim-sim --battles 3 "$(printf '%010d' $((RANDOM * 3)))" "$(printf '%010d' $((RANDOM * 7)))"
