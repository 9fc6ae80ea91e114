#!/usr/bin/env bash
# Every suite runs even when an earlier one fails; the closing line adds them all up.
set -uo pipefail
source "$(dirname "$0")/env.sh"
export TZ=Asia/Jakarta
results="$BUILD_DIR/test-results"
rm -rf "$results" && mkdir -p "$results"
export RIMBAWAN_TEST_RESULTS="$results"
codes=()

suite() {
  local name=$1; shift
  echo "== $name"
  "$@"
  codes+=("$name=$?")
}

suite cpp ctest --test-dir "$BUILD_DIR" -j "$JOBS" --output-on-failure --no-tests=ignore \
  --output-junit "$results/cpp.xml"

suite client bash -c "cd '$ROOT/client' && npx vitest run --reporter=default --reporter=junit \
  --outputFile.junit='$results/client.xml'"

shopt -s nullglob globstar
node_tests=("$ROOT"/backend/test/**/*.test.ts "$ROOT"/supabase/tests/**/*.test.ts)
if [ ${#node_tests[@]} -gt 0 ]; then
  suite node node --test --test-concurrency="$JOBS" \
    --test-reporter=dot --test-reporter-destination=stdout \
    --test-reporter=junit --test-reporter-destination="$results/node.xml" "${node_tests[@]}"
fi

# Lint, and the type check of every test and benchmark file (the client's own runs in its build).
suite lint bash -c "cd '$ROOT' && npx eslint . && npx tsc --noEmit -p e2e"

suite e2e bash -c "cd '$ROOT/e2e' && npx playwright test"

node "$ROOT/scripts/junit-summary.mjs" "$results" "${codes[@]}"
