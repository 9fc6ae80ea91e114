#!/usr/bin/env bash
# Client first: the desktop host embeds client/dist at build time.
set -euo pipefail
source "$(dirname "$0")/env.sh"

(cd "$ROOT" && npm run --silent build -w client)

if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD_DIR" -j "$JOBS"
