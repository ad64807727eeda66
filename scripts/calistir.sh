#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. With no display
# the program runs on the offscreen platform and says so.
set -euo pipefail
KOK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$KOK/scripts/derle.sh"
KLASOR="${DARE_BUILD:-$KOK/build}"
exec "$KLASOR/zelvanto_dare" "$@"
