#include "data/parcalar/dare_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/dare_islemleri_ic.h"
#include "data/parcalar/ek_hizmet_islemleri.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "data/parcalar/jova_kira_islemleri.h"

#include <QSignalBlocker>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace DareIslemleri {

namespace {

// The planned end with the pauses counted up to t (up to the stop once the
// time is stopped); none for an open-ended session.
std::optional<Tarih> planliBitis(const Session& s, const Tarih& t)
{
    if (!s.plannedMinutes)
        return std::nullopt;
    return s.startedAt.addMins(*s.plannedMinutes).addUs(s.duraklamaSuresi(t));
}

qint64 tamOynananDk(const Session& s, const Tarih& t)
{
    return Tarih::floorDiv(s.oynanan(t), Tarih::usDakika);
}

// n / b rounded up, for the price of minutes added or removed.
qint64 yukariBol(qint64 n, qint64 b)
{
    return n > 0 ? (n + b - 1) / b : n / b;
}

// n / b rounded to the nearest whole number, halves away from zero.
qint64 yuvarlaBolDare(qint64 n, qint64 b)
{
    const qint64 yarim = b / 2;
    return n >= 0 ? (n + yarim) / b : -((-n + yarim) / b);
}

// The price of minutes at a rate as the register charges it for a budget:
// rounded up to the minute's kuruş, then to the next 500.
qint64 butceTutari(qint64 dakika, qint64 saatlik)
{
    const qint64 t = yukariBol(dakika * saatlik, 60);
    return t > 0 ? money::roundUpTo(t, PricingSettings::roundingStep) : t;
}

QString ikiHaneDare(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// The name the session's station had at t: the old name of the first move,
// replaced by the new name of every move made by then.
QString masaOnEki(const Session& s, const Tarih& t)
{
    if (s.aktarmalar.isEmpty())
        return {};
    QString ad = s.aktarmalar.first().eski;
    for (const Aktarma& a : s.aktarmalar)
        if (!a.saat.isAfter(t))
            ad = a.yeni;
    return ad + u" · "_s;
}

BillLine oyunSatiri(const QString& id, const QString& baslik, const QString& detay, qint64 tutar)
{
    BillLine l;
    l.id = id;
    l.kind = LineKind::oyun;
    l.title = baslik;
    l.detail = detay;
    l.amount = tutar;
    return l;
}

BillLine segmentSatiri(const Session& s, const PlayCharge& c, const PricingSettings& ayar, int i)
{
    const ChargeSegment& seg = c.segments.at(i);
    const qint64 f = seg.fillCount;
    const qint64 m = seg.minutes;
    const bool asgariAltinda = c.minutes < ayar.minimumMinutes;
    QString baslik;
    if (f > 0 && f == m)
        baslik = asgariAltinda ? u"En az süre tamamlaması"_s : u"Ücret aralığı tamamlaması"_s;
    else
        baslik = u"Oyun · "_s + masaOnEki(s, seg.start) + _saatYazi(seg.start) + u" – "_s
                 + _saatYazi(seg.start.addMins(m - f));
    const QString etiket = seg.ruleName ? u" ("_s + *seg.ruleName + u")"_s : QString();
    const QString ucret = money::formatTl(seg.rate) + u"/sa"_s + etiket;
    QString detay;
    if (f < 1)
        detay = QString::number(m) + u" dk × "_s + ucret;
    else
        detay = QString::number(m - f) + u" dk oynandı · "_s
                + (asgariAltinda ? u"en az "_s + QString::number(ayar.minimumMinutes) + u" dk ücreti alınır"_s
                                 : u"ücret "_s + QString::number(ayar.ucretAdimDakika) + u" dakikada bir artar"_s)
                + u" · "_s + ucret;
    return oyunSatiri(u"oyun-"_s + QString::number(i), baslik, detay, seg.amount);
}

// Whether a payment of the bill's own already covers the play: one by lines
// that names a play line, or one of an amount taken once the bill was
// stopped and its play written. A drink paid while the time still ran, and
// a payment that came with a merged bill, paid none of it.
bool oyunOdendi(const Session& s)
{
    for (const Payment& p : s.bill.payments()) {
        if (s.birlesenOdemeler.contains(p.no))
            continue;
        if (p.lineIds.isEmpty()) {
            if (s.endedAt && !p.at.isBefore(*s.endedAt))
                return true;
            continue;
        }
        for (const BillLine& l : s.bill.lines())
            if (l.kind == LineKind::oyun && p.lineIds.contains(l.id))
                return true;
    }
    return false;
}

qint64 toplamTutar(const QList<BillLine>& l)
{
    qint64 t = 0;
    for (const BillLine& x : l)
        t += x.amount;
    return t;
}

} // namespace

// --- text helpers ------------------------------------------------------------

QString _dkYazi(qint64 dakika)
{
    if (dakika < 60)
        return QString::number(dakika) + u" dk"_s;
    const qint64 dk = dakika % 60;
    return QString::number(dakika / 60) + u" sa"_s + (dk >= 1 ? u" "_s + QString::number(dk) + u" dk"_s : QString());
}

QString _saatYazi(const Tarih& t)
{
    return ikiHaneDare(t.saat()) + u':' + ikiHaneDare(t.dakika());
}

// --- opening and the running session -----------------------------------------

std::optional<QString> openSession(DareStore& d, const Station& station, int controllers,
                                   const std::optional<QString>& gameId, std::optional<qint64> plannedMinutes,
                                   const AcilisSecenekleri& o)
{
    if (d.oturumlar.contains(station.id))
        return u"Bu masada açık oturum var."_s;
    if (d.bakimdakiler().contains(station.id))
        return u"Bu masa bakımda."_s;

    const Tarih now = anVeyaSimdi(o.now);
    const std::optional<qint64> ozelUcret = d.fiyatDegisebilir(station) ? o.ozelUcret : std::nullopt;
    d.simTalepleri.remove(station.id);
    const bool kisiBasi = o.kisiBasi && station.bilardo();
    const SessionConfig config = d.configFor(station, {.cihaz = o.cihaz,
                                                       .controllers = controllers,
                                                       .gameId = gameId,
                                                       .kisiBasi = kisiBasi,
                                                       .ozelUcret = ozelUcret});
    Session s(station, now, config, plannedMinutes, false, o.musteriId);
    s.bill = Bill(d.hesapNoVer(now), s.bill.title(), s.bill.roundingStep());
    if (station.bilardo())
        s.bilardo = o.bilardo;

    if (ozelUcret) {
        IslemKapisi::olayEkle(
            d, u"fiyat"_s, station.name + u" "_s + money::formatTl(*ozelUcret) + u"/sa elle verilen fiyatla açıldı"_s,
            now, station.id);
        json::Object yuk;
        yuk["masa"] = json::str(station.name);
        yuk["yeni"] = *ozelUcret;
        yuk["acilis"] = true;
        if (o.fiyatOnaylayan)
            yuk["onaylayan"] = json::str(*o.fiyatOnaylayan);
        IslemKapisi::yoneticiyeBildir(d, u"masa_fiyat"_s, yuk);
    }

    s.kolIds = o.kolIds;
    if (o.butce && *o.butce > 0 && plannedMinutes)
        s.butce = o.butce;
    s.ucretsiz = o.ucretsiz && !JovaKiraIslemleri::jovaYasak(d, station.id, u"ucretsizAc"_s);

    if (!s.ucretsiz && plannedMinutes && o.onOdeme && *o.onOdeme > 0 && d.modul(Modul::onOdeme)) {
        s.onOdeme = o.onOdeme;
        s.onOdemeYontem = o.onOdemeYontem;
        if (!s.butce)
            s.butce = o.onOdeme;
        IslemKapisi::olayEkle(d, u"onodeme"_s,
                              station.name + u" "_s + money::formatTl(*o.onOdeme) + u" "_s + label(o.onOdemeYontem)
                                  + u" ön ödemeyle açıldı"_s,
                              now, station.id);
    }

    if (s.ucretsiz) {
        json::Object yuk;
        yuk["masa"] = json::str(station.name);
        yuk["kasiyer"] = json::str(d.cashier());
        if (o.onaylayan)
            yuk["onaylayan"] = json::str(*o.onaylayan);
        IslemKapisi::yoneticiyeBildir(d, u"ucretsiz_oturum"_s, yuk);
    }

    kollariBagla(d, s.kolIds, station.id);
    d.oturumlar.insert(station.id, std::move(s));
    Q_EMIT d.degisti();
    return std::nullopt;
}

void sureEkle(DareStore& d, const QString& masaId, qint64 dakika, std::optional<qint64> tutar)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s || !s->plannedMinutes || dakika <= 0)
        return;
    const Tarih now = saat::simdi();
    if (s->butce) {
        const qint64 ek = tutar ? *tutar
                                : butceTutari(dakika, d.engine->rateAt(planliBitis(*s, now).value_or(now), guncelConfig(*s)));
        s->butce = *s->butce + ek;
    }
    s->plannedMinutes = *s->plannedMinutes + dakika;
    IslemKapisi::olayEkle(d, u"sure"_s,
               s->station.name + u": +"_s + _dkYazi(dakika) + u" süre eklendi"_s
                   + (tutar ? u" ("_s + money::formatTl(*tutar) + u")"_s : QString()),
               now, masaId);
    Q_EMIT d.degisti();
}

