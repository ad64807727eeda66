#include "data/parcalar/bos_saat_islemleri.h"

#include "core/saat.h"
#include "data/parcalar/rapor_islemleri.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString ikiHaneBosSaat(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

struct Aday
{
    int gun;
    int bas;
    int bit;
    double doluluk;
};

} // namespace

QString BosSaatOnerisi::saatYazisi() const
{
    return ikiHaneBosSaat(basSaat) + u":00–"_s + ikiHaneBosSaat(bitSaat % 24) + u":00"_s;
}

QString BosSaatOnerisi::gunYazisi() const
{
    static const QString adlar[] = {u"Pzt"_s, u"Sal"_s, u"Çar"_s, u"Per"_s, u"Cum"_s, u"Cmt"_s, u"Paz"_s};
    auto ad = [](int g) { return g >= 1 && g <= 7 ? adlar[g - 1] : QString::number(g); };
    if (gunler.empty())
        return {};
    const int ilk = *gunler.begin();
    const int son = *gunler.rbegin();
    if (gunler.size() >= 3 && son - ilk + 1 == int(gunler.size()))
        return ad(ilk) + u'–' + ad(son);
    QStringList l;
    for (int g : gunler)
        l << ad(g);
    return l.join(u", "_s);
}

namespace BosSaatIslemleri {

BosSaatSonucu bosSaatOnerileri(const DareStore& d)
{
    const Tarih bugun = saat::simdi().toLocal().gunBasi();
    constexpr qint64 pencereSaniye = 28 * 86400;
    const Tarih pencereBasi = bugun.addSecs(-pencereSaniye);
    const qint64 masaSayisi = d.masalar.size();
    if (masaSayisi == 0)
        return {};

    std::array<std::array<double, 24>, 8> kullanim{}; // [weekday][hour], minutes
    std::array<QSet<QDate>, 24> tarihler;
    std::optional<Tarih> enErken;

    auto isle = [&](const json::Object& kayit) {
        const json::Okuyucu j(kayit);
        if (j["masaId"].is_null() || j["baslangic"].is_null())
            return;
        const Tarih bas = json::jTarih(j["baslangic"]).toLocal();
        Tarih bit = json::jTarihN(j["bitis"]).value_or(bas);
        if (bit.isBefore(pencereBasi) || !bas.isBefore(bugun))
            return;
        if (!enErken || bas.isBefore(*enErken))
            enErken = bas;
        // A bill left open for days would flood the table: at most 12 hours count.
        if (bas.usTo(bit) / Tarih::usSaat > 12)
            bit = bas.addSecs(12 * 3600);
        Tarih t = std::max(bas, pencereBasi);
        const Tarih son = std::min(bit, bugun);
        while (t.isBefore(son)) {
            const Tarih sonrakiSaat = Tarih::yerel(t.yil(), t.ay(), t.gun(), t.saat() + 1);
            const Tarih parcaSonu = std::min(sonrakiSaat, son);
            kullanim[std::size_t(t.haftaGunu())][std::size_t(t.saat())] += double(t.secsTo(parcaSonu)) / 60.0;
            tarihler[std::size_t(t.saat())].insert(t.tarihKismi());
            t = parcaSonu;
        }
    };
    // What a record counts ends at the latest when its bill closed (merged
    // records before that), so the bills closed since the window began are
    // all that can reach into it; two days of slack for a clock set back
    // between a stop and its close, and no end for one that ran ahead.
    RaporIslemleri::kapanisAraligindakiler(d, pencereBasi.addDays(-2), Tarih::yerel(9999, 12, 31),
                                           [&](const json::Object& h) {
        isle(h);
        for (const json::Value& b : json::jList(json::Okuyucu(h)["birlesenler"]))
            if (b.is_object())
                isle(b.get_object());
    });
    if (!enErken)
        return {};

    const Tarih kapsamBasi = std::max(enErken->gunBasi(), pencereBasi);
    const int gunSayisi = int(kapsamBasi.usTo(bugun) / Tarih::usGun);
    if (gunSayisi < 7)
        return {gunSayisi, {}};

    std::array<int, 8> gunAdedi{};
    for (int k = 1; k <= gunSayisi; ++k)
        ++gunAdedi[std::size_t(bugun.addSecs(-qint64(k) * 86400).haftaGunu())];
    const qsizetype esik = std::clamp<qsizetype>(qsizetype(std::ceil(gunSayisi * 0.15)), 3, 1000);

    std::vector<Aday> adaylar;
    for (int gun = 1; gun <= 7; ++gun) {
        const int adet = gunAdedi[std::size_t(gun)];
        if (adet == 0)
            continue;
        int kosuBasi = -1; // no run open
        double toplam = 0;
        for (int saat = 0; saat <= 24; ++saat) {
            std::optional<double> doluluk;
            if (saat < 24 && tarihler[std::size_t(saat)].size() >= esik)
                doluluk = kullanim[std::size_t(gun)][std::size_t(saat)] / (double(adet) * double(masaSayisi) * 60.0);
            if (doluluk && *doluluk < 0.25) {
                if (kosuBasi < 0)
                    kosuBasi = saat;
                toplam += *doluluk;
                continue;
            }
            if (kosuBasi >= 0 && saat - kosuBasi >= 2)
                adaylar.push_back({gun, kosuBasi, saat, toplam / double(saat - kosuBasi)});
            kosuBasi = -1;
            toplam = 0;
        }
    }

    QList<BosSaatOnerisi> oneriler;
    QList<int> adayAdedi;
    for (const Aday& a : adaylar) {
        qsizetype i = 0;
        while (i < oneriler.size() && (oneriler[i].basSaat != a.bas || oneriler[i].bitSaat != a.bit))
            ++i;
        if (i == oneriler.size()) {
            BosSaatOnerisi o;
            o.basSaat = a.bas;
            o.bitSaat = a.bit;
            oneriler << o;
            adayAdedi << 0;
        }
        oneriler[i].gunler.insert(a.gun);
        oneriler[i].doluluk += a.doluluk;
        ++adayAdedi[i];
    }
    for (qsizetype i = 0; i < oneriler.size(); ++i) {
        BosSaatOnerisi& o = oneriler[i];
        o.doluluk /= adayAdedi[i];
        o.indirimYuzdesi = o.doluluk < 0.10 ? 30 : o.doluluk < 0.18 ? 20 : 10;
    }
    std::stable_sort(oneriler.begin(), oneriler.end(), [](const BosSaatOnerisi& a, const BosSaatOnerisi& b) {
        if (a.doluluk != b.doluluk)
            return a.doluluk < b.doluluk;
        return a.bitSaat - a.basSaat > b.bitSaat - b.basSaat;
    });
    if (oneriler.size() > 6)
        oneriler.resize(6);
    return {gunSayisi, oneriler};
}

} // namespace BosSaatIslemleri
