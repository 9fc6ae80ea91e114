#!/usr/bin/env bash
# Client first: the desktop host embeds client/dist at build time.
set -euo pipefail
source "$(dirname "$0")/env.sh"

(cd "$ROOT" && npm run --silent build -w client)

cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"