std::optional<QString> sureAzalt(DareStore& d, const QString& masaId, qint64 dakika,
                                 const std::optional<QString>& onaylayan)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s || s->oyunsuz)
        return u"Açık masa yok."_s;
    if (!s->plannedMinutes)
        return u"Süresiz masadan süre düşülmez."_s;
    if (s->endedAt)
        return u"Hesap ekranında; önce \"Süreye devam\" de."_s;
    if (dakika < 1)
        return u"Dakika gir."_s;

    const Tarih now = saat::simdi();
    const qint64 plan = *s->plannedMinutes;
    const qint64 yeniPlan = std::max(plan - dakika, tamOynananDk(*s, now) + 1);
    const qint64 dusulen = plan - yeniPlan;
    if (dusulen < 1)
        return u"Oynanmış süreden daha geriye gidilemez."_s;

    if (s->butce) {
        const qint64 iade =
            butceTutari(dusulen, d.engine->rateAt(planliBitis(*s, now).value_or(now), guncelConfig(*s)));
        s->butce = std::max<qint64>(0, *s->butce - iade);
    }
    s->plannedMinutes = yeniPlan;
    IslemKapisi::olayEkle(d, u"sure"_s,
               s->station.name + u": -"_s + _dkYazi(dusulen) + u" süre düşüldü"_s
                   + (onaylayan ? u" · onaylayan: "_s + *onaylayan : QString()),
               now, masaId);
    json::Object yuk;
    yuk["masa"] = json::str(s->station.name);
    yuk["dakika"] = dusulen;
    if (onaylayan)
        yuk["onaylayan"] = json::str(*onaylayan);
    IslemKapisi::yoneticiyeBildir(d, u"sure_azalt"_s, yuk);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> duraklat(DareStore& d, const QString& masaId, std::optional<Tarih> now)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s || s->oyunsuz)
        return u"Açık masa yok."_s;
    if (s->endedAt)
        return u"Hesap ekranında; önce \"Süreye devam\" de."_s;
    if (s->duraklatildi())
        return u"Zaten duraklatıldı."_s;
    s->phases.append(SessionPhase{anVeyaSimdi(now), std::nullopt});
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> devamEt(DareStore& d, const QString& masaId, std::optional<Tarih> now)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s || s->oyunsuz)
        return u"Açık masa yok."_s;
    if (!s->endedAt) {
        if (!s->duraklatildi())
            return u"Masa zaten işliyor."_s;
        d.simDevamTalepleri.remove(masaId);
        s->phases.append(SessionPhase{anVeyaSimdi(now), guncelConfig(*s)});
        Q_EMIT d.degisti();
        return std::nullopt;
    }
    if (!s->bill.payments().isEmpty())
        return u"Ödeme alınmış hesapta süre devam ettirilemez."_s;
    resume(d, masaId);
    return std::nullopt;
}

