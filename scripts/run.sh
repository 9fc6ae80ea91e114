#!/usr/bin/env bash
# Backend first, then the desktop window pointed at it; without a display, the browser address.
# Ctrl-C (or closing the window) stops everything this script started.
set -uo pipefail
source "$(dirname "$0")/env.sh"

out="$(mktemp)"
trap 'rm -f "$out"' EXIT
"$ROOT/scripts/backend.sh" >"$out" &
backend=$!

stop() {
  trap - INT TERM
  [ -n "${host:-}" ] && kill -TERM "$host" 2>/dev/null
  kill -TERM "$backend" 2>/dev/null
  wait "$backend" 2>/dev/null
  exit 0
}
trap stop INT TERM

for _ in $(seq 1 600); do
  grep -q '^SUPABASE_SERVICE_ROLE_KEY=' "$out" && break
  kill -0 "$backend" 2>/dev/null || { echo "run: backend berhenti sebelum siap" >&2; exit 1; }
  sleep 0.1
done
url="$(sed -n 's/^SUPABASE_URL=//p' "$out")"
key="$(sed -n 's/^SUPABASE_ANON_KEY=//p' "$out")"
[ -n "$url" ] || { echo "run: backend tidak siap dalam 60 detik" >&2; stop; }

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$BUILD_DIR/host/gtk/rimbawan" ]; then
  RIMBAWAN_SUPABASE_URL="$url" RIMBAWAN_SUPABASE_ANON_KEY="$key" "$BUILD_DIR/host/gtk/rimbawan" &
  host=$!
  wait "$host"
  host=""
  stop
else
  echo "Rimbawan berjalan. Buka $url/ di peramban. Tekan Ctrl-C untuk berhenti."
  wait "$backend"
fi
