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

# Staff and users: the four tabs of "Vardiya ve mesai" (and a cashier's
# wages tab), the users list, the user dialog, the plan's cell dialog and the
# user switch with its PIN.
mkdir -p "$KLASOR/vardiya"
DARE_GORUNTU_KLASORU="$KLASOR/vardiya" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*VardiyaEkranCizim*' > /dev/null
echo "Vardiya ve kullanıcı görüntüleri: $KLASOR/vardiya ($(ls "$KLASOR/vardiya" | wc -l) dosya)"