void resume(DareStore& d, const QString& masaId)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s || s->oyunsuz || !s->bill.payments().isEmpty())
        return;
    s->endedAt.reset();
    s->hesapIsteyen.reset();
    durusSatirlariniSil(s->bill);
    Q_EMIT d.degisti();
}

std::optional<QString> changeConfig(DareStore& d, const QString& masaId, const SessionConfig& config,
                                    std::optional<Tarih> now)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return u"Açık masa yok."_s;
    if (s->endedAt)
        return u"Hesap ekranında; önce \"Süreye devam\" de."_s;
    if (s->duraklatildi())
        return u"Duraklatılmış masa değiştirilemez; önce devam ettir."_s;
    s->phases.append(SessionPhase{anVeyaSimdi(now), config});
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> suresizeGec(DareStore& d, const QString& masaId, const std::optional<QString>& kaynak,
                                   std::optional<Tarih> now)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s || s->oyunsuz)
        return u"Açık masa yok."_s;
    if (!s->plannedMinutes)
        return u"Masa zaten süresiz."_s;
    if (s->endedAt)
        return u"Hesap ekranında; önce \"Devam et\" de."_s;
    if (s->onOdeme && *s->onOdeme > 0)
        return u"Ön ödemeli masa süresize çevrilmez; süre ekle."_s;

    const Tarih an = anVeyaSimdi(now);
    const Tarih bitis = *planliBitis(*s, an);
    s->plannedMinutes.reset();
    s->butce.reset();
    QString metin = s->station.name + u": süresize geçildi"_s;
    if (bitis.isBefore(an))
        metin += u" (süre "_s + _saatYazi(bitis) + u" itibarıyla dolmuştu; aradaki "_s + _dkYazi(bitis.minsTo(an))
                 + u" hesaba girer)"_s;
    if (kaynak)
        metin += u" · "_s + *kaynak;
    IslemKapisi::olayEkle(d, u"sure"_s, metin, an, masaId);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> sureliYap(DareStore& d, const QString& masaId, qint64 toplamDakika,
                                 const std::optional<QString>& kaynak, std::optional<Tarih> now)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s || s->oyunsuz)
        return u"Açık masa yok."_s;
    if (s->plannedMinutes)
        return u"Masa zaten süreli; süre ekle ya da düş."_s;
    if (s->endedAt)
        return u"Hesap ekranında; önce \"Devam et\" de."_s;
    const Tarih an = anVeyaSimdi(now);
    const qint64 oynanan = tamOynananDk(*s, an);
    if (oynanan >= toplamDakika)
        return u"Seçilen süre oynanmış süreden ("_s + _dkYazi(oynanan) + u") uzun olmalı."_s;

    s->plannedMinutes = toplamDakika;
    IslemKapisi::olayEkle(d, u"sure"_s,
               s->station.name + u": süreli yapıldı · toplam "_s + _dkYazi(toplamDakika) + u", kalan "_s
                   + _dkYazi(toplamDakika - oynanan) + (kaynak ? u" · "_s + *kaynak : QString()),
               an, masaId);
    Q_EMIT d.degisti();
    return std::nullopt;
}

