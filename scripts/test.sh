#!/usr/bin/env bash
# Installs what is missing, builds and runs every test with CTest.
set -euo pipefail
KOK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$KOK/scripts/derle.sh"
KLASOR="${DARE_BUILD:-$KOK/build}"
cd "$KLASOR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
# The Windows host, cross-built and run under Wine.
bash "$KOK/scripts/win32_test.sh"
