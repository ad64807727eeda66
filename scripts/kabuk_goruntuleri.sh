#!/usr/bin/env bash
# Renders every dialog and widget of the shell kit offscreen, in light and
# dark, into PNG files for a person to look at (not committed).
#   bash scripts/kabuk_goruntuleri.sh [KLASOR]   (default: build/goruntuler)
# With DARE_DENETIM_DOKUMU=1 every picture's faults (text cut off, widgets on
# top of each other, fields lower than their text, faint dark-theme text) are
# printed as "KUSUR <picture> | <fault>" lines.
set -euo pipefail
KOK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$KOK/scripts/derle.sh"
KLASOR="${1:-$KOK/build/goruntuler}"
mkdir -p "$KLASOR"
DARE_GORUNTU_KLASORU="$KLASOR" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*Goruntu*:*Gorunum*:-*HesapGoruntu*:*GunSonuGoruntu*:*TedarikciGoruntu*:*LisanslarGoruntu*:*KartMenusuGoruntu*:*RaporGoruntu*:*ExcelGoruntu*:*RandevuGoruntu*:*EkHizmetGoruntu*:*KollarGoruntu*:*SagPanelGoruntu*:*QrMenuGoruntu*:*JovaGoruntu*:*GoruntuDenetimi*' > /dev/null
echo "Görüntüler: $KLASOR ($(ls "$KLASOR" | wc -l) dosya)"

# The cashier floor: the sample floors of a console hall, a billiard hall,
# an internet café and a mixed venue with every card state, small and large
# cards, and the billiard colour picker.
mkdir -p "$KLASOR/zemin"
DARE_GORUNTU_KLASORU="$KLASOR/zemin" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*DareZeminCizim*' > /dev/null
echo "Zemin görüntüleri: $KLASOR/zemin ($(ls "$KLASOR/zemin" | wc -l) dosya)"

# The floor's request panel: a mixed venue's floor with every section of the
# panel filled (none below 1050 wide), the panel alone filled and empty,
# client-station cards with their connection line and request strip, and
# the quick-add dialog of the waiting list.
mkdir -p "$KLASOR/sag_panel"
DARE_GORUNTU_KLASORU="$KLASOR/sag_panel" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*SagPanelGoruntu*' > /dev/null
echo "Sağ panel görüntüleri: $KLASOR/sag_panel ($(ls "$KLASOR/sag_panel" | wc -l) dosya)"

# The floor's other layouts: a mixed venue's sectioned floor, its floor plan
# and the plan being edited, a console hall with token machine cards, the
# token cards at three sizes and the card view options dialog.
mkdir -p "$KLASOR/zemin_duzen"
DARE_GORUNTU_KLASORU="$KLASOR/zemin_duzen" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*ZeminDuzenCizim*' > /dev/null
echo "Zemin düzeni görüntüleri: $KLASOR/zemin_duzen ($(ls "$KLASOR/zemin_duzen" | wc -l) dosya)"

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

# The session dialogs of the card menu: time, gift, rate, discount,
# deposits and controllers, and the billiard score dialog with the card's
# score box.
mkdir -p "$KLASOR/oturum"
DARE_GORUNTU_KLASORU="$KLASOR/oturum" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*OturumPencereleriCizim*' > /dev/null
echo "Oturum pencereleri görüntüleri: $KLASOR/oturum ($(ls "$KLASOR/oturum" | wc -l) dosya)"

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

# The end of a bill as the cashier meets it: a table paid in cash with the
# change shown and then with the close button in view, an empty quick sale,
# "Parçalı" without an amount, and the short-payment dialog with its summary
# over a window of each size, at 1024 × 640 and 1920 × 1080.
mkdir -p "$KLASOR/hesap_kasa"
DARE_GORUNTU_KLASORU="$KLASOR/hesap_kasa" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*HesapKasaCizim*' > /dev/null
echo "Hesap sonu görüntüleri: $KLASOR/hesap_kasa ($(ls "$KLASOR/hesap_kasa" | wc -l) dosya)"

# Staff and users: the four tabs of "Vardiya ve mesai" (and a cashier's
# wages tab), the users list, the user dialog, the plan's cell dialog and the
# user switch with its PIN.
mkdir -p "$KLASOR/vardiya"
DARE_GORUNTU_KLASORU="$KLASOR/vardiya" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*VardiyaEkranCizim*' > /dev/null
echo "Vardiya ve kullanıcı görüntüleri: $KLASOR/vardiya ($(ls "$KLASOR/vardiya" | wc -l) dosya)"