namespace {

bool hediyeDuzeltmesi(const BillLine& l)
{
    return l.kind == LineKind::oyun && l.id.startsWith(u"oyun-hediye-siniri"_s);
}

// Once the play lines are written, a gift beyond them would come off the
// products: the correction the stop makes is made again here. A correction
// already paid by lines stays and the rest is added beside it. A stopped
// table has its play written even when the stop wrote no line (no minute
// charged): the bill is closed from its lines as they stand.
void hediyeDuzeltmesiniYaz(DareStore& d, Session& s)
{
    qint64 oyun = 0;
    qint64 odenmis = 0;
    bool yazildi = false;
    QStringList eskiler;
    for (const BillLine& l : s.bill.lines()) {
        if (l.kind != LineKind::oyun)
            continue;
        yazildi = true;
        if (!hediyeDuzeltmesi(l))
            oyun += l.amount;
        else if (s.bill.paidBy().contains(l.id))
            odenmis += l.amount;
        else
            eskiler << l.id;
    }
    if (!yazildi && !s.endedAt)
        return;
    for (const QString& id : eskiler)
        s.bill.removeLine(id);
    const qint64 eksik = hediyeFazlasi(s, oyun) - odenmis;
    if (eksik <= 0)
        return;
    QString id = u"oyun-hediye-siniri"_s;
    for (const BillLine& l : s.bill.lines())
        if (l.id == id)
            id = _satirId(d, id);
    s.bill.addLine(oyunSatiri(id, u"Hediye süre düzeltmesi"_s, u"Hediye, oynanan sürenin ücretinden fazla olamaz."_s,
                              eksik));
}

} // namespace

std::optional<QString> hediyeSureVer(DareStore& d, const QString& masaId, qint64 dakika, const QString& not_,
                                     const std::optional<QString>& onaylayan)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s || s->oyunsuz)
        return u"Açık masa yok."_s;
    if (dakika < 1)
        return u"Dakika gir."_s;
    if (auto yasak = JovaKiraIslemleri::jovaYasak(d, masaId, u"hediye"_s))
        return yasak;
    if (!onaylayan) {
        const std::optional<Kullanici> k = d.yetkiKullanicisi();
        if (k && !k->yapabilir(Yetki::ikram))
            return u"Hediye süre vermek için ikram yetkisi gerekir."_s;
    }

    const qint64 deger = s->ucretsiz ? 0 : sureTutari(d, masaId, dakika);
    Session yeni = *s;
    if (yeni.plannedMinutes)
        yeni.plannedMinutes = *yeni.plannedMinutes + dakika;
    const QString kasiyer = d.cashier();
    BillLine l;
    l.id = _satirId(d, u"hediye"_s);
    l.kind = LineKind::diger;
    l.title = u"Hediye süre · "_s + QString::number(dakika) + u" dk"_s;
    l.amount = -deger;
    l.detail = kasiyer + (onaylayan ? u" · onay: "_s + *onaylayan : QString())
               + (not_.isEmpty() ? QString() : u" · "_s + not_);
    yeni.bill.addLine(l);
    hediyeDuzeltmesiniYaz(d, yeni);
    // Money already taken stays covered, as with every other change.
    if (const auto odenen = _odenenAltinda(d, yeni, yeni.bill))
        return u"Hediye süreyle hesap alınan ödemenin ("_s + money::formatTl(*odenen)
               + u") altına iner; önce ödemeyi geri al."_s;
    *s = std::move(yeni);

    json::Object yuk;
    yuk["masa"] = json::str(s->station.name);
    yuk["dakika"] = dakika;
    yuk["tutar"] = deger;
    yuk["kasiyer"] = json::str(kasiyer);
    if (onaylayan)
        yuk["onaylayan"] = json::str(*onaylayan);
    IslemKapisi::yoneticiyeBildir(d, u"hediye_sure"_s, yuk);
    Q_EMIT d.degisti();
    return std::nullopt;
}

StationState stateOf(const DareStore& d, const QString& masaId, const Tarih& t)
{
    const Session* s = d.oturumlar.find(masaId);
    if (!s)
        return StationState::bos;
    if (s->endedAt)
        return StationState::hesapta;
    if (s->duraklatildi())
        return StationState::duraklatildi;
    const std::optional<Tarih> bitis = planliBitis(*s, t);
    if (bitis && !t.isBefore(*bitis))
        return StationState::doldu;
    return StationState::acik;
}

Session* sessionOf(DareStore& d, const QString& masaId)
{
    return d.oturumlar.find(masaId);
}

const Session* sessionOf(const DareStore& d, const QString& masaId)
{
    return d.oturumlar.find(masaId);
}

