#include "data/parcalar/kacak_islemleri.h"

#include "core/saat.h"
#include "data/parcalar/islem_kapisi.h"

using namespace Qt::StringLiterals;

namespace KacakIslemleri {

const AgCihazKaydi* agCihazi(const DareStore& d, const QString& ip)
{
    for (const AgCihazKaydi& k : d.agCihazlari)
        if (k.ip == ip)
            return &k;
    return nullptr;
}

QList<AgCihazKaydi> masaCihazlari(const DareStore& d, const QString& masaId)
{
    QList<AgCihazKaydi> l;
    for (const AgCihazKaydi& k : d.agCihazlari)
        if (k.masaId == masaId)
            l.append(k);
    return l;
}

void agCihaziKaydet(DareStore& d, const QString& cihazAdi, const QString& ip, const std::optional<QString>& masaId,
                    const QString& model, bool ps, const QString& takmaAd, const QString& uretici)
{
    qsizetype sira = -1;
    for (qsizetype i = 0; i < d.agCihazlari.size(); ++i)
        if (d.agCihazlari[i].ip == ip) {
            sira = i;
            break;
        }
    if (sira < 0) {
        AgCihazKaydi yeni;
        yeni.ip = ip;
        yeni.tur = ps ? u"ps"_s : u"tv"_s;
        d.agCihazlari.ekle(yeni);
        sira = d.agCihazlari.size() - 1;
    }
    const QString tur = d.agCihazlari[sira].tur;
    if (masaId) {
        for (qsizetype i = 0; i < d.agCihazlari.size(); ++i)
            if (i != sira && d.agCihazlari[i].masaId == masaId && d.agCihazlari[i].tur == tur)
                d.agCihazlari.duzenle(i).masaId.reset();
    }
    AgCihazKaydi& k = d.agCihazlari.duzenle(sira);
    if (!cihazAdi.isEmpty())
        k.cihazAdi = cihazAdi;
    if (!model.isEmpty())
        k.model = model;
    if (!uretici.isEmpty())
        k.uretici = uretici;
    k.takmaAd = takmaAd.trimmed();
    k.masaId = masaId;
    if (masaId)
        d.kacakUyarilari.remove(*masaId);
    Q_EMIT d.degisti();
}

void agCihaziSil(DareStore& d, const QString& ip)
{
    d.agCihazlari.removeIf([&ip](const AgCihazKaydi& k) { return k.ip == ip; });
    Q_EMIT d.degisti();
}

namespace {

// The change without the notice: whether the record changed, or the refusal.
std::optional<QString> tvKaydiniYaz(DareStore& d, const QString& ip, const std::function<void(AgCihazKaydi&)>& degisim,
                                    bool& degisti)
{
    degisti = false;
    for (qsizetype i = 0; i < d.agCihazlari.size(); ++i) {
        if (d.agCihazlari[i].ip != ip || d.agCihazlari[i].ps())
            continue;
        AgCihazKaydi yeni = d.agCihazlari[i];
        degisim(yeni);
        // The address and the kind name the record: they stay.
        yeni.ip = d.agCihazlari[i].ip;
        yeni.tur = d.agCihazlari[i].tur;
        if (yeni == d.agCihazlari[i])
            return std::nullopt;
        d.agCihazlari.degistir(i, std::move(yeni));
        degisti = true;
        return std::nullopt;
    }
    return u"Bu adreste kayıtlı televizyon yok."_s;
}

} // namespace

std::optional<QString> tvKaydiDegistir(DareStore& d, const QString& ip,
                                       const std::function<void(AgCihazKaydi&)>& degisim)
{
    bool degisti = false;
    std::optional<QString> red = tvKaydiniYaz(d, ip, degisim, degisti);
    if (degisti)
        Q_EMIT d.degisti();
    return red;
}

TvDuzenlemesi::~TvDuzenlemesi()
{
    if (_degisti)
        Q_EMIT _d.degisti();
}

std::optional<QString> TvDuzenlemesi::degistir(const QString& ip, const std::function<void(AgCihazKaydi&)>& degisim)
{
    bool degisti = false;
    std::optional<QString> red = tvKaydiniYaz(_d, ip, degisim, degisti);
    _degisti = _degisti || degisti;
    return red;
}

bool kacakUyarilariniKaldir(DareStore& d)
{
    if (d.kacakUyarilari.isEmpty())
        return false;
    d.kacakUyarilari = {};
    Q_EMIT d.degisti();
    return true;
}

} // namespace KacakIslemleri

// --- the check -------------------------------------------------------------------

