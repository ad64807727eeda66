// What the venue type shows and offers, the small station queries the
// screens share, and the changes of rooms, stations, games and the tariff.

#include "data/dare_store.h"
#include "data/parcalar/jova_kira_islemleri.h"

#include "core/saat.h"
#include "data/app_settings.h"

using namespace Qt::StringLiterals;

namespace {

const QString simulatorTuru = u"Simülatör"_s;
const QString pcTuru = u"PC"_s;

bool firmaMasasi(const QString& masaId)
{
    return masaId.startsWith(u"jova_"_s);
}

// Whether the venue type has a place for a station of this kind at all.
bool paketeUyar(Paket p, const Station& s)
{
    if (s.psType == simulatorTuru)
        return true;
    if (s.psType == pcTuru)
        return netVar(p);
    if (bilardoTuru(s.psType))
        return poolVar(p);
    return psVar(p);
}

} // namespace

// --- venue-type filters ------------------------------------------------------

Paket DareStore::paket() const
{
    return ayarlar ? ayarlar->paket : Paket::ps;
}

QList<Station> DareStore::paketMasalari() const
{
    const Paket p = paket();
    QList<Station> l;
    for (const Station& s : masalar) {
        const bool uyar = p == Paket::jova ? firmaMasasi(s.id) : paketeUyar(p, s);
        // An open session keeps its station in sight after the type changed.
        if (uyar || oturumlar.contains(s.id))
            l << s;
    }
    return l;
}

QList<Station> DareStore::gorunenMasalar() const
{
    QList<Station> l = paketMasalari();
    if (!modul(Modul::simulator))
        l.removeIf([this](const Station& s) { return s.simulator() && !oturumlar.contains(s.id); });
    return l;
}

QStringList DareStore::psTurleri() const
{
    QStringList l;
    for (const Station& s : paketMasalari())
        if (!l.contains(s.psType))
            l << s.psType;
    return l;
}

QStringList DareStore::cihazlar() const
{
    const Paket p = paket();
    QStringList l;
    if (psVar(p))
        l << u"PS5"_s << u"PS5 Pro"_s << u"PS4"_s;
    if (netVar(p))
        l << pcTuru;
    if (poolVar(p))
        l << bilardoTurleri();
    if (psVar(p))
        for (const QString& t : psTurleri())
            if (!l.contains(t) && t != simulatorTuru && t != pcTuru && !bilardoTuru(t))
                l << t;
    return l;
}

QStringList DareStore::alanlar() const
{
    QStringList l = odalar;
    for (const Station& s : masalar)
        if (!l.contains(s.alan))
            l << s.alan;
    return l;
}

QList<Station> DareStore::simulatorler() const
{
    QList<Station> l;
    for (const Station& s : masalar)
        if (s.simulator())
            l << s;
    return l;
}

bool DareStore::istemciMasasi(const Station& s)
{
    return s.simulator() || s.pc();
}

QList<Station> DareStore::istemciMasalari() const
{
    QList<Station> l;
    for (const Station& s : masalar)
        if (istemciMasasi(s))
            l << s;
    return l;
}

bool DareStore::istemciKullanilir(const Station& s) const
{
    if (s.pc())
        return netVar(paket());
    if (s.simulator())
        return modul(Modul::simulator);
    return false;
}

bool DareStore::istemciAcik() const
{
    return modul(Modul::simulator) || netVar(paket());
}

bool DareStore::urunSatisi() const
{
    return paket() != Paket::jova;
}

std::vector<const DareHareketi*> DareStore::paketHareketleri() const
{
    const bool jova = paket() == Paket::jova;
    std::vector<const DareHareketi*> l;
    l.reserve(std::size_t(dareHareketleri.size()));
    for (const DareHareketi& h : dareHareketleri)
        if (!jova || h.tur == DareHareketTuru::nakitGiris || h.tur == DareHareketTuru::nakitCikis
            || h.tur == DareHareketTuru::tahsilat)
            l.push_back(&h);
    return l;
}

QString DareStore::hesapNoVer(const Tarih& acilis)
{
    const QString temel = u"A-"_s + QString::number(acilis.ms());
    auto kullanilmis = [this](const QString& no) {
        if (verilenHesapNolari.contains(no))
            return true;
        for (const auto& [id, s] : oturumlar)
            if (s.bill.id() == no)
                return true;
        return false;
    };
    QString no = temel;
    for (int n = 2; kullanilmis(no); ++n)
        no = temel + u'-' + QString::number(n);
    verilenHesapNolari.insert(no);
    return no;
}

bool DareStore::paketKaydi(const json::Object& kayit) const
{
    if (paket() != Paket::jova)
        return true;
    return firmaMasasi(json::jStr(json::Okuyucu(kayit)["masaId"]));
}