const Product* urun(const DareStore& d, const QString& urunId)
{
    for (const Product& p : d.urunler)
        if (p.id == urunId)
            return &p;
    return nullptr;
}

void emanetEkle(DareStore& d, const QString& masaId, const QString& esya)
{
    const QString metin = esya.trimmed();
    Session* s = d.oturumlar.find(masaId);
    if (metin.isEmpty() || !s || s->emanetler.contains(metin))
        return;
    s->emanetler.append(metin);
    Q_EMIT d.degisti();
}

void emanetIade(DareStore& d, const QString& masaId, const QString& esya)
{
    if (Session* s = d.oturumlar.find(masaId))
        s->emanetler.removeOne(esya);
    Q_EMIT d.degisti();
}

qint64 sureTutari(const DareStore& d, const QString& masaId, qint64 dakika)
{
    const Session* s = d.oturumlar.find(masaId);
    if (!s || s->oyunsuz)
        return 0;
    return yuvarlaBolDare(dakika * d.engine->rateAt(saat::simdi(), guncelConfig(*s)), 60);
}

// --- play lines and the live charge ------------------------------------------

Tarih ucretBitisi(const Session& s, const Tarih& t)
{
    const std::optional<Tarih> bitis = planliBitis(s, t);
    return bitis && t.isAfter(*bitis) ? *bitis : t;
}

qint64 hediyeFazlasi(const Session& s, qint64 oyunTutari)
{
    qint64 g = 0;
    for (const BillLine& l : s.bill.lines())
        if (l.id.startsWith(u"hediye-"_s) && !birlesenSatiri(l))
            g += l.amount;
    return oyunTutari < -g ? -g - oyunTutari : 0;
}

namespace {

// Whether a stopped table's play goes free under the free-cancel window.
// Besides a table stopped inside the window, one that played nothing at all
// (stopped in the second it started, or paused from its start) is a free
// cancel too: it owes nothing, and without its one line of 0 its bill would
// hold none, which no register can pay or close.
bool ucretsizIptalde(const DareStore& d, const PlayCharge& c, bool pencere)
{
    return c.free
           || (pencere && d.engine->settings().ucretsizIptalDakika > 0 && c.minutes == 0 && c.segments.isEmpty());
}

} // namespace

void _syncPlayLines(const DareStore& d, Session& s, bool ucretsizIptalUygula)
{
    if (s.oyunsuz || !s.endedAt)
        return;
    const Tarih durus = *s.endedAt;
    const PricingSettings& ayar = d.engine->settings();
    const bool pencere = ucretsizIptalUygula && s.aktarmalar.isEmpty();
    PlayCharge c = d.engine->compute(s.phases, ucretBitisi(s, durus), pencere);
    c.free = ucretsizIptalde(d, c, pencere);
    // A payment of the bill's own freezes the play and equipment lines it
    // may have covered. A payment taken while the time still ran (a drink
    // paid on the spot) covered none of them: lines that were never
    // written are written, or the play would never be charged.
    const bool odemeVar = kendiOdemesiVar(s);
    auto yazildi = [&s](LineKind tur) {
        for (const BillLine& l : s.bill.lines())
            if (l.kind == tur && !birlesenSatiri(l))
                return true;
        return false;
    };
    const bool donuk = odemeVar && yazildi(LineKind::oyun);
    if (!(odemeVar && yazildi(LineKind::ekipman)))
        s.bill.replaceLinesOfKind(LineKind::ekipman, EkHizmetIslemleri::_ekipmanSatirlari(s, durus, c.free),
                                  birlesenSatiri);

    if (s.ucretsiz) {
        if (!donuk)
            s.bill.replaceLinesOfKind(
                LineKind::oyun, {oyunSatiri(u"oyun-ucretsiz"_s,
                                            u"Oyun · "_s + QString::number(c.minutes) + u" dk · ücretsiz oturum"_s,
                                            u"Süre ücretsiz açıldı; oyun ücreti alınmaz."_s, 0)});
        return;
    }

    QList<BillLine> satirlar;
    if (c.free)
        satirlar << oyunSatiri(u"oyun-iptal"_s, u"Oyun · "_s + QString::number(c.minutes) + u" dk · ücretsiz iptal"_s,
                               u"Süre başladıktan sonra ilk "_s + QString::number(ayar.ucretsizIptalDakika)
                                   + u" dk içinde kapatıldı; oyun ücreti alınmaz."_s,
                               0);
    for (int i = 0; i < c.segments.size(); ++i)
        satirlar << segmentSatiri(s, c, ayar, i);

    if (s.butce && !c.free) {
        const qint64 butce = *s.butce;
        const qint64 toplam = toplamTutar(satirlar);
        const std::optional<Tarih> bitis = planliBitis(s, durus);
        if (butce < toplam || (bitis && !durus.isBefore(*bitis) && toplam != butce))
            satirlar << oyunSatiri(u"oyun-tutar-siniri"_s,
                                   butce < toplam ? u"Ödenen tutar sınırı"_s : u"Ödenen tutara tamamlama"_s,
                                   u"Süre "_s + money::formatTl(butce)
                                       + u" tutarına göre açıldı; oyun ücreti ödenen tutar kadardır."_s,
                                   butce - toplam);
    }

    const qint64 fazla = hediyeFazlasi(s, toplamTutar(satirlar));
    if (fazla > 0)
        satirlar << oyunSatiri(u"oyun-hediye-siniri"_s, u"Hediye süre düzeltmesi"_s,
                               u"Hediye, oynanan sürenin ücretinden fazla olamaz."_s, fazla);

    if (!donuk)
        s.bill.replaceLinesOfKind(LineKind::oyun, satirlar);
}

