# Sourced by every script: project root, the project's own Node.js first on PATH.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ROOT
if [ -x "$ROOT/.tools/bin/node" ]; then
  export PATH="$ROOT/.tools/bin:$PATH"
fi
export BUILD_DIR="$ROOT/build"
JOBS="$(nproc 2>/dev/null || echo 2)"
export JOBS
