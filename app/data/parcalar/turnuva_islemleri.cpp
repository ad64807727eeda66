#include "data/parcalar/turnuva_islemleri.h"

#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/salon_islemleri_ic.h"
#include "data/parcalar/turnuva_odulu.h"
#include "data/parcalar/wuz_islemleri.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using WuzIslemleri::wuzBildir;
using WuzIslemleri::wuzSampiyonuDuyur;

} // namespace

namespace SalonIslemleri {

using ic::idIle;
using ic::kaydet;
using ic::salonAdi;

std::optional<Turnuva> turnuva(const DareStore& d, const QString& id)
{
    return idIle(d.turnuvalar, id);
}

void turnuvaKaydet(DareStore& d, const Turnuva& t)
{
    kaydet(d.turnuvalar, t);
    Q_EMIT d.degisti();
}

std::optional<QString> katilimciEkle(DareStore& d, const QString& turnuvaId, const QString& ad,
                                     const std::optional<QString>& musteriId, const QString& telefon,
                                     std::optional<PayMethod> odeme)
{
    auto t = turnuva(d, turnuvaId);
    if (!t)
        return u"Turnuva bulunamadı."_s;
    if (t->durum != TurnuvaDurumu::kayit)
        return u"Kayıtlar kapandı."_s;
    if (t->katilimcilar.size() >= t->kapasite)
        return u"Kontenjan dolu ("_s + QString::number(t->kapasite) + u")."_s;
    Katilimci k;
    k.id = d.yeniId(u"p"_s);
    k.ad = ad;
    k.telefon = telefon;
    k.odendi = odeme.has_value();
    k.yontem = odeme;
    k.musteriId = musteriId;
    if (odeme && t->ucret > 0)
        RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::turnuva, t->ucret, *odeme, t->ad + u" · "_s + ad,
                                         t->id);
    t->katilimcilar.append(k);
    turnuvaKaydet(d, *t);
    return std::nullopt;
}

void katilimciCikar(DareStore& d, const QString& turnuvaId, const QString& katilimciId)
{
    auto t = turnuva(d, turnuvaId);
    if (!t || t->durum != TurnuvaDurumu::kayit)
        return;
    const auto k = t->katilimci(katilimciId);
    if (!k)
        return;
    t->katilimcilar.removeIf([&](const Katilimci& x) { return x.id == katilimciId; });
    turnuvaKaydet(d, *t);
    wuzBildir(d, k->musteriId, u"Turnuva kaydın silindi"_s,
              salonAdi(d) + u" · "_s + t->ad + u" turnuvasındaki kaydın salon tarafından silindi."_s, u"turnuva"_s);
}

void katilimciOdedi(DareStore& d, const QString& turnuvaId, const QString& katilimciId, PayMethod yontem)
{
    auto t = turnuva(d, turnuvaId);
    if (!t)
        return;
    const auto it = std::find_if(t->katilimcilar.begin(), t->katilimcilar.end(),
                                 [&](const Katilimci& k) { return k.id == katilimciId; });
    if (it == t->katilimcilar.end() || it->odendi)
        return;
    if (t->ucret > 0)
        RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::turnuva, t->ucret, yontem, t->ad + u" · "_s + it->ad,
                                         t->id);
    it->odendi = true;
    it->yontem = yontem;
    turnuvaKaydet(d, *t);
}

std::optional<QString> turnuvaBaslat(DareStore& d, const QString& turnuvaId)
{
    auto t = turnuva(d, turnuvaId);
    if (!t)
        return u"Turnuva bulunamadı."_s;
    // A second draw would throw away every result already entered.
    if (t->durum != TurnuvaDurumu::kayit)
        return u"Kura yalnız kayıt açıkken çekilir."_s;
    const qsizetype n = t->katilimcilar.size();
    if (n < 2)
        return u"En az 2 katılımcı gerekli."_s;
    QStringList idler;
    for (const Katilimci& k : t->katilimcilar)
        idler.append(k.id);
    std::shuffle(idler.begin(), idler.end(), *QRandomGenerator::global());

    qsizetype boy = 2;
    while (boy < n)
        boy *= 2;
    const qsizetype h = boy / 2;
    const qsizetype y = boy - n;
    QSet<qsizetype> bayYerleri;
    for (qsizetype i = 0; i < y; ++i)
        bayYerleri.insert(h * i / y);
    QList<Eslesme> ilk;
    qsizetype s = 0;
    for (qsizetype j = 0; j < h; ++j) {
        Eslesme e;
        e.a = idler[s++];
        if (bayYerleri.contains(j))
            e.kazanan = e.a;
        else
            e.b = idler[s++];
        ilk.append(e);
    }
    t->durum = TurnuvaDurumu::basladi;
    t->turlar = {ilk};
    turnuvaKaydet(d, fiksturuKur(*t));
    return std::nullopt;
}