PlayCharge liveCharge(const DareStore& d, const Session& s, const Tarih& t)
{
    if (s.oyunsuz)
        return PlayCharge{};
    const Tarih son = s.endedAt.value_or(t);
    PlayCharge c = d.engine->compute(s.phases, ucretBitisi(s, son), s.aktarmalar.isEmpty());
    if (s.ucretsiz) {
        PlayCharge u;
        u.minutes = c.minutes;
        return u;
    }
    if (!s.butce || c.free)
        return c;
    const qint64 butce = *s.butce;
    const qint64 tutar = c.amount();
    const std::optional<Tarih> bitis = planliBitis(s, t);
    const bool bitti = bitis && !son.isBefore(*bitis);
    if (butce >= tutar && (!bitti || butce == tutar))
        return c;
    c.adjustment += butce - tutar;
    return c;
}

qint64 anlikToplam(const DareStore& d, const QString& masaId, std::optional<Tarih> now)
{
    const Session* s = d.oturumlar.find(masaId);
    if (!s)
        return 0;
    const Tarih an = anVeyaSimdi(now);
    const bool yazildi = oyunKalemiVar(s->bill);
    const qint64 oyun = yazildi ? 0 : liveCharge(d, *s, an).amount();
    const qint64 ekipman = EkHizmetIslemleri::ekipmanCanli(*s, an);
    const qint64 hediye = yazildi ? 0 : hediyeFazlasi(*s, oyun);
    return oyun + hediye + ekipman + s->bill.rawTotal();
}

SiraliHarita<QString, qint64> _oyunDakikalari(const Session& s, const Tarih& bitis)
{
    SiraliHarita<QString, qint64> h;
    for (qsizetype i = 0; i < s.phases.size(); ++i) {
        const SessionPhase& p = s.phases.at(i);
        if (!p.config)
            continue;
        const Tarih son = i + 1 < s.phases.size() ? s.phases.at(i + 1).start : bitis;
        const qint64 dk = p.start.minsTo(son);
        if (dk <= 0)
            continue;
        h[p.config->gameId.value_or(u"-"_s)] += dk;
    }
    return h;
}

// --- stopping and closing ----------------------------------------------------

void _onOdemeUygula(Session& s)
{
    if (!s.onOdeme || *s.onOdeme <= 0 || oyunOdendi(s))
        return;
    QStringList ids;
    qint64 toplam = 0;
    for (const BillLine& l : s.bill.unpaidLines())
        if (l.kind == LineKind::oyun) {
            ids << l.id;
            toplam += l.amount;
        }
    if (toplam <= 0)
        return;
    try {
        // The customer goes along so that a prepayment from the member
        // balance or on credit can be taken at all.
        s.bill.payLines(ids, s.onOdemeYontem.value_or(PayMethod::nakit), {.at = s.endedAt, .musteriId = s.musteriId});
    } catch (const BillException&) {
        // The bill stays unpaid and the cashier takes the payment by hand.
    }
}

namespace {

// The stop for the bill on a session: its end set when the time still runs,
// its play lines written at the tariff of now, a prepayment applied.
void hesapIcinDurdurulmus(const DareStore& d, Session& s, std::optional<Tarih> now)
{
    if (!s.endedAt)
        s.endedAt = anVeyaSimdi(now);
    _syncPlayLines(d, s);
    _onOdemeUygula(s);
}

} // namespace

bool _hesapIcinDurdur(DareStore& d, const QString& masaId, std::optional<Tarih> now)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return false;
    // A table stopped before has its lines written again (the prices may
    // have changed since); that is a change only when a line or a payment
    // came out different.
    const bool durdu = !s->endedAt;
    const QList<BillLine> satirlar = s->bill.lines();
    const QList<Payment> odemeler = s->bill.payments();
    hesapIcinDurdurulmus(d, *s, now);
    return durdu || s->bill.lines() != satirlar || s->bill.payments() != odemeler;
}

bool stopForBill(DareStore& d, const QString& masaId, std::optional<Tarih> now)
{
    if (!_hesapIcinDurdur(d, masaId, now))
        return false;
    Q_EMIT d.degisti();
    return true;
}

void sureKapat(DareStore& d, const QString& masaId)
{
    stopForBill(d, masaId);
}

