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
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*Goruntu*:*Gorunum*:-*EkHizmetGoruntu*:*HesapGoruntu*:*GunSonuGoruntu*:*TedarikciGoruntu*:*LisanslarGoruntu*' > /dev/null
echo "Görüntüler: $KLASOR ($(ls "$KLASOR" | wc -l) dosya)"

# The cashier floor: the sample floors of a console hall, a billiard hall,
# an internet café and a mixed venue with every card state, small and large
# cards, and the billiard colour picker.
mkdir -p "$KLASOR/zemin"
DARE_GORUNTU_KLASORU="$KLASOR/zemin" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*DareZeminCizim*' > /dev/null
echo "Zemin görüntüleri: $KLASOR/zemin ($(ls "$KLASOR/zemin" | wc -l) dosya)"

# The tariff screen: every tab of a console hall, a billiard hall and an
# internet café (each also at its full length), and a "Müdür"'s read-only view.
mkdir -p "$KLASOR/fiyat"
DARE_GORUNTU_KLASORU="$KLASOR/fiyat" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*FiyatCizim*' > /dev/null
echo "Fiyat görüntüleri: $KLASOR/fiyat ($(ls "$KLASOR/fiyat" | wc -l) dosya)"

# The end-of-day screen: a manager mid-count with the wrong-method warning
# and a cashier, at both window sizes, the count panel and the main column
# at full height, and a past close's detail.
mkdir -p "$KLASOR/gun_sonu"
DARE_GORUNTU_KLASORU="$KLASOR/gun_sonu" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*GunSonuGoruntu*' > /dev/null
echo "Gün sonu görüntüleri: $KLASOR/gun_sonu ($(ls "$KLASOR/gun_sonu" | wc -l) dosya)"

# The suppliers screen (order tab, pending deliveries, the list, the
# supplier and receiving dialogs) and the licence register with its entry
# dialog, at both window sizes.
mkdir -p "$KLASOR/tedarikci"
DARE_GORUNTU_KLASORU="$KLASOR/tedarikci" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*TedarikciGoruntu*:*LisanslarGoruntu*' > /dev/null
echo "Tedarikçi ve lisans görüntüleri: $KLASOR/tedarikci ($(ls "$KLASOR/tedarikci" | wc -l) dosya)"

# Opening a session: the open-session dialog for a console, a PC, a
# simulator, a Pool and a Snooker table and a seated guest, and the station
# choice for a waiting guest with and without free stations.
mkdir -p "$KLASOR/sure_ac"
DARE_GORUNTU_KLASORU="$KLASOR/sure_ac" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*SureAcCizim*' > /dev/null
echo "Süre açma görüntüleri: $KLASOR/sure_ac ($(ls "$KLASOR/sure_ac" | wc -l) dosya)"

# The settings screen: its eight sections on a small and a large screen, and
# the viewing mode of a cashier.
mkdir -p "$KLASOR/ayarlar"
DARE_GORUNTU_KLASORU="$KLASOR/ayarlar" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*AyarlarResimleri*' > /dev/null
echo "Ayarlar görüntüleri: $KLASOR/ayarlar ($(ls "$KLASOR/ayarlar" | wc -l) dosya)"

# Money entry and customers: expenses, incomes, the customer file and the
# credit accounts in the frame with a customer chosen, and their dialogs.
mkdir -p "$KLASOR/musteri"
DARE_GORUNTU_KLASORU="$KLASOR/musteri" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*MusteriEkranCizim*' > /dev/null
echo "Müşteri ve para görüntüleri: $KLASOR/musteri ($(ls "$KLASOR/musteri" | wc -l) dosya)"

# The stock screen's three tabs and the notebook (manager and cashier) in
# the frame at 1024 × 640 and 1920 × 1080, and the product, stock-in, count,
# count detail, staff consumption and note dialogs.
mkdir -p "$KLASOR/stok"
DARE_GORUNTU_KLASORU="$KLASOR/stok" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*StokCizim*' > /dev/null
echo "Stok ve not defteri görüntüleri: $KLASOR/stok ($(ls "$KLASOR/stok" | wc -l) dosya)"

# The bill screen: a running bill, a stopped one with payments, a quick sale,
# the narrow layout, and the short-payment and free-close dialogs.
mkdir -p "$KLASOR/hesap"
DARE_GORUNTU_KLASORU="$KLASOR/hesap" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*HesapGoruntu*' > /dev/null
echo "Adisyon görüntüleri: $KLASOR/hesap ($(ls "$KLASOR/hesap" | wc -l) dosya)"

# Staff and users: the four tabs of "Vardiya ve mesai" (and a cashier's
# wages tab), the users list, the user dialog, the plan's cell dialog and the
# user switch with its PIN.
mkdir -p "$KLASOR/vardiya"
DARE_GORUNTU_KLASORU="$KLASOR/vardiya" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*VardiyaEkranCizim*' > /dev/null
echo "Vardiya ve kullanıcı görüntüleri: $KLASOR/vardiya ($(ls "$KLASOR/vardiya" | wc -l) dosya)"

# Extra services: the per-table dialog on a PC and on a console (with the
# Wi-Fi section as it will look once offered), the service, USB tariff,
# equipment, code import and sold-code dialogs, and the setup screen, at
# 1024 × 640 and 1920 × 1080.
mkdir -p "$KLASOR/ek_hizmet"
DARE_GORUNTU_KLASORU="$KLASOR/ek_hizmet" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*EkHizmetGoruntu*' > /dev/null
echo "Ek hizmet görüntüleri: $KLASOR/ek_hizmet ($(ls "$KLASOR/ek_hizmet" | wc -l) dosya)"
