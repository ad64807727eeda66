#include "features/dare/zemin_hesabi.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/salon_islemleri.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

ZeminAyarlari ZeminAyarlari::of(const DareStore& d)
{
    ZeminAyarlari z;
    const AppSettings* a = d.ayarlar;
    if (!a)
        return z;
    z.ayarVar = true;
    z.boyut = a->kartBoyutu;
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
                  const Tarih& now, bool jetonKartlari)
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
    const QList<JetonMakine> makineler = jetonKartlari ? gosterilenMakineler(d) : QList<JetonMakine>();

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
    return p;
}

int sutunSayisi(int genislik, KartBoyutu boyut)
{
    const int adim = ::genislik(boyut) + 10;
    return std::max(1, (std::max(0, genislik) + adim - 1) / adim);
}

} // namespace zemin
