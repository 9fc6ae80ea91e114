#!/usr/bin/env bash
# The local backend in the foreground, on the persistent data folder unless told otherwise.
set -euo pipefail
source "$(dirname "$0")/env.sh"
export RIMBAWAN_BACKEND_DATA="${RIMBAWAN_BACKEND_DATA:-$ROOT/var/backend}"
export RIMBAWAN_AUTH_AUTOCONFIRM="${RIMBAWAN_AUTH_AUTOCONFIRM:-1}"
exec "$BUILD_DIR/backend/rimbawan-backend" \
  --platform "$ROOT/backend/platform" \
  --migrations "$ROOT/supabase/migrations" \
  --web "$ROOT/client/dist"
