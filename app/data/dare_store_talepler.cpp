// What client stations (PCs and simulators running the agent) ask of the
// register, the cashier's answers, the buffet menu sent to them, and the
// six-digit codes by which an agent names its station.

#include "data/dare_store.h"

#include "core/saat.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/stok_islemleri.h"

#include <QMetaObject>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

const Product* talepUrunuBul(const DareStore& d, const QString& id)
{
    for (const Product& u : d.urunler)
        if (u.id == id)
            return &u;
    return nullptr;
}

} // namespace

// --- requests of the station ---------------------------------------------------

void DareStore::simTalepEkle(const QString& masaId, std::optional<qint64> dakika)
{
    const Station* s = stationById(masaId);
    if (!s || !istemciMasasi(*s) || oturumlar.contains(masaId))
        return;
    // A station asks for at most a day; a wild number never reaches the
    // planned end of a session.
    if (dakika)
        dakika = std::clamp<qint64>(*dakika, 1, DareStore::enUzunIstekDakikasi);
    simTalepleri.insert(masaId, SimTalep{dakika, saat::simdi()});
    simTalepRedleri.remove(masaId);
    Q_EMIT degisti();
}

void DareStore::simTalepIptal(const QString& masaId)
{
    if (simTalepleri.remove(masaId))
        Q_EMIT degisti();
}

void DareStore::simTalepReddet(const QString& masaId)
{
    if (!simTalepleri.remove(masaId))
        return;
    simTalepRedleri.insert(masaId, saat::simdi());
    Q_EMIT degisti();
}

void DareStore::simDevamTalep(const QString& masaId)
{
    const Session* s = oturumlar.find(masaId);
    if (!s || !s->duraklatildi())
        return;
    simDevamTalepleri.insert(masaId, saat::simdi());
    simDevamRedleri.remove(masaId);
    Q_EMIT degisti();
}

void DareStore::simDevamIptal(const QString& masaId)
{
    if (simDevamTalepleri.remove(masaId))
        Q_EMIT degisti();
}

void DareStore::simDevamReddet(const QString& masaId)
{
    if (!simDevamTalepleri.remove(masaId))
        return;
    simDevamRedleri.insert(masaId, saat::simdi());
    Q_EMIT degisti();
}

void DareStore::simCagir(const QString& masaId)
{
    if (!stationById(masaId))
        return;
    simCagrilari.insert(masaId, saat::simdi());
    Q_EMIT degisti();
}

void DareStore::simCagriKapat(const QString& masaId)
{
    if (simCagrilari.remove(masaId))
        Q_EMIT degisti();
}

void DareStore::simSiparisEkle(const QString& masaId, const SiraliHarita<QString, qint64>& kalemler)
{
    if (!oturumlar.contains(masaId))
        return;
    SiraliHarita<QString, qint64> kalan;
    for (const auto& [urunId, adet] : kalemler)
        if (adet > 0 && adet <= enCokSiparisAdedi && talepUrunuBul(*this, urunId))
            kalan.insert(urunId, adet);
    if (kalan.isEmpty())
        return;
    ++simSiparisSayaci;
    simSiparisleri.push_back(SimSiparis{simSiparisSayaci, masaId, std::move(kalan)});
    Q_EMIT degisti();
}

// --- answers of the cashier ----------------------------------------------------

std::optional<QString> DareStore::simSiparisOnayla(const SimSiparis& gelen)
{
    // The caller may hand over the pending order itself, which the erase
    // below destroys: work on a copy.
    const SimSiparis siparis = gelen;
    std::erase_if(simSiparisleri, [no = siparis.no](const SimSiparis& s) { return s.no == no; });
    if (!oturumlar.contains(siparis.masaId)) {
        Q_EMIT degisti();
        return u"Masanın hesabı kapanmış, sipariş eklenemedi."_s;
    }
    QStringList redler;
    for (const auto& [urunId, adet] : siparis.kalemler) {
        const Product* u = talepUrunuBul(*this, urunId);
        if (!u)
            continue;
        const Product urun = *u; // the operation may touch the product list
        if (auto red = DareIslemleri::urunEkle(*this, siparis.masaId, urun, u"müşteri bilgisayarı siparişi onaylandı"_s,
                                               std::clamp<qint64>(adet, 1, enCokSiparisAdedi)))
            redler << *red;
    }
    Q_EMIT degisti();
    if (redler.isEmpty())
        return std::nullopt;
    return redler.join(u' ');
}

void DareStore::simSiparisReddet(const SimSiparis& siparis)
{
    if (std::erase_if(simSiparisleri, [no = siparis.no](const SimSiparis& s) { return s.no == no; }) > 0)
        Q_EMIT degisti();
}

// --- queries and texts -------------------------------------------------------------

const SiraliHarita<QString, Tarih>& DareStore::simDevamBekleyen()
{
    simDevamTalepleri.removeIf([this](const QString& masaId, const Tarih&) {
        const Session* s = oturumlar.find(masaId);
        return !s || !s->duraklatildi();
    });
    return simDevamTalepleri;
}

QString DareStore::simSiparisYazi(const SimSiparis& siparis) const
{
    QStringList l;
    for (const auto& [urunId, adet] : siparis.kalemler) {
        const Product* u = talepUrunuBul(*this, urunId);
        l << QString::number(adet) + u"× "_s + (u ? u->name : u"?"_s);
    }
    return l.join(u", "_s);
}

qint64 DareStore::simSiparisTutari(const SimSiparis& siparis) const
{
    qint64 toplam = 0;
    for (const auto& [urunId, adet] : siparis.kalemler)
        if (const Product* u = talepUrunuBul(*this, urunId))
            toplam += adet * u->price;
    return toplam;
}

json::Array DareStore::simMenu() const
{
    json::Array l;
    for (const Product& u : urunler) {
        if (!u.aktif)
            continue;
        const std::optional<qint64> satilabilir = StokIslemleri::satilabilirAdet(*this, u);
        if (satilabilir && *satilabilir <= 0)
            continue;
        json::Object o;
        o["id"] = json::str(u.id);
        o["ad"] = json::str(u.name);
        o["fiyat"] = u.price;
        o["kategori"] = json::str(u.kategori);
        l.push_back(std::move(o));
    }
    return l;
}

// --- pairing codes -----------------------------------------------------------------

QString DareStore::simKodu(const QString& masaId)
{
    if (const QString* kod = simKodlari.find(masaId))
        return *kod;
    QString kod;
    bool kullanilir = true;
    do {
        kod = QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
        kullanilir = false;
        for (const auto& [id, k] : simKodlari)
            kullanilir = kullanilir || k == kod;
    } while (kullanilir);
    simKodlari.insert(masaId, kod);
    // Codes are usually made while a screen is being built, where a change
    // notification must wait for the next turn of the event loop.
    QMetaObject::invokeMethod(this, [this] { Q_EMIT degisti(); }, Qt::QueuedConnection);
    return kod;
}

QString DareStore::simKoduYenile(const QString& masaId)
{
    simKodlari.remove(masaId);
    return simKodu(masaId);
}

const Station* DareStore::simKodundanMasa(const QString& kod) const
{
    const QString aranan = kod.trimmed();
    for (const auto& [masaId, k] : simKodlari) {
        if (k != aranan)
            continue;
        const Station* s = stationById(masaId);
        if (s && istemciMasasi(*s) && istemciKullanilir(*s))
            return s;
    }
    return nullptr;
}
