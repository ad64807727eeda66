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
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*Goruntu*:*Gorunum*:-*HesapGoruntu*' > /dev/null
echo "Görüntüler: $KLASOR ($(ls "$KLASOR" | wc -l) dosya)"

# The cashier floor: the sample floors of a console hall, a billiard hall,
# an internet café and a mixed venue with every card state, small and large
# cards, and the billiard colour picker.
mkdir -p "$KLASOR/zemin"
DARE_GORUNTU_KLASORU="$KLASOR/zemin" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*DareZeminCizim*' > /dev/null
echo "Zemin görüntüleri: $KLASOR/zemin ($(ls "$KLASOR/zemin" | wc -l) dosya)"

# The end-of-day screen: a manager mid-count with the wrong-method warning
# and a cashier, at both window sizes, the count panel and the main column
# at full height, and a past close's detail.
mkdir -p "$KLASOR/gun_sonu"
DARE_GORUNTU_KLASORU="$KLASOR/gun_sonu" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*GunSonuGoruntu*' > /dev/null
echo "Gün sonu görüntüleri: $KLASOR/gun_sonu ($(ls "$KLASOR/gun_sonu" | wc -l) dosya)"

# The bill screen: a running bill, a stopped one with payments, a quick sale,
# the narrow layout, and the short-payment and free-close dialogs.
mkdir -p "$KLASOR/hesap"
DARE_GORUNTU_KLASORU="$KLASOR/hesap" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*HesapGoruntu*' > /dev/null
echo "Adisyon görüntüleri: $KLASOR/hesap ($(ls "$KLASOR/hesap" | wc -l) dosya)"
