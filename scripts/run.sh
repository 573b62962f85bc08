#!/usr/bin/env bash
# Installs what is missing, builds Tarnwick.exe and runs it under Wine on the current display,
# with the user's own Wine prefix. Returns when Tarnwick exits. Tarnwick.ini is created beside
# the exe, in build/windows/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh
# shellcheck source=scripts/env.sh
. scripts/env.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$(nproc)" --target Tarnwick

if [ -z "${DISPLAY:-}" ]; then
  echo "run: no DISPLAY; Tarnwick needs an X display (built: build/windows/Tarnwick.exe)" >&2
  exit 1
fi
exec "$TARNWICK_WINE" build/windows/Tarnwick.exe
