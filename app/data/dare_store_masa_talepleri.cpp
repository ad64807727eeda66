// Play time that guests ask for from a table's QR menu or a billiard table's
// tablet, approved by the cashier into a session, and the codes by which a
// tablet names its table.

#include "data/dare_store.h"

#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/qr_islemleri.h"

#include <QMetaObject>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype enCokOyuncu = 12;

// The planned length a guest asked for: none (open-ended) unless at least a
// minute, and never more than a day.
std::optional<qint64> istenenDakika(const json::Value& v)
{
    const qint64 dk = json::jInt(v, 0);
    if (dk < 1)
        return std::nullopt;
    return std::min(dk, DareStore::enUzunIstekDakikasi);
}

QString metinHali(const json::Value& v)
{
    return v.is_string() ? json::jStr(v) : QString::fromStdString(json::yaz(v));
}

// The refusals both approvals share; the request is closed as done when
// the guest already plays.
std::optional<QString> onKontrol(DareStore& d, const QrIstek& istek, const Station*& st)
{
    st = d.stationById(istek.masa);
    if (!st || !istek.detay)
        return u"Talep bulunamadı."_s;
    if (d.oturumlar.contains(st->id)) {
        const QString ad = st->name;
        QrIslemleri::qrIstekTamam(d, istek);
        return ad + u" zaten açık."_s;
    }
    if (d.bakimdakiler().contains(st->id))
        return st->name + u" bakımda; süre açılamaz."_s;
    return std::nullopt;
}

QString yeniKod(const std::function<bool(const QString&)>& kullanilir)
{
    QString kod;
    do
        kod = QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
    while (kullanilir(kod));
    return kod;
}

} // namespace

std::optional<QString> DareStore::poolTalebiOnayla(const QrIstek& istek)
{
    const Station* st = nullptr;
    if (auto red = onKontrol(*this, istek, st))
        return red;
    const Station masa = *st;
    const json::Okuyucu j(*istek.detay);

    QStringList adlar;
    const json::Value& oyuncular = j["oyuncular"];
    if (oyuncular.is_array())
        for (const json::Value& v : oyuncular.get_array()) {
            const QString ad = metinHali(v).trimmed();
            if (!ad.isEmpty() && adlar.size() < enCokOyuncu)
                adlar << ad;
        }
    const int kisi = adlar.isEmpty() ? int(std::clamp<qint64>(json::jInt(j["kisi"], 2), 1, enCokOyuncu))
                                     : int(adlar.size());

    std::optional<BilardoOyunu> oyun;
    const QString oyunAdi = json::jStr(j["oyun"]);
    for (const BilardoOyunu& o : bilardoOyunlari(masa.psType))
        if (j["oyun"].is_string() && o.ad == oyunAdi) {
            oyun = o;
            break;
        }
    BilardoUcret ucret = json::jEnum(j["ucret"], BilardoUcret::masaBasi);
    if (ucret == BilardoUcret::kaybedenOder && !oyun)
        ucret = BilardoUcret::masaBasi;
    const std::optional<qint64> dakika = istenenDakika(j["sure"]);

    DareIslemleri::AcilisSecenekleri secenek;
    secenek.kisiBasi = ucret == BilardoUcret::kisiBasi;
    if (oyun) {
        const int hedef = int(std::clamp<qint64>(json::jInt(j["hedef"], oyun->hedef), 1, 999));
        QList<BilardoOyuncu> liste;
        for (int i = 0; i < kisi; ++i) {
            BilardoOyuncu p;
            p.ad = i < adlar.size() ? adlar[i] : u"Oyuncu "_s + QString::number(i + 1);
            liste << p;
        }
        secenek.bilardo = BilardoMac(hedef, *oyun, liste, ucret);
    }
    if (auto red = DareIslemleri::openSession(*this, masa, kisi, std::nullopt, dakika, secenek))
        return red;
    olayEkle(u"qor_pool"_s,
             masa.name + u": "_s
                 + (istek.id.startsWith(u"pool_"_s) ? u"masa tabletinden"_s : u"QR menüden"_s)
                 + u" gelen süre talebi onaylandı"_s,
             std::nullopt, masa.id);
    QrIslemleri::qrIstekTamam(*this, istek);
    return std::nullopt;
}

std::optional<QString> DareStore::psTalebiOnayla(const QrIstek& istek)
{
    const Station* st = nullptr;
    if (auto red = onKontrol(*this, istek, st))
        return red;
    const Station masa = *st;
    const json::Okuyucu j(*istek.detay);

    std::optional<QString> oyunId;
    if (j["oyun"].is_string()) {
        const QString ad = json::jStr(j["oyun"]);
        for (const Game& g : oyunlarFor(masa.psType))
            if (g.name == ad) {
                oyunId = g.id;
                break;
            }
    }
    const int kol = masa.kolsuz() ? 1 : int(std::clamp<qint64>(json::jInt(j["kol"], 2), 1, 4));
    const std::optional<qint64> dakika = istenenDakika(j["sure"]);

    if (auto red = DareIslemleri::openSession(*this, masa, kol, oyunId, dakika))
        return red;
    olayEkle(u"qr"_s, masa.name + u": QR menüden gelen süre talebi onaylandı ("_s + istek.notMetni + u")"_s,
             std::nullopt, masa.id);
    QrIslemleri::qrIstekTamam(*this, istek);
    return std::nullopt;
}

QString DareStore::poolKodu(const QString& masaId)
{
    if (const QString* kod = poolKodlari.find(masaId))
        return *kod;
    // A tablet's code never equals a client station's, so neither server
    // can take the other's device for its own.
    const QString kod = yeniKod([this](const QString& k) {
        for (const auto& [id, mevcut] : poolKodlari)
            if (mevcut == k)
                return true;
        for (const auto& [id, mevcut] : simKodlari)
            if (mevcut == k)
                return true;
        return false;
    });
    poolKodlari.insert(masaId, kod);
    QMetaObject::invokeMethod(this, [this] { Q_EMIT degisti(); }, Qt::QueuedConnection);
    return kod;
}

QString DareStore::poolKoduYenile(const QString& masaId)
{
    poolKodlari.remove(masaId);
    return poolKodu(masaId);
}
