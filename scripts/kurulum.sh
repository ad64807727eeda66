#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when all are there.
set -euo pipefail

PAKETLER=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-websockets-dev qt6-httpserver-dev
  qt6-charts-dev libqt6opengl6-dev qt6-multimedia-dev qt6-svg-dev
  qt6-qpa-plugins
  libboost1.81-dev libboost-json1.81-dev libssl-dev zlib1g-dev libqrencode-dev
  libxlsxwriter-dev libquazip1-qt6-dev libminizip-dev python3-openpyxl
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  fonts-dejavu-core fonts-liberation2
  espeak-ng qt6-translations-l10n
  g++-mingw-w64-x86-64 mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
  wine64 googletest xvfb
  chromium
  zbar-tools
)

eksik=()
for p in "${PAKETLER[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    eksik+=("$p")
  fi
done

if [ ${#eksik[@]} -eq 0 ]; then
  exit 0
fi

echo "Eksik paketler kuruluyor: ${eksik[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y --no-install-recommends "${eksik[@]}"; then
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${eksik[@]}"
fi
