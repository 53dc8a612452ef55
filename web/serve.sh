#!/usr/bin/env bash
# Builds the web page and serves it on the loopback address:
#   web/serve.sh [PORT]      (default 8000), then open http://127.0.0.1:PORT/
# It serves exactly the folder web/build-site.sh makes, build/wasm/web/site:
# static files that any web server can host.
set -euo pipefail
cd "$(dirname "$0")/.."
web/build-site.sh
exec python3 -m http.server "${1:-8000}" --bind 127.0.0.1 --directory build/wasm/web/site
