#!/usr/bin/env bash
# Every benchmark prints its own figure next to a baseline measured in the same run.
set -uo pipefail
source "$(dirname "$0")/env.sh"
status=0
shopt -s nullglob
for b in "$BUILD_DIR"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" || status=1
done
for b in "$ROOT"/bench/*.bench.ts; do
  echo "== $(basename "$b")"
  node "$b" || status=1
done
exit $status
