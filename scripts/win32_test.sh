#!/usr/bin/env bash
# Builds the Windows host with mingw-w64 into its own folder (build-win32)
# and runs its GoogleTest suite under Wine, in a Wine prefix inside that
# folder, on a private Xvfb display (Wine's null driver has a fixed
# 1024 × 768 screen, too small for a 1920 × 1080 window at 144 DPI).
# Skips with a message when the cross compiler, Wine or Xvfb is missing or
# Wine cannot start at all; any other failure fails.
set -euo pipefail
KOK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KLASOR="${DARE_WIN32_BUILD:-$KOK/build-win32}"
ISLER="${DARE_JOBS:-$(nproc)}"

atla() {
  echo "Windows testleri atlandı: $*"
  exit 0
}

command -v x86_64-w64-mingw32-g++-posix >/dev/null || atla "x86_64-w64-mingw32-g++-posix yok (scripts/kurulum.sh kurar)"
WINE=""
for aday in wine64 /usr/lib/wine/wine64 wine; do
  if command -v "$aday" >/dev/null 2>&1; then WINE="$(command -v "$aday")"; break; fi
done
[ -n "$WINE" ] || atla "wine64 yok (scripts/kurulum.sh kurar)"
WINESERVER="$(dirname "$WINE")/wineserver"
[ -x "$WINESERVER" ] || WINESERVER="$(command -v wineserver || true)"
command -v Xvfb >/dev/null || atla "Xvfb yok (scripts/kurulum.sh kurar)"

baslangic=$(date +%s)
ayar="$(mktemp)"
if ! cmake -S "$KOK/host/win32" -B "$KLASOR" -G Ninja \
  --toolchain "$KOK/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release >"$ayar" 2>&1; then
  cat "$ayar" >&2
  rm -f "$ayar"
  echo "Windows yapılandırması başarısız." >&2
  exit 1
fi
rm -f "$ayar"
cmake --build "$KLASOR" --parallel "$ISLER"
derleme=$(( $(date +%s) - baslangic ))

# Wine refuses a prefix that another user owns: the prefix is made here, by
# whoever runs the tests (root in CI).
export WINEPREFIX="$KLASOR/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEARCH
mkdir -p "$WINEPREFIX"
if [ "$(stat -c %u "$WINEPREFIX")" != "$(id -u)" ]; then
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
fi

XVFB_PID=""
temizle() {
  [ -n "$WINESERVER" ] && WINEPREFIX="$WINEPREFIX" "$WINESERVER" -k >/dev/null 2>&1 || true
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  rm -f "${EKRAN_DOSYASI:-}"
}
trap temizle EXIT

# Xvfb picks a free display and writes its number.
EKRAN_DOSYASI="$(mktemp)"
Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp 3>"$EKRAN_DOSYASI" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do
  [ -s "$EKRAN_DOSYASI" ] && break
  sleep 0.1
done
[ -s "$EKRAN_DOSYASI" ] || atla "Xvfb başlamadı"
export DISPLAY=":$(head -n1 "$EKRAN_DOSYASI")"

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  timeout 300 "$WINE" wineboot --init >/dev/null 2>&1 || true
fi
timeout 120 "$WINE" cmd /c exit 0 >/dev/null 2>&1 || atla "Wine başlayamadı ($WINE)"

baslangic=$(date +%s)
cd "$KLASOR"
sonuc=0
timeout 600 "$WINE" ./tests_win32.exe "$@" </dev/null || sonuc=$?
echo "Windows: derleme ${derleme} s, Wine altında testler $(( $(date +%s) - baslangic )) s"
exit "$sonuc"
