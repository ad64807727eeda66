#include "features/shell/ses/konusma.h"

#include "core/saat.h"
#include "features/shell/ses/ses_varliklari.h"
#include "platform/ses_calar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPromise>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QThread>

#include <deque>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QStringList tumKelimeler = {
    // station kinds
    u"ps"_s, u"pc"_s, u"sim"_s, u"masa"_s, u"oda"_s, u"vip"_s, u"salon"_s, u"jeton"_s,
    u"ek_dare"_s,
    // numbers
    u"s0"_s, u"s1"_s, u"s2"_s, u"s3"_s, u"s4"_s, u"s5"_s, u"s6"_s, u"s7"_s, u"s8"_s,
    u"s9"_s, u"s10"_s, u"s20"_s, u"s30"_s, u"s40"_s, u"s50"_s, u"s60"_s, u"s70"_s,
    u"s80"_s, u"s90"_s, u"s100"_s, u"s1000"_s, u"s1000000"_s,
    // units
    u"lira"_s, u"kurus"_s, u"dakika"_s, u"saat"_s, u"bucuk"_s, u"adet"_s,
    // said after a station
    u"doldu"_s, u"bitiyor"_s, u"kaldi"_s, u"kalan"_s, u"hesap"_s, u"hesap_kasaya"_s,
    u"talep"_s, u"cagri"_s, u"devam"_s, u"siparis"_s, u"kacak"_s, u"koptu"_s,
    u"yasakli"_s, u"performans"_s, u"ariza"_s, u"acildi"_s, u"eklendi"_s, u"durdu"_s,
    u"devam_etti"_s, u"tasindi"_s, u"kapandi"_s, u"hazir"_s, u"gecin"_s, u"gonderdi"_s,
    u"rezerve"_s, u"bakim"_s,
    // said on their own
    u"g_doldu"_s, u"g_bitiyor"_s, u"g_hesap"_s, u"g_talep"_s, u"g_cagri"_s, u"g_devam"_s,
    u"g_siparis"_s, u"g_kacak"_s, u"g_koptu"_s, u"g_yasakli"_s, u"g_performans"_s,
    u"g_ariza"_s, u"g_gonderdi"_s, u"g_rezerve"_s, u"g_genel"_s,
    // bill and payment
    u"hesabiniz"_s, u"toplam"_s, u"odenecek"_s, u"para_ustu"_s, u"nakit"_s, u"kart"_s,
    u"havale"_s, u"odeme_alindi"_s, u"odeme_kartla"_s, u"odeme_nakit"_s, u"indirim"_s,
    u"hediye"_s, u"puan"_s, u"bakiye"_s, u"veresiye"_s, u"tesekkur_odeme"_s,
    // greetings
    u"gunaydin"_s, u"iyi_gunler"_s, u"iyi_aksamlar"_s, u"iyi_geceler"_s, u"hos_geldiniz"_s,
    u"hosgeldin_salon"_s, u"iyi_oyunlar"_s, u"iyi_eglenceler"_s, u"tesekkurler"_s,
    u"yine_bekleriz"_s, u"gule_gule"_s, u"afiyet"_s,
    // notices
    u"bekleyiniz"_s, u"az_sonra"_s, u"bekleyen"_s, u"sira"_s, u"turnuva"_s,
    u"turnuva_kayit"_s, u"kapanis"_s, u"kapanis_on"_s, u"son_siparis"_s, u"stok"_s,
    u"gun_sonu"_s, u"internet_yok"_s, u"internet_geldi"_s, u"elektrik"_s, u"yedek"_s,
    u"vardiya"_s, u"yeni_surum"_s,
};

const QSet<QString>& kelimeKumesi()
{
    static const QSet<QString> kume(tumKelimeler.cbegin(), tumKelimeler.cend());
    return kume;
}

// Alert kind → the word said for it; okapandi is put together by uyari().
const QHash<QString, QString>& uyariKelimeleri()
{
    static const QHash<QString, QString> tablo = {
        {u"doldu"_s, u"doldu"_s},           {u"bitiyor"_s, u"bitiyor"_s},
        {u"hesapal"_s, u"hesap"_s},         {u"talep"_s, u"talep"_s},
        {u"cagri"_s, u"cagri"_s},           {u"devam"_s, u"devam"_s},
        {u"siparis"_s, u"siparis"_s},       {u"kacak"_s, u"kacak"_s},
        {u"qorKoptu"_s, u"koptu"_s},        {u"yasakli"_s, u"yasakli"_s},
        {u"performans"_s, u"performans"_s}, {u"okapandi"_s, u"okapandi"_s},
    };
    return tablo;
}

