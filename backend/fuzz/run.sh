#!/usr/bin/env bash
# Builds the query-string fuzzer with clang and runs it for a bounded time (ctest calls this).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
seconds="${RIMBAWAN_FUZZ_SECONDS:-20}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >/dev/null
corpus="$build/corpus"
mkdir -p "$corpus"
cp "$here"/seeds/* "$corpus"/
"$build/query_fuzz" -max_total_time="$seconds" -max_len=512 -timeout=5 -print_final_stats=1 "$corpus" 2>&1 | tail -5