Turnuva fiksturuKur(const Turnuva& t)
{
    if (t.turlar.isEmpty())
        return t;
    QList<QList<Eslesme>> turlar{t.turlar.front()};
    for (qsizetype k = 1; turlar.back().size() > 1; ++k) {
        const QList<Eslesme>& onceki = turlar.back();
        QList<Eslesme> tur;
        for (qsizetype j = 0; j + 1 < onceki.size(); j += 2) {
            Eslesme e;
            e.a = onceki[j].kazanan;
            e.b = onceki[j + 1].kazanan;
            const Eslesme* eski = k < t.turlar.size() && j / 2 < t.turlar[k].size() ? &t.turlar[k][j / 2] : nullptr;
            const bool ayni = eski && eski->a == e.a && eski->b == e.b;
            if (ayni && e.a && e.b && (eski->kazanan == e.a || eski->kazanan == e.b))
                e.kazanan = eski->kazanan;
            if (ayni)
                e.skor = eski->skor;
            tur.append(e);
        }
        turlar.append(tur);
    }
    Turnuva yeni = t;
    yeni.turlar = turlar;
    const auto& son = turlar.back();
    yeni.sampiyonId = son.size() == 1 ? son.front().kazanan : std::nullopt;
    yeni.durum = yeni.sampiyonId ? TurnuvaDurumu::bitti : TurnuvaDurumu::basladi;
    return yeni;
}

void macSonucu(DareStore& d, const QString& turnuvaId, qsizetype tur, qsizetype mac,
               const std::optional<QString>& kazanan, const std::optional<QString>& skor)
{
    const auto eski = turnuva(d, turnuvaId);
    if (!eski || eski->turlar.isEmpty() || eski->durum == TurnuvaDurumu::kayit ||
        eski->durum == TurnuvaDurumu::iptal)
        return;
    Turnuva t = fiksturuKur(*eski);
    if (tur < 0 || tur >= t.turlar.size() || mac < 0 || mac >= t.turlar[tur].size())
        return;
    const Eslesme e = t.turlar[tur][mac];
    if (!e.a || !e.b || (kazanan && kazanan != e.a && kazanan != e.b))
        return;
    Eslesme yeni = e;
    yeni.kazanan = (kazanan == e.kazanan && !skor) ? std::nullopt : kazanan;
    yeni.skor = skor.value_or(e.skor);
    t.turlar[tur][mac] = yeni;
    t = fiksturuKur(t);
    turnuvaKaydet(d, t);
    if (t.durum == TurnuvaDurumu::bitti && eski->durum != TurnuvaDurumu::bitti) {
        const auto s = t.katilimci(t.sampiyonId);
        json::Object yuk;
        yuk["turnuva"] = json::str(t.ad);
        yuk["sampiyon"] = json::str(s ? s->ad : QString());
        IslemKapisi::yoneticiyeBildir(d, u"turnuva_sampiyonu"_s, yuk);
        wuzSampiyonuDuyur(d, t);
    }
}

void odulVerildi(DareStore& d, const QString& turnuvaId)
{
    auto t = turnuva(d, turnuvaId);
    // The prize leaves the till once; the tournament remembers it.
    if (!t || t->odulTutari <= 0 || odulOdendiMi(d, *t))
        return;
    const auto s = t->katilimci(t->sampiyonId);
    RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::turnuvaOdul, -t->odulTutari, PayMethod::nakit,
                                     t->ad + u" · "_s + (s ? s->ad : QString()), t->id);
    t->odulOdendi = true;
    turnuvaKaydet(d, *t);
}

QList<std::pair<Turnuva, Katilimci>> sampiyonlar(const DareStore& d)
{
    QList<std::pair<Turnuva, Katilimci>> l;
    for (const Turnuva& t : d.turnuvalar)
        if (t.durum == TurnuvaDurumu::bitti)
            if (const auto s = t.katilimci(t.sampiyonId))
                l.append({t, *s});
    std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.first.tarih > b.first.tarih; });
    return l;
}

} // namespace SalonIslemleri
