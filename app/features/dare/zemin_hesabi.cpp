#include "features/dare/zemin_hesabi.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/salon_islemleri.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

ZeminAyarlari ZeminAyarlari::of(const DareStore& d)
{
    ZeminAyarlari z;
    const AppSettings* a = d.ayarlar;
    if (!a)
        return z;
    z.ayarVar = true;
    z.boyut = a->kartBoyutu;
    z.otomatik = a->kartOtomatik;
    z.sira = a->kartSirasi;
    z.simge = a->kartSimge;
    z.oyun = a->kartOyun;
    z.tutar = a->kartTutar;
    z.ilerleme = a->kartIlerleme;
    z.oda = a->kartOda;
    z.renkli = a->kartRenkli;
    z.sagPanel = a->sagPanel;
    z.paket = a->paket;
    z.rol = a->secili.rol;
    return z;
}

namespace zemin {

QList<JetonMakine> gosterilenMakineler(const DareStore& d)
{
    QList<JetonMakine> l;
    if (!d.modul(Modul::jeton))
        return l;
    for (const JetonMakine& m : SalonIslemleri::gorunenMakineler(d))
        if (m.aktif)
            l.append(m);
    return l;
}

namespace {

int durumPuani(StationState s)
{
    switch (s) {
    case StationState::doldu: return 0;
    case StationState::acik: return 1;
    case StationState::duraklatildi:
    case StationState::hesapta: return 2;
    case StationState::bos: return 3;
    }
    return 3;
}

qint64 kalanAnahtari(const DareStore& d, const Station& s, const Tarih& now)
{
    const Session* o = DareIslemleri::sessionOf(d, s.id);
    if (!o)
        return qint64(1) << 30;
    const std::optional<Tarih> son = o->plannedEnd();
    if (!son)
        return qint64(1) << 29;
    return now.secsTo(*son);
}

bool gecer(const Sekme& k, const Station& s)
{
    switch (k.tur) {
    case Sekme::Tur::tumu: return true;
    case Sekme::Tur::oda: return s.alan == k.etiket;
    case Sekme::Tur::tur: return s.psType == k.etiket;
    case Sekme::Tur::jeton: return false;
    }
    return false;
}

} // namespace

void sirala(const DareStore& d, QList<Station>& masalar, KartSirasi sira, const Tarih& now)
{
    if (sira == KartSirasi::masa)
        return;
    QHash<QString, qsizetype> yer;
    for (qsizetype i = 0; i < d.masalar.size(); ++i)
        yer.insert(d.masalar.at(i).id, i);
    // Keys are worked out once; the comparison is then total.
    struct Oge
    {
        qint64 anahtar;
        qsizetype yer;
        Station masa;
    };
    std::vector<Oge> l;
    l.reserve(std::size_t(masalar.size()));
    for (const Station& s : std::as_const(masalar)) {
        const qint64 k = sira == KartSirasi::durum ? durumPuani(DareIslemleri::stateOf(d, s.id, now))
                                                    : kalanAnahtari(d, s, now);
        l.push_back({k, yer.value(s.id, d.masalar.size()), s});
    }
    std::sort(l.begin(), l.end(), [](const Oge& a, const Oge& b) {
        return a.anahtar != b.anahtar ? a.anahtar < b.anahtar : a.yer < b.yer;
    });
    masalar.clear();
    for (Oge& o : l)
        masalar.append(std::move(o.masa));
}

ZeminPlani planla(const DareStore& d, const ZeminAyarlari& ayar, const QString& seciliSekme, bool duzenleme,
                  const Tarih& now)
{
    ZeminPlani p;
    p.gorunen = d.gorunenMasalar();
    QStringList odalar, turler;
    for (const Station& s : std::as_const(p.gorunen)) {
        if (!odalar.contains(s.alan))
            odalar.append(s.alan);
        if (!turler.contains(s.psType))
            turler.append(s.psType);
    }
    const QList<JetonMakine> makineler = gosterilenMakineler(d);

    p.sekmeler.append({tumu, tumu, 0, Sekme::Tur::tumu});
    if (odalar.size() >= 2)
        for (const QString& o : std::as_const(odalar))
            p.sekmeler.append({u"oda:"_s + o, o, 0, Sekme::Tur::oda});
    if (turler.size() >= 2)
        for (const QString& t : std::as_const(turler))
            p.sekmeler.append({u"tur:"_s + t, t, 0, Sekme::Tur::tur});
    for (Sekme& k : p.sekmeler)
        for (const Station& s : std::as_const(p.gorunen))
            if (gecer(k, s))
                ++k.sayi;
    if (!makineler.isEmpty())
        p.sekmeler.append({jetonAnahtari, u"Jetonlu"_s, int(makineler.size()), Sekme::Tur::jeton});

    p.secili = tumu;
    const Sekme* secili = &p.sekmeler.first();
    for (const Sekme& k : std::as_const(p.sekmeler))
        if (k.anahtar == seciliSekme) {
            p.secili = k.anahtar;
            secili = &k;
        }

    for (const Station& s : std::as_const(p.gorunen))
        if (gecer(*secili, s))
            p.masalar.append(s);
    if (secili->tur == Sekme::Tur::tumu || secili->tur == Sekme::Tur::jeton)
        p.makineler = makineler;
    sirala(d, p.masalar, ayar.sira, now);

    p.odaAdi = odalar.size() >= 2 && ayar.oda;

    p.krokiVar = d.modul(Modul::gorselSalon);
    p.duzenlemeIzni = p.krokiVar && (!ayar.ayarVar || ayar.rol != Rol::kasiyer);
    p.duzenleme = p.duzenlemeIzni && duzenleme;
    p.krokiGosterilir = p.krokiVar && (secili->tur == Sekme::Tur::tumu || p.duzenleme);

    for (const Station& s : std::as_const(p.gorunen))
        p.yerlesimIdleri.append(s.id);
    for (const JetonMakine& m : makineler)
        p.yerlesimIdleri.append(m.id);

    p.bolumler = bolumler(p.masalar);
    const bool karmaSalon = karma(ayar.paket) && p.bolumler.size() >= 2;
    if (p.krokiGosterilir) {
        p.duzen = ZeminDuzeni::kroki;
        p.bolumluKroki = !p.duzenleme && karmaSalon;
    } else if (karmaSalon) {
        p.duzen = ZeminDuzeni::bolumlu;
    }
    return p;
}

QList<Bolum> bolumler(const QList<Station>& masalar)
{
    QList<Bolum> l{{BolumTuru::konsol, u"PlayStation"_s, {}},
                   {BolumTuru::bilardo, u"Bilardo"_s, {}},
                   {BolumTuru::pc, u"Bilgisayarlar"_s, {}}};
    for (const Station& s : masalar)
        l[s.pc() ? 2 : s.bilardo() ? 1 : 0].masalar.append(s);
    l.removeIf([](const Bolum& b) { return b.masalar.isEmpty(); });
    return l;
}

int krokiSutunu(int genislik, KartBoyutu boyut)
{
    const int adim = ::genislik(boyut) + 10;
    return std::clamp((std::max(0, genislik) + 10) / adim, 1, 50);
}

namespace {

KartBoyutu birKucuk(KartBoyutu b)
{
    return b == KartBoyutu::buyuk ? KartBoyutu::orta : KartBoyutu::kucuk;
}

// The cells of the tab's stations and token machines among a placement.
KrokiIslemleri::Yerlesim sekmeninkiler(const KrokiIslemleri::Yerlesim& y, const ZeminPlani& p)
{
    QSet<QString> ids;
    for (const Station& s : p.masalar)
        ids.insert(s.id);
    for (const JetonMakine& m : p.makineler)
        ids.insert(m.id);
    KrokiIslemleri::Yerlesim l;
    for (const auto& [id, h] : y)
        if (ids.contains(id))
            l.insert(id, h);
    return l;
}

} // namespace

BolumluKroki bolumluKroki(const DareStore& d, const ZeminPlani& p, const ZeminAyarlari& ayar, int genislik,
                          int yukseklik)
{
    QSet<QString> masaIdleri;
    for (const Station& s : p.gorunen)
        masaIdleri.insert(s.id);
    BolumluKroki sonuc;
    KartBoyutu boyut = ayar.otomatik ? KartBoyutu::buyuk : ayar.boyut;
    for (;;) {
        const int k = krokiSutunu(genislik, boyut);
        sonuc.boyut = boyut;
        sonuc.bolumler.clear();
        qint64 gereken = qint64(p.bolumler.size()) * bolumBasligiPayi;
        for (qsizetype i = 0; i < p.bolumler.size(); ++i) {
            const Bolum& b = p.bolumler.at(i);
            QSet<QString> bolumunki;
            for (const Station& s : b.masalar)
                bolumunki.insert(s.id);
            QStringList ids;
            for (const QString& id : p.yerlesimIdleri)
                if (bolumunki.contains(id) || (i == 0 && !masaIdleri.contains(id)))
                    ids.append(id);
            KrokiIslemleri::Yerlesim y = sekmeninkiler(KrokiIslemleri::krokiYerlesim(d, ids, k), p);
            qint64 enSol = 0, enUst = 0, enAlt = 0;
            if (!y.isEmpty()) {
                enSol = enUst = std::numeric_limits<qint64>::max();
                for (const auto& [id, h] : std::as_const(y)) {
                    enSol = std::min(enSol, h.first);
                    enUst = std::min(enUst, h.second);
                }
                for (auto& [id, h] : y) {
                    h = {h.first - enSol, h.second - enUst};
                    enAlt = std::max(enAlt, h.second);
                }
            }
            const int satir = int(std::clamp<qint64>(enAlt + 1, 1, 1000));
            gereken += qint64(satir) * (::yukseklik(boyut) + 10);
            sonuc.bolumler.append({b, std::move(y), satir});
        }
        if (!ayar.otomatik || gereken <= yukseklik || boyut == KartBoyutu::kucuk)
            return sonuc;
        boyut = birKucuk(boyut);
    }
}

KrokiIslemleri::Yerlesim tekKroki(const DareStore& d, const ZeminPlani& p, KartBoyutu boyut, int genislik)
{
    const KrokiIslemleri::Yerlesim y = KrokiIslemleri::krokiYerlesim(d, p.yerlesimIdleri, krokiSutunu(genislik, boyut));
    return p.duzenleme ? y : sekmeninkiler(y, p);
}

int sutunSayisi(int genislik, KartBoyutu boyut)
{
    const int adim = ::genislik(boyut) + 10;
    return std::max(1, (std::max(0, genislik) + adim - 1) / adim);
}

} // namespace zemin

namespace dare_screen {

KartBoyutu multiKartBoyutu(int a, int b, int c, int genislik, int yukseklik)
{
    const int s = std::clamp(int(a > 0) + int(b > 0) + int(c > 0), 2, 3);
    for (KartBoyutu boyut : {KartBoyutu::buyuk, KartBoyutu::orta, KartBoyutu::kucuk}) {
        const int adim = ::genislik(boyut) + 10;
        const qint64 sutun = std::clamp<qint64>((qint64(std::max(0, genislik)) + adim - 1) / adim, 1, 1000);
        const auto satir = [sutun](int n) { return (qint64(std::max(0, n)) + sutun - 1) / sutun; };
        const qint64 gereken = (satir(a) + satir(b) + satir(c)) * (::yukseklik(boyut) + 10)
                               + qint64(s) * zemin::bolumBasligiPayi;
        if (gereken <= yukseklik)
            return boyut;
    }
    return KartBoyutu::kucuk;
}

} // namespace dare_screen
