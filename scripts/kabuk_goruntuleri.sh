#!/usr/bin/env bash
# Renders every dialog and widget of the shell kit offscreen, in light and
# dark, into PNG files for a person to look at (not committed).
#   bash scripts/kabuk_goruntuleri.sh [KLASOR]   (default: build/goruntuler)
set -euo pipefail
KOK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$KOK/scripts/derle.sh" > /dev/null
KLASOR="${1:-$KOK/build/goruntuler}"
mkdir -p "$KLASOR"
DARE_GORUNTU_KLASORU="$KLASOR" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*Goruntu*:*Gorunum*' > /dev/null
echo "Görüntüler: $KLASOR ($(ls "$KLASOR" | wc -l) dosya)"
