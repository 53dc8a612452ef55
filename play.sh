#!/usr/bin/env bash
# Installs what playing needs (scripts/install-deps.sh play), builds the game with the play
# preset and starts it. JOBS (default: the number of cores) bounds the build.
set -euo pipefail
cd "$(dirname "$0")"
JOBS=${JOBS:-$(nproc)}
scripts/install-deps.sh play
cmake --preset play >/dev/null
cmake --build --preset play --target valdrim -j "$JOBS"
exec build/play/ui/windows/valdrim
