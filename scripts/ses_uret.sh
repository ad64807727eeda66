#!/usr/bin/env bash
# Makes the sound assets of the register: one spoken clip per word id in a
# female and a male Turkish voice, and the warning clip.
#
#   bash scripts/ses_uret.sh OUTDIR
#
# OUTDIR is the program's sound asset folder (data/assets/ses beside the
# executable). Written:
#   OUTDIR/konusma/kadin/<id>.wav   female voice
#   OUTDIR/konusma/erkek/<id>.wav   male voice
#   OUTDIR/uyari.wav                short warning tone
# A file newer than this script is left as it is, so a second run does nothing.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "kullanım: $0 HEDEF_KLASOR" >&2
  exit 2
fi
HEDEF="$1"
BETIK="${BASH_SOURCE[0]}"

if ! command -v espeak-ng >/dev/null 2>&1; then
  echo "ses_uret: espeak-ng bulunamadı" >&2
  exit 1
fi

# The player refuses clips below 4000 bytes; espeak's shortest word is far above.
EN_AZ=4000

# Word id and what is said for it. Pauses are not clips: the player sleeps.
KELIMELER='
ps|pe es
pc|pe ce
sim|simülatör
masa|masa
oda|oda
vip|vip
salon|salon
jeton|jeton
ek_dare|ek dare
s0|sıfır
s1|bir
s2|iki
s3|üç
s4|dört
s5|beş
s6|altı
s7|yedi
s8|sekiz
s9|dokuz
s10|on
s20|yirmi
s30|otuz
s40|kırk
s50|elli
s60|altmış
s70|yetmiş
s80|seksen
s90|doksan
s100|yüz
s1000|bin
s1000000|milyon
lira|lira
kurus|kuruş
dakika|dakika
saat|saat
bucuk|buçuk
adet|adet
doldu|süresi doldu
bitiyor|süresi bitiyor
kaldi|kaldı
kalan|kalan
hesap|hesap istiyor
hesap_kasaya|hesap kasaya
talep|masa açma talebi
cagri|personel çağırıyor
devam|süre ekleme talebi
siparis|sipariş verdi
kacak|kaçak oyun
koptu|bağlantısı koptu
yasakli|yasaklı program
performans|performans uyarısı
ariza|arıza
acildi|açıldı
eklendi|eklendi
durdu|durdu
devam_etti|devam etti
tasindi|taşındı
kapandi|hesap kapandı
hazir|hazır
gecin|geçin
gonderdi|gönderdi
rezerve|rezerve
bakim|bakımda
g_doldu|bir masanın süresi doldu
g_bitiyor|bir masanın süresi bitiyor
g_hesap|hesap isteniyor
g_talep|masa açma talebi var
g_cagri|personel çağrısı var
g_devam|süre ekleme talebi var
g_siparis|yeni sipariş var
g_kacak|kaçak oyun uyarısı
g_koptu|bir bilgisayarın bağlantısı koptu
g_yasakli|yasaklı program uyarısı
g_performans|performans uyarısı var
g_ariza|arıza bildirildi
g_gonderdi|yeni bir istek gönderildi
g_rezerve|rezervasyon var
g_genel|yeni uyarılar var
hesabiniz|hesabınız
toplam|toplam
odenecek|ödenecek
para_ustu|para üstü
nakit|nakit
kart|kart
havale|havale
odeme_alindi|ödeme alındı
odeme_kartla|kartla ödendi
odeme_nakit|nakit ödendi
indirim|indirim
hediye|hediye
puan|puan
bakiye|bakiye
veresiye|veresiye
tesekkur_odeme|ödemeniz için teşekkürler
gunaydin|günaydın
iyi_gunler|iyi günler
iyi_aksamlar|iyi akşamlar
iyi_geceler|iyi geceler
hos_geldiniz|hoş geldiniz
hosgeldin_salon|salonumuza hoş geldiniz
iyi_oyunlar|iyi oyunlar
iyi_eglenceler|iyi eğlenceler
tesekkurler|teşekkürler
yine_bekleriz|yine bekleriz
gule_gule|güle güle
afiyet|afiyet olsun
bekleyiniz|lütfen bekleyiniz
az_sonra|az sonra
bekleyen|bekleyen
sira|sıra
turnuva|turnuva
turnuva_kayit|turnuva kaydı
kapanis|kapanış
kapanis_on|kapanışa on dakika
son_siparis|son sipariş
stok|stok
gun_sonu|gün sonu
internet_yok|internet bağlantısı yok
internet_geldi|internet bağlantısı geldi
elektrik|elektrik kesintisi
yedek|yedekleme
vardiya|vardiya
yeni_surum|yeni sürüm var
'

# Fresh means present, big enough and made by this version of the script.
guncel() {
  [ -f "$1" ] && [ "$1" -nt "$BETIK" ] && [ "$(stat -c %s "$1")" -ge "$EN_AZ" ]
}

# Writes through a temporary name so a broken run never leaves a half clip.
konus() {
  local ses="$1" dosya="$2" metin="$3"
  guncel "$dosya" && return 0
  espeak-ng -v "$ses" -s 150 -w "$dosya.tmp" "$metin"
  if [ "$(stat -c %s "$dosya.tmp")" -lt "$EN_AZ" ]; then
    echo "ses_uret: $dosya çok kısa" >&2
    rm -f "$dosya.tmp"
    return 1
  fi
  mv -f "$dosya.tmp" "$dosya"
}

for cift in "kadin:tr+f3" "erkek:tr+m3"; do
  klasor="$HEDEF/konusma/${cift%%:*}"
  ses="${cift#*:}"
  mkdir -p "$klasor"
  while IFS='|' read -r kimlik metin; do
    [ -z "$kimlik" ] && continue
    konus "$ses" "$klasor/$kimlik.wav" "$metin"
  done <<< "$KELIMELER"
done

# Warning: two short rising beeps, 22.05 kHz mono 16-bit.
UYARI="$HEDEF/uyari.wav"
if ! guncel "$UYARI"; then
  mkdir -p "$HEDEF"
  if command -v python3 >/dev/null 2>&1 && python3 - "$UYARI.tmp" <<'PY'
import math, struct, sys, wave
hz = 22050
ornekler = []
for frekans, sure in ((880, 0.18), (0, 0.07), (1175, 0.22)):
    n = int(hz * sure)
    for i in range(n):
        # Short fades keep the tone from clicking.
        zarf = min(1.0, i / (0.01 * hz), (n - i) / (0.02 * hz))
        deger = 0.6 * zarf * math.sin(2 * math.pi * frekans * i / hz) if frekans else 0.0
        ornekler.append(int(deger * 32767))
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(hz)
    w.writeframes(struct.pack("<%dh" % len(ornekler), *ornekler))
PY
  then
    mv -f "$UYARI.tmp" "$UYARI"
  else
    rm -f "$UYARI.tmp"
    espeak-ng -v tr+f3 -s 170 -w "$UYARI.tmp" "dikkat"
    mv -f "$UYARI.tmp" "$UYARI"
  fi
fi
