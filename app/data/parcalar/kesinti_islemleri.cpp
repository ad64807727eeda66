#include "data/parcalar/kesinti_islemleri.h"

#include "data/parcalar/islem_kapisi.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace KesintiIslemleri {

namespace {

bool isliyor(const Session& s)
{
    return !s.oyunsuz && !s.endedAt && !s.phases.isEmpty() && s.phases.back().config.has_value();
}

// The configuration that was playing when the gap began. A later change of
// rate or controllers must not be charged for the minutes between the gap's
// end and that change.
std::optional<SessionConfig> bastakiConfig(const Session& s, const Tarih& bas)
{
    std::optional<SessionConfig> c;
    for (const SessionPhase& p : s.phases)
        if (p.start <= bas && p.config)
            c = p.config;
    return c ? c : s.config();
}

bool dondur(Session& s, const Tarih& bas, const Tarih& bit)
{
    const auto c = bastakiConfig(s, bas);
    if (!c)
        return false;
    s.phases.append(SessionPhase{bas, std::nullopt});
    s.phases.append(SessionPhase{bit, c});
    std::stable_sort(s.phases.begin(), s.phases.end(),
                     [](const SessionPhase& a, const SessionPhase& b) { return a.start < b.start; });
    return true;
}

// Takes out exactly the two phases a freeze over this gap put in.
void dondurmayiGeriAl(Session& s, const Tarih& bas, const Tarih& bit)
{
    const auto mola = std::find_if(s.phases.begin(), s.phases.end(),
                                   [&](const SessionPhase& p) { return !p.config && p.start == bas; });
    if (mola == s.phases.end())
        return;
    s.phases.erase(mola);
    const auto devam = std::find_if(s.phases.begin(), s.phases.end(),
                                    [&](const SessionPhase& p) { return p.config && p.start == bit; });
    if (devam != s.phases.end())
        s.phases.erase(devam);
}

QString ikiKesinti(int n) { return QString::number(n).rightJustified(2, u'0'); }

qint64 tamDakika(const Tarih& bas, const Tarih& bit) { return bas.minsTo(bit); }

} // namespace

QList<Session> isleyenMasalar(const DareStore& d)
{
    QList<Session> l;
    for (const auto& [masaId, s] : d.oturumlar)
        if (isliyor(s))
            l.append(s);
    return l;
}

bool kesintiAdayi(const DareStore& d, const Tarih& sonNabiz, const Tarih& simdi, bool temizKapandi)
{
    if (!d.modul(Modul::kesintiRaporu) || temizKapandi)
        return false;
    const qint64 bosluk = sonNabiz.usTo(simdi);
    if (bosluk < 120LL * 1000 * 1000)
        return false;
    if (bosluk <= 12LL * 3600 * 1000 * 1000)
        return true;
    for (const auto& [masaId, s] : d.oturumlar)
        if (isliyor(s))
            return true;
    return false;
}

KesintiKaydi kesintiKaydet(DareStore& d, const Tarih& bas, const Tarih& bit, bool kesinti, bool muhtemel)
{
    KesintiKaydi k;
    k.id = d.yeniId(u"ks"_s);
    k.bas = bas;
    k.bit = bit;
    k.muhtemel = muhtemel;
    k.kesinti = kesinti;
    k.karar = d.cashier();
    QStringList adlar;
    for (auto& [masaId, s] : d.oturumlar) {
        if (!isliyor(s) || !(s.startedAt < bas))
            continue;
        k.masalar.append(KesintiMasasi{s.station.id, s.station.name, s.bill.id()});
        adlar.append(s.station.name);
        if (kesinti)
            dondur(s, bas, bit);
    }
    d.kesintiler.ekle(k);

    const qint64 dakika = tamDakika(bas, bit);
    IslemKapisi::olayEkle(d, u"kesinti"_s,
               u"Dare "_s + QString::number(dakika) + u" dk kapalı kaldı: "_s +
                   (kesinti ? u"elektrik kesintisi sayıldı, süre işlemedi"_s : u"kesinti sayılmadı, süre işledi"_s),
               bit);
    if (!k.masalar.isEmpty()) {
        json::Object yuk;
        yuk["dakika"] = dakika;
        yuk["kesinti"] = kesinti;
        yuk["masalar"] = json::strsYaz(adlar);
        yuk["kasiyer"] = json::str(d.cashier());
        IslemKapisi::yoneticiyeBildir(d, u"elektrik_kesintisi"_s, yuk);
    }
    Q_EMIT d.degisti();
    return k;
}

int kesintiDegistir(DareStore& d, const QString& id, bool kesinti)
{
    qsizetype sira = -1;
    for (qsizetype i = 0; i < d.kesintiler.size(); ++i)
        if (d.kesintiler[i].id == id) {
            sira = i;
            break;
        }
    if (sira < 0 || d.kesintiler[sira].kesinti == kesinti)
        return 0;
    KesintiKaydi k = d.kesintiler[sira];

    int degismeyen = 0;
    for (const KesintiMasasi& m : k.masalar) {
        Session* s = nullptr;
        for (auto& [masaId, o] : d.oturumlar)
            if (o.bill.id() == m.hesap) {
                s = &o;
                break;
            }
        if (!s || s->endedAt) {
            ++degismeyen;
            continue;
        }
        if (kesinti) {
            if (!dondur(*s, k.bas, k.bit))
                ++degismeyen;
        } else {
            dondurmayiGeriAl(*s, k.bas, k.bit);
        }
    }
    k.kesinti = kesinti;
    k.karar = d.cashier();
    d.kesintiler.degistir(sira, k);
    IslemKapisi::olayEkle(d, u"kesinti"_s, saatYazi(k.bas) + u" kapanması: "_s +
                                 (kesinti ? u"elektrik kesintisi sayıldı"_s : u"kesinti sayılmadı"_s));
    Q_EMIT d.degisti();
    return degismeyen;
}

QString saatYazi(const Tarih& an)
{
    return QString::number(an.gun()) + u'.' + QString::number(an.ay()) + u' ' + ikiKesinti(an.saat()) + u':' +
           ikiKesinti(an.dakika());
}

} // namespace KesintiIslemleri