QStringList yuzlerKelimeleri(qint64 x)
{
    QStringList s;
    const qint64 h = x / 100;
    if (h > 1)
        s << u"s"_s + QString::number(h);
    if (h > 0)
        s << u"s100"_s;
    const qint64 onlar = (x % 100) / 10;
    if (onlar > 0)
        s << u"s"_s + QString::number(onlar * 10);
    const qint64 birler = x % 10;
    if (birler > 0)
        s << u"s"_s + QString::number(birler);
    return s;
}

// Queue state; touched only on the event loop.
struct Soz
{
    QStringList kelimeler;
    QString sesKlasoru;
    std::shared_ptr<QPromise<void>> bitti;
};

std::optional<QString> gecerliSes;
std::deque<Soz> kuyruk;
bool caliyor = false;

std::shared_ptr<QPromise<void>> yeniSoz()
{
    auto p = std::make_shared<QPromise<void>>();
    p->start();
    return p;
}

QFuture<void> hazirGelecek()
{
    QPromise<void> p;
    p.start();
    p.finish();
    return p.future();
}

// The temporary copy of a clip, made from the assets the first time it is asked
// for; empty when there is no clip to be had. A copy is written whole or not at
// all, since it is reused by later runs.
QString klipDosyasi(const QString& sesKlasoru, const QString& kelime)
{
    const QString klasor = ses::konusmaKlasoru();
    if (klasor.isEmpty())
        return QString();
    const QString yol = QDir(klasor).filePath(sesKlasoru + u'_' + kelime + u".wav"_s);
    if (QFileInfo::exists(yol))
        return yol;
    QFile kaynak(QDir(ses::varlikKlasoru())
                     .filePath(u"konusma/"_s + sesKlasoru + u'/' + kelime + u".wav"_s));
    if (!kaynak.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray veri = kaynak.readAll();
    QSaveFile hedef(yol);
    if (!hedef.open(QIODevice::WriteOnly) || hedef.write(veri) != veri.size() || !hedef.commit())
        return QString();
    return yol;
}

// Paths to play and pauses (empty entries); nothing at all when one word
// cannot be played, so a broken announcement is not half said.
std::vector<QString> parcalar(const Soz& soz)
{
    std::vector<QString> sonuc;
    for (const QString& kelime : soz.kelimeler) {
        if (kelime.isEmpty()) {
            sonuc.emplace_back();
            continue;
        }
        if (!Konusma::kelimeMi(kelime))
            return {};
        const QString yol = klipDosyasi(soz.sesKlasoru, kelime);
        if (yol.isEmpty() || QFileInfo(yol).size() < Konusma::enKucukKlip)
            return {};
        sonuc.push_back(yol);
    }
    return sonuc;
}

void siradaki();

// The count drops before the future finishes, so whoever waits on it may
// queue the next utterance at once.
void bitir(const Soz& soz)
{
    caliyor = false;
    soz.bitti->finish();
    siradaki();
}

void siradaki()
{
    while (!caliyor && !kuyruk.empty()) {
        Soz soz = std::move(kuyruk.front());
        kuyruk.pop_front();
        caliyor = true;
        std::vector<QString> liste;
        try {
            liste = parcalar(soz);
        } catch (...) {
            liste.clear();
        }
        if (liste.empty()) {
            caliyor = false;
            soz.bitti->finish();
            continue;
        }
        // The worker gets only the list and the player; it blocks in the
        // player while the event loop goes on.
        std::shared_ptr<SesCalar> calar = SesCalar::etkin();
        QThread* isci = QThread::create([liste = std::move(liste), calar] {
            try {
                for (const QString& parca : liste) {
                    if (parca.isEmpty())
                        QThread::msleep(Konusma::duraklamaMs);
                    else if (!calar->calBekle(parca))
                        return;
                }
            } catch (...) {
            }
        });
        QObject::connect(isci, &QThread::finished, QCoreApplication::instance(), [isci, soz] {
            isci->deleteLater();
            bitir(soz);
        });
        isci->start();
    }
}

} // namespace

const QStringList& Konusma::kelimeler()
{
    return tumKelimeler;
}

bool Konusma::kelimeMi(const QString& kelime)
{
    return kelimeKumesi().contains(kelime);
}

void Konusma::sesCinsiAyarla(const std::optional<QString>& sesCinsi)
{
    gecerliSes = sesCinsi;
}

std::optional<QString> Konusma::sesCinsi()
{
    return gecerliSes;
}

QString Konusma::sesKlasoru(const std::optional<QString>& sesCinsi)
{
    return sesCinsi == u"kadin"_s ? u"kadin"_s : u"erkek"_s;
}