bool acilanHesabiGuncelle(DareStore& d, const QString& masaId, std::optional<Tarih> now)
{
    const Session* s = d.oturumlar.find(masaId);
    if (!s || s->oyunsuz || !s->endedAt)
        return false;
    return stopForBill(d, masaId, now);
}

qint64 kapanisKalani(const DareStore& d, const QString& masaId, std::optional<Tarih> now)
{
    const Session* mevcut = d.oturumlar.find(masaId);
    if (!mevcut)
        return 0;
    Session s = *mevcut;
    if (!s.oyunsuz)
        hesapIcinDurdurulmus(d, s, now);
    return s.bill.remaining();
}

json::Object closeSession(DareStore& d, const QString& masaId, const KapanisSecenekleri& o)
{
    const Session* acik = d.oturumlar.find(masaId);
    if (!acik)
        throw BillException(u"Açık oturum yok"_s);
    const Tarih now = anVeyaSimdi(o.now);
    // The clock stops for the bill; the store is told once, at the end.
    const bool durdurdu = !acik->oyunsuz && !acik->endedAt && _hesapIcinDurdur(d, masaId, now);
    // Everything below reads the session before it leaves the map at the end.
    const Session& s = *acik;

    json::Object k;
    try {
        k = s.bill.toClosedRecord(d.cashier(), now);
        if (o.veresiyePuanOnay && o.veresiyePuani && MusteriIslemleri::veresiyePuani(d, masaId) != *o.veresiyePuani)
            throw BillException(hesapDegistiMetni);
    } catch (const BillException&) {
        // Refused: the stop made for the bill stays, and only that is told.
        if (durdurdu)
            Q_EMIT d.degisti();
        throw;
    }
    const Tarih bitis = s.endedAt.value_or(now);
    k["oyunsuz"] = s.oyunsuz;
    if (s.ucretsiz)
        k["ucretsizOturum"] = true;
    if (!s.emanetler.isEmpty())
        k["emanetler"] = json::strsYaz(s.emanetler);
    if (o.fisKesildi)
        k["fis"] = *o.fisKesildi;
    k["masaId"] = s.oyunsuz ? json::Value() : json::str(s.station.id);
    k["masa"] = json::str(s.station.name);
    k["oda"] = s.oyunsuz ? json::Value() : json::str(s.station.alan);
    if (s.eksikOdemeKaydi) {
        json::Object not_ = *s.eksikOdemeKaydi;
        const qint64 no = json::jInt(json::Okuyucu(not_)["odemeNo"]);
        bool duruyor = false;
        for (const Payment& p : s.bill.payments())
            duruyor = duruyor || p.no == no;
        if (duruyor) {
            not_.erase("odemeNo");
            k["eksik"] = std::move(not_);
        }
    }
    k["baslangic"] = json::tarihYaz(s.startedAt);
    k["bitis"] = json::tarihYaz(bitis);
    if (s.musteriId)
        k["musteriId"] = json::str(*s.musteriId);

    if (!s.oyunsuz) {
        const PlayCharge c = d.engine->compute(s.phases, bitis, s.aktarmalar.isEmpty());
        const bool ucretsiz = ucretsizIptalde(d, c, s.aktarmalar.isEmpty());
        qint64 oynanan = c.minutes;
        SiraliHarita<QString, qint64> oyunlar = _oyunDakikalari(s, bitis);
        for (const json::Object& b : s.birlesenler) {
            const json::Okuyucu j(b);
            oynanan += json::jInt(j["oynananDk"]);
            if (j["oyunDakikalari"].is_object())
                for (const auto& kv : j["oyunDakikalari"].get_object())
                    oyunlar[json::qstr(std::string_view(kv.key().data(), kv.key().size()))] += json::jInt(kv.value());
        }
        int kol = 0;
        for (const SessionPhase& p : s.phases)
            if (p.config)
                kol = std::max(kol, p.config->controllers);
        k["oynananDk"] = oynanan;
        k["cihaz"] = json::str(guncelConfig(s).psType);
        k["kolSayisi"] = kol;
        json::Object dk;
        for (const auto& [oyun, sure] : oyunlar)
            dk[oyun.toStdString()] = sure;
        k["oyunDakikalari"] = std::move(dk);
        if (ucretsiz) {
            const qint64 sinir = d.engine->settings().ucretsizIptalDakika;
            json::Object iptal;
            iptal["dakika"] = c.minutes;
            iptal["sinir"] = sinir;
            k["ucretsizIptal"] = std::move(iptal);
            json::Object yuk;
            yuk["masa"] = json::str(s.station.name);
            yuk["hesapId"] = json::str(s.bill.id());
            yuk["oynananDakika"] = c.minutes;
            yuk["sinirDakika"] = sinir;
            yuk["urunTutari"] = s.bill.total();
            IslemKapisi::yoneticiyeBildir(d, u"ucretsiz_iptal"_s, yuk);
        }
    }

    if (!s.birlesenler.isEmpty()) {
        json::Array l;
        for (const json::Object& b : s.birlesenler)
            l.push_back(b);
        k["birlesenler"] = std::move(l);
    }
    if (!s.aktarmalar.isEmpty()) {
        json::Array l;
        for (const Aktarma& a : s.aktarmalar) {
            json::Object m;
            m["saat"] = json::tarihYaz(a.saat);
            m["eski"] = json::str(a.eski);
            m["yeni"] = json::str(a.yeni);
            l.push_back(std::move(m));
        }
        k["aktarmalar"] = std::move(l);
    }

    // Lines that came with a merged bill count too: that bill never closed
    // on its own, so its units leave the stock here or never.
    SiraliHarita<QString, qint64> adetler;
    for (const BillLine& l : s.bill.lines())
        if ((l.kind == LineKind::urun || l.kind == LineKind::bekleme) && l.grup)
            adetler[*l.grup] += 1;
    json::Object adetMap;
    for (const auto& [urunId, adet] : adetler)
        adetMap[urunId.toStdString()] = adet;
    k["urunAdetleri"] = std::move(adetMap);
    for (const auto& [urunId, adet] : adetler)
        StokIslemleri::stokDus(d, urunId, adet, s.bill.id(), now);

    const QString kasiyer = d.cashier();
    const QString aciklama = s.station.name + u" hesabı"_s;
    for (const Payment& p : s.bill.payments()) {
        if (!p.musteriId)
            continue;
        if (p.method == PayMethod::veresiye) {
            VeresiyeHareket h;
            h.id = d.yeniId(u"v"_s);
            h.musteriId = *p.musteriId;
            h.tarih = now;
            h.tur = HareketTuru::borc;
            h.tutar = p.amount;
            h.kasiyer = kasiyer;
            h.aciklama = aciklama;
            h.hesapId = s.bill.id();
            d.veresiye.ekle(std::move(h));
        } else if (p.method == PayMethod::bakiye) {
            BakiyeHareket h;
            h.id = d.yeniId(u"b"_s);
            h.musteriId = *p.musteriId;
            h.tarih = now;
            h.tur = BakiyeTuru::kullanim;
            h.tutar = p.amount;
            h.hediye = 0;
            h.kasiyer = kasiyer;
            h.aciklama = aciklama;
            h.hesapId = s.bill.id();
            d.bakiye.ekle(std::move(h));
        }
    }

    MusteriIslemleri::_puanlariIsle(d, s, k, now, o.veresiyePuanOnay);

    d.macKaydet(masaId, now, true);
    d.hesaplar.ekle(k);
    if (!s.oyunsuz)
        d.sonKapananlar.insert(masaId, SonKapanan{now, s.bill.id(), s.toJson()});
    d.oturumlar.remove(masaId);
    d.simMesajlari.remove(masaId);
    Q_EMIT d.degisti();
    return k;
}