bool DareStore::paketKaydi(const KapaliHesap& kayit) const
{
    if (paket() != Paket::jova)
        return true;
    return firmaMasasi(json::jStr(kayit.alan("masaId")));
}

QStringList DareStore::gelirTurleri() const
{
    QStringList l{u"Oyun hesabı satışı"_s, u"Tamir / servis"_s, u"Fotokopi / yazıcı"_s, u"Aksesuar satışı"_s,
                  u"Diğer"_s};
    const qsizetype sabit = l.size();
    for (const QString& t : ekGelirTurleri)
        if (!l.first(sabit).contains(t))
            l << t;
    return l;
}

// --- station queries ---------------------------------------------------------

bool DareStore::odaliMasa(const Station& s) const
{
    return engine->settings().alanFarklari.contains(s.alan);
}

qint64 DareStore::odaTabani(const Station& s) const
{
    for (const PriceRule& r : engine->rules())
        if (!r.specialDayOnly && r.stationIds.contains(s.id))
            return r.hourlyRate;
    return engine->settings().alanFarklari.value(s.alan, 0);
}

QList<Game> DareStore::oyunlarFor(const QString& cihaz) const
{
    QList<Game> l;
    for (const Game& g : oyunlar)
        if (g.aktif && g.oynanir(cihaz))
            l << g;
    return l;
}

QString DareStore::gameName(const std::optional<QString>& gameId) const
{
    if (gameId)
        for (const Game& g : oyunlar)
            if (g.id == *gameId)
                return g.name;
    return u"Oyun seçilmedi"_s;
}

SessionConfig DareStore::configFor(const Station& s, const KonfigSecenekleri& secenek) const
{
    SessionConfig c;
    c.psType = secenek.cihaz.value_or(s.psType);
    c.gameId = secenek.gameId;
    c.controllers = secenek.controllers;
    c.stationId = s.id;
    c.alan = s.alan;
    c.ozelUcret = secenek.ozelUcret;
    c.kisiBasi = secenek.kisiBasi;
    return c;
}

bool DareStore::firmaFiyatli(const QString& masaId) const
{
    for (const PriceRule& r : engine->rules())
        if (r.firmaKurali() && r.stationIds.contains(masaId))
            return true;
    return false;
}

bool DareStore::fiyatDegisebilir(const Station& s) const
{
    // A rented machine is priced by its firm alone.
    return modul(Modul::anlikFiyat) && !firmaFiyatli(s.id) && !firmaMasasi(s.id);
}

// --- rooms ---------------------------------------------------------------------

std::optional<QString> DareStore::odaEkle(const QString& ad)
{
    const QString oda = ad.trimmed();
    if (oda.isEmpty())
        return u"Oda adı boş olamaz."_s;
    if (odalar.contains(oda))
        return u"Bu adda bir oda zaten var."_s;
    odalar << oda;
    Q_EMIT degisti();
    return std::nullopt;
}

std::optional<QString> DareStore::odaAdiDegistir(const QString& eski, const QString& yeni)
{
    const QString ad = yeni.trimmed();
    if (ad.isEmpty())
        return u"Oda adı boş olamaz."_s;
    if (ad == eski)
        return std::nullopt;
    if (odalar.contains(ad))
        return u"Bu adda bir oda zaten var."_s;
    for (const Station& s : masalar)
        if (s.alan == eski && oturumlar.contains(s.id))
            return u"Bu odada açık oturum var."_s;

    if (const qsizetype i = odalar.indexOf(eski); i >= 0)
        odalar[i] = ad;
    else
        odalar << ad;
    for (Station& s : masalar)
        if (s.alan == eski)
            s.alan = ad;

    PricingSettings ayar = engine->settings();
    // The surcharge goes under the new name, last in the table.
    if (const auto fark = ayar.alanFarklari.value(eski)) {
        ayar.alanFarklari.remove(eski);
        ayar.alanFarklari.insert(ad, *fark);
    }
    QList<PriceRule> kurallar = engine->rules();
    for (PriceRule& r : kurallar)
        if (r.alan == eski)
            r.alan = ad;
    engine = std::make_shared<const PricingEngine>(kurallar, ayar, engine->specialDays());
    Q_EMIT degisti();
    return std::nullopt;
}

std::optional<QString> DareStore::odaSil(const QString& ad)
{
    for (const Station& s : masalar)
        if (s.alan == ad)
            return u"Odada masa var; önce masaları başka odaya taşı ya da sil."_s;
    odalar.removeOne(ad);
    PricingSettings ayar = engine->settings();
    ayar.alanFarklari.remove(ad);
    QList<PriceRule> kurallar = engine->rules();
    kurallar.removeIf([&ad](const PriceRule& r) { return r.alan == ad; });
    engine = std::make_shared<const PricingEngine>(kurallar, ayar, engine->specialDays());
    Q_EMIT degisti();
    return std::nullopt;
}

