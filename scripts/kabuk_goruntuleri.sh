#!/usr/bin/env bash
# Renders every dialog and widget of the shell kit offscreen, in light and
# dark, into PNG files for a person to look at (not committed).
#   bash scripts/kabuk_goruntuleri.sh [KLASOR]   (default: build/goruntuler)
set -euo pipefail
KOK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$KOK/scripts/derle.sh"
KLASOR="${1:-$KOK/build/goruntuler}"
mkdir -p "$KLASOR"
DARE_GORUNTU_KLASORU="$KLASOR" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*Goruntu*:*Gorunum*' > /dev/null
echo "Görüntüler: $KLASOR ($(ls "$KLASOR" | wc -l) dosya)"

# The cashier floor: the sample floors of a console hall, a billiard hall,
# an internet café and a mixed venue with every card state, small and large
# cards, and the billiard colour picker.
mkdir -p "$KLASOR/zemin"
DARE_GORUNTU_KLASORU="$KLASOR/zemin" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*DareZeminCizim*' > /dev/null
echo "Zemin görüntüleri: $KLASOR/zemin ($(ls "$KLASOR/zemin" | wc -l) dosya)"

# The stock screen's three tabs and the notebook (manager and cashier) in
# the frame at 1024 × 640 and 1920 × 1080, and the product, stock-in, count,
# count detail, staff consumption and note dialogs.
mkdir -p "$KLASOR/stok"
DARE_GORUNTU_KLASORU="$KLASOR/stok" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*StokCizim*' > /dev/null
echo "Stok ve not defteri görüntüleri: $KLASOR/stok ($(ls "$KLASOR/stok" | wc -l) dosya)"
