#include "data/parcalar/kollar_islemleri.h"

#include "core/es_girdisi.h"
#include "core/saat.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/salon_islemleri_ic.h"
#include "data/parcalar/salon_kiralama_islemleri.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace SalonIslemleri {

using ic::idIle;
using ic::idSirasi;
using ic::iki;
using ic::kaydet;

std::optional<Kol> kol(const DareStore& d, const QString& id)
{
    return idIle(d.kollar, id);
}

void kolKaydet(DareStore& d, const Kol& k)
{
    kaydet(d.kollar, k);
    Q_EMIT d.degisti();
}

void kolSil(DareStore& d, const QString& id)
{
    d.kollar.removeIf([&](const Kol& k) { return k.id == id; });
    for (auto& [masa, s] : d.oturumlar)
        s.kolIds.removeOne(id);
    Q_EMIT d.degisti();
}

bool kolKoduVar(const DareStore& d, const QString& kod, const std::optional<QString>& haricId)
{
    const QString aranan = kod.trimmed().toUpper();
    if (aranan.isEmpty())
        return false;
    for (const Kol& k : d.kollar)
        if (k.id != haricId && k.kod.trimmed().toUpper() == aranan)
            return true;
    return false;
}

QString yeniKolKodu(const DareStore& d)
{
    for (int n = 1;; ++n) {
        const QString kod = u"K"_s + iki(n);
        if (!kolKoduVar(d, kod))
            return kod;
    }
}

QList<Kol> masaKollari(const DareStore& d, const QString& masaId)
{
    QList<Kol> l;
    for (const Kol& k : d.kollar)
        if (k.masaId == masaId)
            l.append(k);
    return l;
}

std::optional<QString> kolKullanildigiMasa(const DareStore& d, const QString& kolId)
{
    for (const auto& [masa, s] : d.oturumlar)
        if (s.kolIds.contains(kolId))
            return masa;
    return std::nullopt;
}

QList<Kol> verilebilirKollar(const DareStore& d, const QString& masaId, const QString& cihaz)
{
    const QString platform = cihaz == u"PS4"_s ? u"PS4"_s : u"PS5"_s;
    std::vector<std::pair<int, Kol>> adaylar;
    for (const Kol& k : d.kollar) {
        if (k.durum != KolDurumu::saglam || k.platform != platform)
            continue;
        int puan = 2;
        if (k.masaId == masaId)
            puan = 0;
        else if (!k.masaId || !d.stationById(*k.masaId))
            puan = 1;
        adaylar.emplace_back(puan, k);
    }
    std::stable_sort(adaylar.begin(), adaylar.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return QString::compare(a.second.etiket(), b.second.etiket()) < 0;
    });
    QList<Kol> l;
    for (const auto& [puan, k] : adaylar)
        l.append(k);
    return l;
}

void arizaBildir(DareStore& d, const QString& kolId, const QString& aciklama)
{
    auto k = kol(d, kolId);
    if (!k)
        return;
    Ariza a;
    a.id = d.yeniId(u"a"_s);
    a.kolId = kolId;
    a.tarih = saat::simdi();
    a.aciklama = aciklama;
    a.kasiyer = d.cashier();
    a.masaId = k->masaId;
    d.arizalar.ekle(a);
    k->durum = KolDurumu::arizali;
    k->masaId.reset();
    kolKaydet(d, *k);
}

std::optional<QString> arizaCoz(DareStore& d, const QString& arizaId, bool giderYaz, qint64 maliyet)
{
    const qsizetype i = idSirasi(d.arizalar, arizaId);
    // A fault is solved once: solving it again would book its repair twice.
    if (i < 0 || d.arizalar[i].cozuldu)
        return std::nullopt;
    const bool gider = giderYaz && maliyet > 0;
    // The expense is judged before anything changes: a refused one leaves the
    // fault open, so the repair can be booked again by someone allowed to.
    if (gider) {
        if (auto engel = giderEngeli(d, maliyet))
            return engel;
    }
    const Ariza cozulen = d.arizalar[i].coz(maliyet, saat::simdi());
    d.arizalar.degistir(i, cozulen);
    const qsizetype ki = idSirasi(d.kollar, cozulen.kolId);
    if (ki >= 0 && (d.kollar[ki].durum == KolDurumu::arizali || d.kollar[ki].durum == KolDurumu::tamirde))
        d.kollar.duzenle(ki).durum = KolDurumu::saglam;
    // The expense is written last and its writer notifies for the whole change.
    if (gider)
        return giderEkle(d, ki >= 0 ? d.kollar[ki].etiket() : QString(), u"Cihaz / kol tamiri"_s, maliyet,
                         PayMethod::nakit);
    Q_EMIT d.degisti();
    return std::nullopt;
}

KolTesti kolTestiKaydet(DareStore& d, const std::optional<QString>& kolId, const json::Object& sonuc,
                        const std::optional<QString>& id)
{
    const auto k = kolId ? kol(d, *kolId) : std::nullopt;
    KolTesti t;
    t.id = id ? *id : d.yeniId(u"kt"_s);
    if (k)
        t.kolId = k->id;
    t.tarih = saat::simdi();
    t.kasiyer = d.cashier();
    if (k) {
        if (const auto masa = kolKullanildigiMasa(d, k->id))
            t.masaId = masa;
        else
            t.masaId = k->masaId;
    }
    const json::Okuyucu j(sonuc);
    t.model = es_girdisi::kesBirim(json::jStr(j["model"]), 10);
    for (const QString& s : json::jStrs(j["sorunlar"])) {
        if (t.sorunlar.size() >= 20)
            break;
        t.sorunlar.append(es_girdisi::kesBirim(s, 60));
    }
    t.rapor = es_girdisi::kesBirim(json::jStr(j["rapor"]), 4000);
    d.kolTestleri.ekle(t);
    d.kolTestleri.enYenileriTut(DareStore::kolTestiLimiti);
    IslemKapisi::olayEkle(d, u"kol_testi"_s, (k ? k->etiket() : u"Kayıtlı olmayan kol"_s) + u" test edildi: "_s +
                                   (t.sorunVar() ? u"kontrol edilmeli ("_s + t.sorunlar.join(u", "_s) + u')'
                                                 : u"sorun yok"_s));
    Q_EMIT d.degisti();
    return t;
}

QList<KolTesti> kolTestGecmisi(const DareStore& d, const QString& kolId)
{
    QList<KolTesti> l;
    for (const KolTesti& t : d.kolTestleri)
        if (t.kolId == kolId)
            l.append(t);
    std::stable_sort(l.begin(), l.end(), [](const KolTesti& a, const KolTesti& b) { return a.tarih > b.tarih; });
    return l;
}

QList<Ariza> kolArizalari(const DareStore& d, const QString& kolId)
{
    QList<Ariza> l;
    for (const Ariza& a : d.arizalar)
        if (a.kolId == kolId)
            l.append(a);
    std::stable_sort(l.begin(), l.end(), [](const Ariza& a, const Ariza& b) { return a.tarih > b.tarih; });
    return l;
}

} // namespace SalonIslemleri