namespace KacakIslemleri {

QHash<QString, int>& _sayac()
{
    static QHash<QString, int> s;
    return s;
}

namespace {

const AgGozlem* gozlemi(const QList<AgGozlem>& gozlemler, const QString& ip)
{
    for (const AgGozlem& g : gozlemler)
        if (g.ip == ip)
            return &g;
    return nullptr;
}

} // namespace

QStringList kacakKontrol(DareStore& d, const QList<AgGozlem>& gozlemler)
{
    const Tarih simdi = saat::simdi();
    d.sonKacakKontrol = simdi;
    QHash<QString, int>& sayac = _sayac();
    if (!d.modul(Modul::kacakOyun)) {
        d.kacakUyarilari = {};
        sayac.clear();
        Q_EMIT d.degisti();
        return {};
    }

    // A console that got a new address from the router is known by its name.
    for (qsizetype i = 0; i < d.agCihazlari.size(); ++i) {
        const AgCihazKaydi& k = d.agCihazlari[i];
        if (!k.ps() || k.cihazAdi.isEmpty() || gozlemi(gozlemler, k.ip))
            continue;
        for (const AgGozlem& g : gozlemler)
            if (g.ps && g.ad == k.cihazAdi && !agCihazi(d, g.ip)) {
                d.agCihazlari.duzenle(i).ip = g.ip;
                break;
            }
    }

    QStringList masalar;
    for (const AgCihazKaydi& k : d.agCihazlari)
        if (k.masaId && !masalar.contains(*k.masaId))
            masalar.append(*k.masaId);

    QStringList yeniler;
    for (const QString& masaId : masalar) {
        const Station* st = d.stationById(masaId);
        if (!st)
            continue;
        const Session* oturum = d.oturumlar.find(masaId);
        const bool ucretli = oturum && !oturum->duraklatildi();
        std::optional<AgCihazKaydi> konsol, tv;
        for (const AgCihazKaydi& k : masaCihazlari(d, masaId)) {
            if (k.ps() && !konsol)
                konsol = k;
            else if (!k.ps() && !tv)
                tv = k;
        }
        // The television speaks for the table only when it has no console.
        std::optional<QString> sebep;
        if (const std::optional<AgCihazKaydi>& bakilan = konsol ? konsol : tv) {
            const AgGozlem* g = gozlemi(gozlemler, bakilan->ip);
            if (g && g->acik)
                sebep = bakilan->gorunenAd() + u" açık"_s;
        }
        const Tarih* yoksay = d.kacakYoksay.find(masaId);
        const bool yoksayiliyor = yoksay && simdi < *yoksay;
        if (!sebep || ucretli || yoksayiliyor) {
            sayac.remove(masaId);
            d.kacakUyarilari.remove(masaId);
            continue;
        }
        if (oturum)
            *sebep += u", süre duraklatılmış"_s;
        if (++sayac[masaId] < 2)
            continue;
        if (!d.kacakUyarilari.contains(masaId)) {
            d.kacakUyarilari.insert(masaId, KacakUyari{masaId, simdi, *sebep});
            IslemKapisi::yoneticiyeBildir(d, u"kacak_oyun"_s,
                               json::Object{{"masa", json::str(st->name)}, {"sebep", json::str(*sebep)}});
            IslemKapisi::olayEkle(d, u"kacak"_s, st->name + u": kaçak oyun şüphesi · "_s + *sebep, simdi, masaId);
            yeniler.append(st->name);
        }
    }

    QStringList dusen;
    for (const auto& [masaId, u] : d.kacakUyarilari) {
        const Session* oturum = d.oturumlar.find(masaId);
        if (!masalar.contains(masaId) || (oturum && !oturum->duraklatildi()))
            dusen.append(masaId);
    }
    for (const QString& m : dusen)
        d.kacakUyarilari.remove(m);
    Q_EMIT d.degisti();
    return yeniler;
}

void kacakYoksayIsaretle(DareStore& d, const QString& masaId)
{
    const Tarih simdi = saat::simdi();
    d.kacakYoksay.insert(masaId, simdi.addSecs(30 * 60));
    d.kacakUyarilari.remove(masaId);
    _sayac().remove(masaId);
    const Station* st = d.stationById(masaId);
    IslemKapisi::olayEkle(d, u"kacak"_s, (st ? st->name : masaId) + u": kaçak oyun uyarısı "_s + QString::number(30)
                               + u" dk yoksayıldı"_s,
               std::nullopt, masaId);
    Q_EMIT d.degisti();
}

} // namespace KacakIslemleri