# The card menu: a station out of order, a free PC with a bill to reopen, a
# running console, one stopped for the bill and a running PC; the merge
# choice, the payment correction's two lists, the maintenance note, the game
# account list, the session change and the table move and room change.
mkdir -p "$KLASOR/kart_menusu"
DARE_GORUNTU_KLASORU="$KLASOR/kart_menusu" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*KartMenusuGoruntu*' > /dev/null
echo "Kart menüsü görüntüleri: $KLASOR/kart_menusu ($(ls "$KLASOR/kart_menusu" | wc -l) dosya)"

# Venue services: rentals out (one late) with a member-app request, the form
# filled from it and the past view; token machines with readings and the
# sale notice with its undo; a 5-player bracket mid-play, a finished one and
# the champions; and the return, machine, counter, tournament, participant,
# score and payment dialogs.
mkdir -p "$KLASOR/salon"
DARE_GORUNTU_KLASORU="$KLASOR/salon" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*SalonHizmetCizim*' > /dev/null
echo "Kiralama, jeton ve turnuva görüntüleri: $KLASOR/salon ($(ls "$KLASOR/salon" | wc -l) dosya)"

# The tariff's "Gün ve saat" tab with the empty-hour panel, the price-row,
# special-day and time dialogs; the stations and rooms screen (manager,
# cashier, billiard hall) with the station and room dialogs; the game
# catalogue and the game dialog, at both window sizes.
mkdir -p "$KLASOR/masalar"
DARE_GORUNTU_KLASORU="$KLASOR/masalar" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*MasalarCizim*' > /dev/null
echo "Masa, fiyat satırı ve oyun görüntüleri: $KLASOR/masalar ($(ls "$KLASOR/masalar" | wc -l) dosya)"

# The transaction ledger with a bill and a day close opened, the
# payment-method dialog, the statistics screen with every section on (also
# at its full length), and the refusal pages, at both window sizes.
mkdir -p "$KLASOR/rapor"
DARE_GORUNTU_KLASORU="$KLASOR/rapor" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*RaporGoruntu*' > /dev/null
echo "İşlem dökümü ve istatistik görüntüleri: $KLASOR/rapor ($(ls "$KLASOR/rapor" | wc -l) dosya)"

# The Excel page at both window sizes, and the import's preview with
# errors and with nothing to import.
mkdir -p "$KLASOR/excel"
DARE_GORUNTU_KLASORU="$KLASOR/excel" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*ExcelGoruntu*' > /dev/null
echo "Excel görüntüleri: $KLASOR/excel ($(ls "$KLASOR/excel" | wc -l) dosya)"

# Appointments and the waiting list on a busy day: the day's timeline, the
# week, the month and the next sixty days, the waiting list (also with an
# entry being edited) in the frame at both window sizes, and their dialogs.
mkdir -p "$KLASOR/randevu"
DARE_GORUNTU_KLASORU="$KLASOR/randevu" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*RandevuGoruntu*' > /dev/null
echo "Randevu ve bekleme görüntüleri: $KLASOR/randevu ($(ls "$KLASOR/randevu" | wc -l) dosya)"

# Extra services: the per-table dialog on a PC and on a console (with the
# Wi-Fi section as it will look once offered), the service, USB tariff,
# equipment, code import and sold-code dialogs, and the setup screen, at
# 1024 × 640 and 1920 × 1080.
mkdir -p "$KLASOR/ek_hizmet"
DARE_GORUNTU_KLASORU="$KLASOR/ek_hizmet" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*EkHizmetGoruntu*' > /dev/null
echo "Ek hizmet görüntüleri: $KLASOR/ek_hizmet ($(ls "$KLASOR/ek_hizmet" | wc -l) dosya)"

# The stations screen's device panels: the network scan of a dozen devices
# (consoles, televisions, a phone, the gateway and this register hidden) with
# the watch box, the agent pairing codes with connected and idle stations,
# and the device dialog, at 1024 × 640 and 1920 × 1080.
mkdir -p "$KLASOR/cihaz_panelleri"
DARE_GORUNTU_KLASORU="$KLASOR/cihaz_panelleri" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*CihazPanelleriCizim*' > /dev/null
echo "Cihaz paneli görüntüleri: $KLASOR/cihaz_panelleri ($(ls "$KLASOR/cihaz_panelleri" | wc -l) dosya)"

# The controllers screen (all and the faulty filter), its menu, the
# assignment, the test choice and the history, the add, edit, fault and
# repair dialogs and the controller test waiting (locally with the browser
# not opening, on the site) and with a result, at 1024 × 640 and 1920 × 1080.
mkdir -p "$KLASOR/kollar"
DARE_GORUNTU_KLASORU="$KLASOR/kollar" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*KollarGoruntu*' > /dev/null
echo "Kol görüntüleri: $KLASOR/kollar ($(ls "$KLASOR/kollar" | wc -l) dosya)"