QStringList onOdemeliBitenleriKapat(DareStore& d)
{
    const Tarih now = saat::simdi();
    QStringList kapananlar;
    bool degisti = false;
    for (const QString& masaId : d.oturumlar.keys()) {
        Session* s = d.oturumlar.find(masaId);
        if (!s || !s->onOdeme || *s->onOdeme <= 0 || s->endedAt || s->phases.isEmpty() || !s->phases.last().config)
            continue;
        const std::optional<Tarih> bitis = planliBitis(*s, now);
        if (!bitis || bitis->isAfter(now))
            continue;

        // The store hears of the whole scan once, at its end.
        _hesapIcinDurdur(d, masaId, *bitis);
        degisti = true;
        s = d.oturumlar.find(masaId);
        const QString ad = s->station.name;
        if (!s->bill.lines().isEmpty() && s->bill.paidTotal() == s->bill.total()) {
            try {
                const QSignalBlocker sonundaSoylenir(&d);
                closeSession(d, masaId, {.now = now});
            } catch (const BillException&) {
                continue;
            }
            d.onOdemeKapananlar.insert(masaId, now);
            kapananlar << ad;
            IslemKapisi::olayEkle(d, u"onodeme"_s, ad + u" ön ödemeli süresi bitti, hesap kendiliğinden kapandı"_s, now,
                                  masaId);
        } else {
            if (!s->hesapIsteyen || s->hesapIsteyen->isEmpty())
                s->hesapIsteyen = u"Ön ödeme"_s;
            IslemKapisi::olayEkle(d, u"onodeme"_s, ad + u" süresi bitti; ürünler ödenmedi, hesap bekliyor"_s, now,
                                  masaId);
        }
    }
    if (degisti)
        Q_EMIT d.degisti();
    return kapananlar;
}

// --- closed bills ------------------------------------------------------------

std::vector<json::Object> hesaplarArasi(const DareStore& d, const Tarih& from, const Tarih& to)
{
    std::vector<json::Object> l;
    for (const KapaliHesap& k : d.hesaplar) {
        const Tarih kapanis = json::jTarih(k.alan("closedAt"));
        if (!kapanis.isBefore(from) && kapanis.isBefore(to) && d.paketKaydi(k))
            l.push_back(k.nesne());
    }
    return l;
}

} // namespace DareIslemleri