QFuture<void> Konusma::soyle(const QStringList& kelimeler, const std::optional<QString>& sesCinsi)
{
    if (sesCinsi)
        gecerliSes = sesCinsi;
    if (kelimeler.isEmpty() || sayac() >= enFazla)
        return hazirGelecek();
    Soz soz{kelimeler, sesKlasoru(gecerliSes), yeniSoz()};
    QFuture<void> gelecek = soz.bitti->future();
    kuyruk.push_back(std::move(soz));
    siradaki();
    return gelecek;
}

int Konusma::sayac()
{
    return int(kuyruk.size()) + (caliyor ? 1 : 0);
}

QStringList Konusma::anahtar(const QString& anahtar, const MasaAdiBul& masaAdi, const QrBul& qr)
{
    const QStringList parca = anahtar.split(u':');
    const QString tur = parca.value(0);
    const QString kimlik = parca.value(1);
    if (tur == u"qr"_s && qr) {
        const QrBilgisi bilgi = qr(kimlik);
        return uyari(bilgi.kelime, bilgi.masaAdi);
    }
    const auto kelime = uyariKelimeleri().constFind(tur);
    if (kelime == uyariKelimeleri().cend())
        return {u"g_genel"_s};
    const QString aranan = tur == u"siparis"_s ? u"siparis:"_s + kimlik : kimlik;
    return uyari(*kelime, masaAdi ? masaAdi(aranan) : std::nullopt);
}

QStringList Konusma::uyari(const QString& kelime, const std::optional<QString>& masaAdi)
{
    const std::optional<QStringList> masaKelimeleri =
        masaAdi ? masa(*masaAdi) : std::optional<QStringList>();
    if (kelime == u"okapandi"_s) {
        if (masaKelimeleri)
            return *masaKelimeleri + QStringList{u"doldu"_s, QString(), u"kapandi"_s};
        return {u"g_doldu"_s, QString(), u"kapandi"_s};
    }
    if (masaKelimeleri && kelimeMi(kelime))
        return *masaKelimeleri + QStringList{kelime};
    const QString genel = u"g_"_s + kelime;
    return {kelimeMi(genel) ? genel : u"g_genel"_s};
}

std::optional<QStringList> Konusma::masa(const QString& ad)
{
    static const QRegularExpression desen(
        u"^(PS|PC|SIM|SIMÜLATÖR|SIMULATOR|MASA|VIP|ODA)\\s*-?\\s*0*([0-9]{1,4})$"_s);
    QString hazir = ad.trimmed();
    hazir.replace(u'İ', u'I').replace(u'ı', u'I');
    hazir = hazir.toUpper();
    const QRegularExpressionMatch m = desen.match(hazir);
    if (!m.hasMatch())
        return std::nullopt;
    const int sayiDegeri = m.captured(2).toInt();
    if (sayiDegeri == 0)
        return std::nullopt;
    const QString tur = m.captured(1);
    QString kelime;
    if (tur == u"PS"_s)
        kelime = u"ps"_s;
    else if (tur == u"PC"_s)
        kelime = u"pc"_s;
    else if (tur == u"MASA"_s)
        kelime = u"masa"_s;
    else if (tur == u"VIP"_s)
        kelime = u"vip"_s;
    else if (tur == u"ODA"_s)
        kelime = u"oda"_s;
    else
        kelime = u"sim"_s;
    return QStringList{kelime} + sayi(sayiDegeri);
}

QStringList Konusma::sayi(qint64 n)
{
    if (n < 1)
        return {u"s0"_s};
    QStringList s;
    const qint64 milyon = n / 1000000;
    if (milyon > 0)
        s << yuzlerKelimeleri(milyon) << u"s1000000"_s;
    const qint64 bin = (n % 1000000) / 1000;
    if (bin > 0) {
        if (bin > 1)
            s << yuzlerKelimeleri(bin);
        s << u"s1000"_s;
    }
    s << yuzlerKelimeleri(n % 1000);
    return s;
}

QStringList Konusma::hesap(qint64 kurus)
{
    QStringList s;
    if (kurus > 0) {
        s << u"hesabiniz"_s << sayi(kurus / 100) << u"lira"_s;
        if (kurus % 100 > 0)
            s << sayi(kurus % 100) << u"kurus"_s;
        s << QString();
    }
    s << u"tesekkurler"_s << selam();
    return s;
}

QString Konusma::selam()
{
    const int saat = saat::simdi().saat();
    if (saat >= 5 && saat <= 10)
        return u"gunaydin"_s;
    if (saat >= 11 && saat <= 16)
        return u"iyi_gunler"_s;
    if (saat >= 17 && saat <= 22)
        return u"iyi_aksamlar"_s;
    return u"iyi_geceler"_s;
}
