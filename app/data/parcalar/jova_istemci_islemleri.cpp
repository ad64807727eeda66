#include "data/parcalar/jova_istemci_islemleri.h"

#include "core/es_girdisi.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"

using namespace Qt::StringLiterals;

namespace JovaIstemciIslemleri {

namespace {

const QString sifreYanlis = u"Şifre yanlış."_s;
const QString uyeYanlis = u"Üye numarası ya da şifre yanlış."_s;
const QString uyeKilitli = u"Çok fazla deneme yapıldı. Bir dakika sonra yeniden deneyin."_s;

QString istemciMasaAdi(const DareStore& d, const QString& masaId)
{
    const Station* s = d.stationById(masaId);
    return s ? s->name : QString();
}

// Requests hold only while their station is in the state they were made for.
void gecersizIstekleriBirak(DareStore& d, SiraliHarita<QString, Tarih>& tablo, StationState gereken)
{
    const Tarih simdi = saat::simdi();
    tablo.removeIf(
        [&](const QString& masaId, const Tarih&) { return DareIslemleri::stateOf(d, masaId, simdi) != gereken; });
}

void talep(DareStore& d, SiraliHarita<QString, Tarih>& talepler, SiraliHarita<QString, Tarih>& redler,
           const QString& masaId, StationState gereken)
{
    const Tarih simdi = saat::simdi();
    if (DareIslemleri::stateOf(d, masaId, simdi) != gereken)
        return;
    talepler.insert(masaId, simdi);
    redler.remove(masaId);
    Q_EMIT d.degisti();
}

void iptal(DareStore& d, SiraliHarita<QString, Tarih>& talepler, const QString& masaId)
{
    if (talepler.remove(masaId))
        Q_EMIT d.degisti();
}

void reddet(DareStore& d, SiraliHarita<QString, Tarih>& talepler, SiraliHarita<QString, Tarih>& redler,
            const QString& masaId)
{
    if (!talepler.remove(masaId))
        return;
    redler.insert(masaId, saat::simdi());
    Q_EMIT d.degisti();
}

// Remaining whole minutes of a lock, plus one.
qint64 kalanDakika(const DareStore& d, const QString& anahtar, const Tarih& an)
{
    const auto* kayit = d.simYanlisGirisler.find(anahtar);
    if (!kayit || !kayit->second)
        return 1;
    return an.usTo(*kayit->second) / Tarih::usDakika + 1;
}

} // namespace

// --- messages ------------------------------------------------------------------

void simMesajEkle(DareStore& d, const QString& masaId, const QString& metin, bool kasadan)
{
    // At most 300 characters; a character outside the basic plane is one.
    const QString temiz = es_girdisi::kes(metin.trimmed(), enUzunMesaj);
    if (temiz.isEmpty() || !d.stationById(masaId))
        return;
    const Tarih simdi = saat::simdi();
    std::vector<SimMesaj>& liste = d.simMesajlari[masaId];
    liste.push_back(SimMesaj{kasadan, temiz, simdi, false});
    while (qsizetype(liste.size()) > enCokMesaj)
        liste.erase(liste.begin());
    if (!kasadan && (temiz == u"Direksiyon çalışmıyor"_s || temiz == u"Pedal çalışmıyor"_s))
        jovaArizaEkle(d, masaId, temiz, simdi);
    Q_EMIT d.degisti();
}

void simMesajlariOkundu(DareStore& d, const QString& masaId, bool kasadan)
{
    auto* liste = d.simMesajlari.find(masaId);
    if (!liste)
        return;
    bool degisti = false;
    for (SimMesaj& m : *liste)
        if (m.kasadan == kasadan && !m.okundu) {
            m.okundu = true;
            degisti = true;
        }
    if (degisti)
        Q_EMIT d.degisti();
}

qint64 simOkunmamis(const DareStore& d, const QString& masaId, bool kasadan)
{
    qint64 n = 0;
    if (const auto* liste = d.simMesajlari.find(masaId))
        for (const SimMesaj& m : *liste)
            n += m.kasadan == kasadan && !m.okundu ? 1 : 0;
    return n;
}

QStringList simMesajBekleyen(const DareStore& d)
{
    QStringList l;
    for (const auto& [masaId, liste] : d.simMesajlari)
        if (simOkunmamis(d, masaId, false) > 0)
            l << masaId;
    return l;
}

json::Array simMesajlariJson(const DareStore& d, const QString& masaId)
{
    json::Array a;
    if (const auto* liste = d.simMesajlari.find(masaId))
        for (const SimMesaj& m : *liste)
            a.push_back(json::Object{
                {"kasadan", m.kasadan}, {"metin", json::str(m.metin)}, {"saat", json::str(m.zaman.toLocal().iso())}});
    return a;
}

// --- breaks and extra time -------------------------------------------------------

void simMolaTalep(DareStore& d, const QString& masaId)
{
    talep(d, d.simMolaTalepleri, d.simMolaRedleri, masaId, StationState::acik);
}

void simMolaIptal(DareStore& d, const QString& masaId)
{
    iptal(d, d.simMolaTalepleri, masaId);
}

std::optional<QString> simMolaOnayla(DareStore& d, const QString& masaId)
{
    d.simMolaTalepleri.remove(masaId);
    const std::optional<QString> r = DareIslemleri::duraklat(d, masaId);
    Q_EMIT d.degisti();
    return r;
}

void simMolaReddet(DareStore& d, const QString& masaId)
{
    reddet(d, d.simMolaTalepleri, d.simMolaRedleri, masaId);
}

const SiraliHarita<QString, Tarih>& simMolaBekleyen(DareStore& d)
{
    gecersizIstekleriBirak(d, d.simMolaTalepleri, StationState::acik);
    return d.simMolaTalepleri;
}

void simEkSureTalep(DareStore& d, const QString& masaId)
{
    talep(d, d.simEkSureTalepleri, d.simEkSureRedleri, masaId, StationState::doldu);
}

void simEkSureIptal(DareStore& d, const QString& masaId)
{
    iptal(d, d.simEkSureTalepleri, masaId);
}

void simEkSureReddet(DareStore& d, const QString& masaId)
{
    reddet(d, d.simEkSureTalepleri, d.simEkSureRedleri, masaId);
}

const SiraliHarita<QString, Tarih>& simEkSureBekleyen(DareStore& d)
{
    gecersizIstekleriBirak(d, d.simEkSureTalepleri, StationState::doldu);
    return d.simEkSureTalepleri;
}

// --- lockout ---------------------------------------------------------------------

bool _simKilitli(DareStore& d, const QString& anahtar, const Tarih& an)
{
    auto* kayit = d.simYanlisGirisler.find(anahtar);
    if (!kayit || !kayit->second)
        return false;
    if (an < *kayit->second)
        return true;
    kayit->second.reset();
    return false;
}

std::optional<qint64> _simYanlis(DareStore& d, const QString& anahtar, const Tarih& an)
{
    const auto* eski = d.simYanlisGirisler.find(anahtar);
    const qint64 sayi = (eski ? eski->first : 0) + 1;
    std::optional<qint64> dakika;
    if (sayi >= 5)
        dakika = qint64(1) << std::min<qint64>(sayi - 5, 6);
    d.simYanlisGirisler.insert(anahtar, {sayi, dakika ? std::optional<Tarih>(an.addSecs(*dakika * 60)) : std::nullopt});
    return dakika;
}

// --- member login -----------------------------------------------------------------

std::optional<QString> simUyeGiris(DareStore& d, const QString& masaId, const QString& uyeNo, const QString& sifre)
{
    const Tarih simdi = saat::simdi();
    const Station* st = d.stationById(masaId);
    if (!st || !DareStore::istemciMasasi(*st))
        return u"Masa bulunamadı."_s;
    if (!d.modul(Modul::uyeBakiyesi))
        return u"Üye girişi bu salonda kapalı. Süre için kasaya başvurun."_s;
    if (d.oturumlar.contains(masaId))
        return st->pc() ? u"Bu bilgisayarda açık bir süre var."_s : u"Bu simülatörde açık bir süre var."_s;

    // One member's password is counted on every station together, so that
    // walking from station to station gains no tries.
    const QString no = uyeNo.trimmed().toLower();
    const QString masaAnahtari = u"uye:"_s + masaId;
    const std::optional<QString> uyeAnahtari = no.isEmpty() ? std::nullopt : std::optional(u"uyeNo:"_s + no);
    const bool masaKilitli = _simKilitli(d, masaAnahtari, simdi);
    const bool uyeKilidi = uyeAnahtari && _simKilitli(d, *uyeAnahtari, simdi);
    if (masaKilitli || uyeKilidi)
        return uyeKilitli;

    const Musteri* uye = nullptr;
    if (!no.isEmpty())
        for (const Musteri& m : d.musteriler)
            if (m.uyeNo.toLower() == no) {
                uye = &m;
                break;
            }
    if (!uye || !uye->sifreDogru(sifre.trimmed())) {
        _simYanlis(d, masaAnahtari, simdi);
        if (uyeAnahtari)
            _simYanlis(d, *uyeAnahtari, simdi);
        return uyeYanlis;
    }
    d.simYanlisGirisler.remove(masaAnahtari);
    d.simYanlisGirisler.remove(*uyeAnahtari);

    if (!uye->aktif)
        return u"Üyeliğiniz pasif. Bilgi için kasaya başvurun."_s;
    if (d.bakimdakiler().contains(masaId))
        return u"Bu bilgisayar bakımda. Bilgi için kasaya başvurun."_s;
    for (const auto& [id, s] : d.oturumlar)
        if (s.musteriId == uye->id && !s.endedAt)
            return u"Hesabınız başka bir masada açık. Bilgi için kasaya başvurun."_s;
    const qint64 bakiye = MusteriIslemleri::uyeBakiyesi(d, uye->id);
    if (bakiye < 1)
        return u"Bakiyeniz yok. Kasadan yükleyebilir ya da süre isteyebilirsiniz."_s;
    KonfigSecenekleri secenek;
    secenek.controllers = 1;
    const qint64 saatlik = d.engine->rateAt(simdi, d.configFor(*st, secenek));
    std::optional<qint64> dakika;
    if (saatlik > 0) {
        dakika = bakiye * 60 / saatlik;
        if (*dakika < 1)
            return u"Bakiyeniz bir dakikaya yetmiyor. Kasadan yükleyebilirsiniz."_s;
    }
    DareIslemleri::AcilisSecenekleri acilis;
    acilis.musteriId = uye->id;
    acilis.now = simdi;
    return DareIslemleri::openSession(d, *st, 1, std::nullopt, dakika, acilis);
}

// --- staff authorisation ------------------------------------------------------------

std::optional<QString> simYetkiliIslem(DareStore& d, const QString& masaId, const QString& pin, const QString& islem,
                                       const Eslesir& eslesir)
{
    const Tarih simdi = saat::simdi();
    const QString anahtar = u"yetkili:"_s + masaId;
    if (_simKilitli(d, anahtar, simdi))
        return u"Çok fazla deneme yapıldı. "_s + QString::number(kalanDakika(d, anahtar, simdi))
               + u" dakika sonra yeniden deneyin."_s;
    const QString girilen = pin.trimmed();
    const Kullanici* yetkili = nullptr;
    if (d.ayarlar)
        for (const Kullanici& k : d.ayarlar->kullanicilar) {
            if (!k.aktif || k.rol == Rol::kasiyer || !k.pinVar())
                continue;
            if (eslesir ? eslesir(k) : k.pinDogru(girilen)) {
                yetkili = &k;
                break;
            }
        }
    if (!yetkili) {
        const qint64 sayi = (d.simYanlisGirisler.value(anahtar) ? d.simYanlisGirisler.value(anahtar)->first : 0) + 1;
        if (const std::optional<qint64> dakika = _simYanlis(d, anahtar, simdi))
            IslemKapisi::yoneticiyeBildir(
                d, u"sim_yetkili_hata"_s,
                json::Object{{"masa", json::str(istemciMasaAdi(d, masaId))}, {"deneme", sayi}, {"dakika", *dakika}});
        return sifreYanlis;
    }
    d.simYanlisGirisler.remove(anahtar);
    IslemKapisi::yoneticiyeBildir(d, u"sim_yetkili"_s, json::Object{{"masa", json::str(istemciMasaAdi(d, masaId))},
                                                       {"yetkili", json::str(yetkili->ad)},
                                                       {"islem", json::str(islem)}});
    Q_EMIT d.degisti();
    return std::nullopt;
}

// --- fault reports --------------------------------------------------------------------

void jovaArizaEkle(DareStore& d, const QString& masaId, const QString& metin, const Tarih& an)
{
    const JovaKira* kira = nullptr;
    for (const auto& [id, k] : d.jovaKiralar)
        if (u"jova_"_s + k.id == masaId) {
            kira = &k;
            break;
        }
    if (!kira || !JovaKiraIslemleri::jovaKiralik(d, masaId))
        return;
    const QString anahtar = masaId + u'|' + metin;
    if (const Tarih* son = d.jovaArizaZamanlari.find(anahtar); son && son->usTo(an) < 30 * Tarih::usDakika)
        return;
    d.jovaArizaZamanlari.insert(anahtar, an);
    d.jovaArizaKuyrugu.push_back(
        json::Object{{"kiraId", json::str(kira->id)}, {"metin", json::str(metin)}, {"zaman", json::tarihYaz(an)}});
}

} // namespace JovaIstemciIslemleri