# A day of each venue type through the program's own screens (a console
# hall, a billiard hall, an internet café and a simulator venue), at its key
# moments: the floor in the morning, a bill with products, a simulator bill
# paid line by line, credit and the billiard score, the tokens, the waiting
# list, the incomes and the closed day, in the whole window at 1024 × 640 and
# 1920 × 1080.
mkdir -p "$KLASOR/gun"
DARE_GORUNTU_KLASORU="$KLASOR/gun" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*Gunu.TheDayThroughTheScreens*' > /dev/null
echo "Salon günü görüntüleri: $KLASOR/gun ($(ls "$KLASOR/gun" | wc -l) dosya)"

# The QR menu screen with its cards and with a cloud failure in the strip,
# light and dark.
mkdir -p "$KLASOR/qr_menu"
DARE_GORUNTU_KLASORU="$KLASOR/qr_menu" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*QrMenuGoruntu*' > /dev/null
echo "QR menü görüntüleri: $KLASOR/qr_menu ($(ls "$KLASOR/qr_menu" | wc -l) dosya)"

# The secondary-register settings panel with two paired registers, and the
# dialog of the tables one of them may run.
mkdir -p "$KLASOR/ek_kasa"
DARE_GORUNTU_KLASORU="$KLASOR/ek_kasa" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" \
  --gtest_filter='EkDarePaneliTest.ConnectedWhileHeardFromWithinSixSeconds:EkDarePaneliTest.AllowedTablesDialogChoosesByRoom' > /dev/null
echo "Ek kasa görüntüleri: $KLASOR/ek_kasa ($(ls "$KLASOR/ek_kasa" | wc -l) dosya)"
# The feedback screen with a waiting message and an answered one, and the
# update strip above a page, light and dark.
mkdir -p "$KLASOR/geri_bildirim"
DARE_GORUNTU_KLASORU="$KLASOR/geri_bildirim" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*GeriBildirimResmi*:*GuncellemeSeridiResmi*' > /dev/null
echo "Geri bildirim ve güncelleme şeridi görüntüleri: $KLASOR/geri_bildirim ($(ls "$KLASOR/geri_bildirim" | wc -l) dosya)"

# The secondary register's bill screen while time runs, stopped and paid,
# wide and narrow, and every dialog it and the hall open, light and dark.
mkdir -p "$KLASOR/ek_dare_hesap"
DARE_GORUNTU_KLASORU="$KLASOR/ek_dare_hesap" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*EkDareHesapResimleri*' > /dev/null
echo "Ek kasa hesap görüntüleri: $KLASOR/ek_dare_hesap ($(ls "$KLASOR/ek_dare_hesap" | wc -l) dosya)"

# The secondary register's hall: wide, narrow, the floor plan and cut off,
# each card state and every dialog the hall opens, light and dark.
mkdir -p "$KLASOR/ek_dare_salon"
DARE_GORUNTU_KLASORU="$KLASOR/ek_dare_salon" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*EkDareSalonResimleri*' > /dev/null
echo "Ek kasa salon görüntüleri: $KLASOR/ek_dare_salon ($(ls "$KLASOR/ek_dare_salon" | wc -l) dosya)"

# A secondary register's pairing: the pairing form and, once paired, its
# sign-in screen.
mkdir -p "$KLASOR/ek_dare_eslestirme"
DARE_GORUNTU_KLASORU="$KLASOR/ek_dare_eslestirme" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='EkDareSalon.PairsLogsIn*' > /dev/null
echo "Ek kasa eşleştirme görüntüleri: $KLASOR/ek_dare_eslestirme ($(ls "$KLASOR/ek_dare_eslestirme" | wc -l) dosya)"

# The rental screens: the income screen with three firms, a table's detail
# window and the payment dialog, the owner-service requests with every kind
# of card above the rental panel, and the station chat.
mkdir -p "$KLASOR/jova"
DARE_GORUNTU_KLASORU="$KLASOR/jova" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" --gtest_filter='*JovaGoruntu*' > /dev/null
echo "Kiralık makine görüntüleri: $KLASOR/jova ($(ls "$KLASOR/jova" | wc -l) dosya)"

# The device screens: the television panel and its set dialog, the
# pool-tablet panel and its QR code, the speed panel and its dialogs, the PC
# control screen, the screen viewer and the wall, light and dark.
mkdir -p "$KLASOR/cihaz_ekranlari"
DARE_GORUNTU_KLASORU="$KLASOR/cihaz_ekranlari" QT_QPA_PLATFORM=offscreen \
  "${DARE_BUILD:-$KOK/build}/tests/tests_ui" \
  --gtest_filter='*QorTvPaneliCizim*:*QorPoolPaneliCizim*:*HizPaneliCizim*:*PcKontrolCizim*:*PcEkranCizim*' > /dev/null
echo "Cihaz ekranı görüntüleri: $KLASOR/cihaz_ekranlari ($(ls "$KLASOR/cihaz_ekranlari" | wc -l) dosya)"