// --- stations --------------------------------------------------------------------

void DareStore::masaEkle(const QString& ad, const QString& alan, const QString& tur, std::optional<qint64> kenar,
                         std::optional<qint64> cuha)
{
    if (!odalar.contains(alan))
        odalar << alan;
    Station s;
    s.id = yeniId(u"m"_s);
    s.name = ad;
    s.alan = alan;
    s.psType = tur;
    s.kenar = kenar;
    s.cuha = cuha;
    masalar << s;
    Q_EMIT degisti();
}

bool DareStore::istasyonGuncelle(const Station& s)
{
    if (oturumlar.contains(s.id))
        return false;
    for (Station& m : masalar) {
        if (m.id != s.id)
            continue;
        m = s;
        if (!odalar.contains(s.alan))
            odalar << s.alan;
        Q_EMIT degisti();
        return true;
    }
    return false;
}

void DareStore::masaTasi(qsizetype nereden, qsizetype nereye)
{
    if (nereden < 0 || nereden >= masalar.size())
        return;
    const Station s = masalar.takeAt(nereden);
    masalar.insert(std::clamp<qsizetype>(nereye, 0, masalar.size()), s);
    Q_EMIT degisti();
}

std::optional<QString> DareStore::masaSil(const QString& masaId)
{
    auto red = _masaSil(masaId);
    if (!red)
        Q_EMIT degisti();
    return red;
}

std::optional<QString> DareStore::_masaSil(const QString& masaId)
{
    if (oturumlar.contains(masaId))
        return u"Bu masada açık oturum var."_s;
    if (JovaKiraIslemleri::jovaKiralik(*this, masaId))
        return u"Bu makine kiralık. Firma geri alınca kasadan düşer."_s;
    masalar.removeIf([&masaId](const Station& s) { return s.id == masaId; });
    masaIzleriniTemizle({masaId});
    return std::nullopt;
}

// --- games -------------------------------------------------------------------------

void DareStore::oyunKaydet(const Game& g)
{
    bool bulundu = false;
    for (Game& o : oyunlar)
        if (o.id == g.id) {
            o = g;
            bulundu = true;
            break;
        }
    if (!bulundu)
        oyunlar << g;
    Q_EMIT degisti();
}

std::optional<QString> DareStore::oyunSil(const QString& oyunId)
{
    for (const auto& [masaId, s] : oturumlar)
        for (const SessionPhase& f : s.phases)
            if (f.config && f.config->gameId == oyunId)
                return u"Bu oyun şu an açık bir masada oynanıyor."_s;
    oyunlar.removeIf([&oyunId](const Game& g) { return g.id == oyunId; });
    PricingSettings ayar = engine->settings();
    ayar.oyunFarklari.remove(oyunId);
    QList<PriceRule> kurallar = engine->rules();
    kurallar.removeIf([&oyunId](const PriceRule& r) { return r.gameId == oyunId; });
    engine = std::make_shared<const PricingEngine>(kurallar, ayar, engine->specialDays());
    Q_EMIT degisti();
    return std::nullopt;
}

// --- tariff and registers ----------------------------------------------------------

void DareStore::fiyatlariGuncelle(const QList<PriceRule>& kurallar, const PricingSettings& ayar,
                                  const QList<SpecialDay>& ozelGunler)
{
    _fiyatlariKur(kurallar, ayar, ozelGunler);
    Q_EMIT degisti();
}

void DareStore::_fiyatlariKur(const QList<PriceRule>& kurallar, const PricingSettings& ayar,
                              const QList<SpecialDay>& ozelGunler)
{
    QList<PriceRule> yeni;
    for (const PriceRule& r : kurallar)
        if (!r.firmaKurali())
            yeni << r;
    for (const PriceRule& r : engine->rules())
        if (r.firmaKurali())
            yeni << r;
    engine = std::make_shared<const PricingEngine>(yeni, ayar, ozelGunler);
}

void DareStore::lisansUyarisiGor(const Tarih& bugun)
{
    lisansUyarisiGorulen = QString::number(bugun.yil()) + u'-' + QString::number(bugun.ay()) + u'-'
                           + QString::number(bugun.gun());
    Q_EMIT degisti();
}

bool DareStore::uzakKomutUygulandiMi(const QString& komutId) const
{
    return uygulananKomutlar.contains(komutId);
}

void DareStore::uzakKomutKaydet(const QString& komutId)
{
    const Tarih simdi = saat::simdi();
    uygulananKomutlar.insert(komutId, simdi);
    constexpr qint64 onGun = 864000;
    uygulananKomutlar.removeIf([&simdi](const QString&, const Tarih& t) { return t.usTo(simdi) > onGun * Tarih::usSaniye; });
    Q_EMIT degisti();
}
