#!/usr/bin/env bash
# Installs what is missing, builds (quietly) and starts the program. With no
# display the program runs on the offscreen platform; it is then told where
# the data lives and how to end it.
set -euo pipefail
KOK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$KOK/scripts/derle.sh"
KLASOR="${DARE_BUILD:-$KOK/build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] \
   && { [ -z "${QT_QPA_PLATFORM:-}" ] || [ "${QT_QPA_PLATFORM}" = offscreen ]; }; then
  # The program keeps its data beside its own data folder, in "zelvanto".
  echo "Veri klasörü: ${XDG_DATA_HOME:-$HOME/.local/share}/zelvanto"
  echo "Kapatmak için Ctrl+C: veriler kaydedilir ve program düzgünce kapanır."
fi
exec "$KLASOR/zelvanto_dare" "$@"
