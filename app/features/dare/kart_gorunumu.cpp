#include "features/dare/kart_gorunumu.h"

#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/ek_hizmet_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/bilardo_widgetlari.h"
#include "features/shell/bicimler.h"
#include "features/shell/dare_renk.h"
#include "features/shell/okunur_yazi.h"

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb mor = 0xFF7C3AED;
constexpr QRgb kehribar = 0xFFB45309;
constexpr QRgb sari = 0xFFEAB308;
constexpr QRgb kirmizi = 0xFFDC2626;
constexpr QRgb yesil = 0xFF16A34A;

QRgb alfa(QRgb r, int a)
{
    return qRgba(qRed(r), qGreen(r), qBlue(r), a);
}

QString hMM(qint64 us)
{
    return widgets::saatBicim(std::chrono::microseconds(us));
}

QString ikiHane(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

KartSinifi kartSinifi(const Station& s)
{
    if (s.simulator())
        return KartSinifi::simulator;
    if (s.pc())
        return KartSinifi::pc;
    if (s.bilardo())
        return KartSinifi::bilardo;
    return KartSinifi::konsol;
}

KartOrtami KartOrtami::of(const DareStore& d)
{
    KartOrtami o;
    o.ayar = ZeminAyarlari::of(d);
    o.bakim = d.bakimdakiler();
    o.randevu = d.modul(Modul::randevu);
    o.oyunTakibi = d.modul(Modul::oyunTakibi);
    o.ucretsizIptalDakika = d.engine ? d.engine->settings().ucretsizIptalDakika : 0;
    return o;
}

KartYazilari KartYazilari::of(KartBoyutu b)
{
    switch (b) {
    case KartBoyutu::kucuk: return {14, 20, 15, 15};
    case KartBoyutu::orta: return {16, 24, 15, 18};
    case KartBoyutu::buyuk: return {19, 28, 19, 23};
    }
    return {16, 24, 15, 18};
}

qint64 kartTutari(const DareStore& d, const Session& s, const Tarih& t)
{
    // A session opened after the floor's clock has played nothing yet.
    const bool baslamadi = t.isBefore(s.startedAt);
    const qint64 oyun = baslamadi ? 0 : DareIslemleri::liveCharge(d, s, t).amount();
    qint64 toplam = oyun + DareIslemleri::hediyeFazlasi(s, oyun);
    for (const BillLine& l : s.bill.lines())
        if (l.kind != LineKind::oyun)
            toplam += l.amount;
    if (!baslamadi)
        toplam += EkHizmetIslemleri::ekipmanCanli(s, t);
    return toplam;
}

KartGorunumu kartGorunumu(const DareStore& d, const KartOrtami& o, const DareRenk& r, const Station& s,
                          const Tarih& now, bool odaAdi, std::optional<KartBoyutu> boyut)
{
    KartGorunumu k;
    k.sinif = kartSinifi(s);
    k.boyut = boyut.value_or(o.ayar.boyut);
    k.ad = s.name;
    const Session* ot = DareIslemleri::sessionOf(d, s.id);
    k.oturumVar = ot != nullptr;
    k.durum = DareIslemleri::stateOf(d, s.id, now);
    const QString* bakimNedeni = ot ? nullptr : o.bakim.find(s.id);
    const bool renkli = o.ayar.renkli;

    // The state look, first matching row.
    if (bakimNedeni) {
        k.rozet = u"Bakımda"_s;
        k.rozetRengi = k.vurgu = r.yaziSoluk;
        k.arka = r.panel;
    } else if (ot && ot->hesapIsteyen) {
        k.rozet = u"Hesap al"_s;
        k.rozetRengi = k.vurgu = mor;
        k.arka = alfa(mor, 0x1F);
    } else if (k.durum == StationState::hesapta) {
        k.rozet = u"Süre durdu"_s;
        k.rozetRengi = kehribar;
        k.vurgu = sari;
        k.arka = renkli ? alfa(sari, 0x1F) : r.panel;
    } else if (k.durum == StationState::duraklatildi) {
        k.rozet = u"Duraklatıldı"_s;
        k.rozetRengi = kehribar;
        k.vurgu = sari;
        k.arka = alfa(sari, 0x1F);
    } else if (k.durum == StationState::doldu) {
        k.rozet = u"Süre doldu"_s;
        k.rozetRengi = k.vurgu = kirmizi;
        k.arka = alfa(kirmizi, 0x24);
    } else if (k.durum == StationState::acik) {
        k.rozet = ot && ot->ucretsiz ? u"Ücretsiz"_s : u"Dolu"_s;
        k.rozetRengi = k.vurgu = kirmizi;
        k.arka = renkli ? alfa(kirmizi, 0x14) : r.panel;
    } else {
        k.rozet = u"Boş"_s;
        k.rozetRengi = k.vurgu = yesil;
        k.arka = renkli ? alfa(yesil, 0x14) : r.panel;
    }

    // Text colours by class; the simulator and the billiard cloth have
    // their own background.
    bool acikCuhaMi = false;
    switch (k.sinif) {
    case KartSinifi::simulator:
        k.arka = 0xFF161D2E;
        k.birincil = 0xFFFFFFFF;
        k.ikincil = 0xFFB4BED2;
        k.baglanti = 0xFF9DB7FF;
        break;
    case KartSinifi::bilardo:
        k.arka = s.cuhaRengi();
        acikCuhaMi = acikCuha(QColor::fromRgba(k.arka));
        k.birincil = acikCuhaMi ? 0xFF14201A : 0xFFFFFFFF;
        k.ikincil = acikCuhaMi ? 0xFF3B4A43 : 0xFFD3E2DA;
        k.baglanti = acikCuhaMi ? 0xFF14201A : 0xFFFFFFFF;
        break;
    default:
        k.birincil = r.yazi;
        k.ikincil = r.yaziSoluk;
        k.baglanti = r.ana;
        break;
    }

    // Header.
    k.simge = o.ayar.simge;
    if (k.sinif == KartSinifi::simulator)
        k.simgeRengi = k.durum == StationState::bos ? 0xFF4ADE80
                       : (k.durum == StationState::acik || k.durum == StationState::doldu) ? 0xFFF87171
                                                                                            : 0xFFFACC15;
    else if (k.sinif == KartSinifi::bilardo)
        k.simgeRengi = k.birincil;
    else
        k.simgeRengi = k.rozetRengi;
    if (k.sinif != KartSinifi::simulator && !k.kucuk()) {
        if (k.sinif == KartSinifi::bilardo && ot && ot->bilardo)
            k.cihaz = ot->bilardo->oyun.ad;
        else if (ot && ot->config()) {
            k.cihaz = ot->config()->psType;
            k.cihazFarkli = *k.cihaz != s.psType;
        } else
            k.cihaz = s.psType;
        k.cihazKenar = k.sinif == KartSinifi::bilardo ? k.ikincil : r.kenar;
    }
    if (d.istemciMasasi(s)) {
        k.zil = d.simCagrilari.contains(s.id);
        for (const SimSiparis& sp : d.simSiparisleri)
            if (sp.masaId == s.id)
                k.sepet = true;
    }
    if (ot && !ot->emanetler.isEmpty()) {
        k.emanet = u"Emanet: "_s + ot->emanetler.join(u", "_s);
        k.emanetRengi = k.sinif == KartSinifi::simulator ? 0xFFFFB37A : r.uyari;
    }
    k.hediye = ot && ot->ucretsiz && k.durum != StationState::acik;
    k.hediyeRengi = r.basari;
    // The header's small icons on the billiard cloth are lifted until they
    // stand out from it (3 : 1, as for any mark that is not text).
    if (k.sinif == KartSinifi::bilardo) {
        k.hediyeRengi = okunur_yazi::yeterli(k.hediyeRengi, k.arka, 3.0);
        k.emanetRengi = okunur_yazi::yeterli(k.emanetRengi, k.arka, 3.0);
    }
    if (odaAdi)
        k.oda = s.alan;

    k.parlak = k.sinif == KartSinifi::bilardo
               && (k.durum == StationState::doldu || (ot && ot->hesapIsteyen) || d.kacakUyarilari.contains(s.id));

    if (!ot) {
        if (bakimNedeni) {
            k.bosTuru = BosSatir::bakim;
            k.bosYazi = bakimNedeni->isEmpty() ? u"Arızalı / bakımda · süre açılmaz"_s : *bakimNedeni;
            k.bosRenk = k.ikincil;
        } else if (d.kacakUyarilari.contains(s.id)) {
            k.bosTuru = BosSatir::kacak;
            k.bosYazi = u"Kaçak oyun şüphesi · süre yok"_s;
            k.bosRenk = DareRenk::hataKirmizi;
        } else if (const auto rv = o.randevu ? SalonIslemleri::masaninSiradakiRandevusu(d, s.id, now)
                                             : std::nullopt) {
            k.bosTuru = BosSatir::rezerve;
            k.bosYazi = u"Rezerve "_s + ikiHane(rv->baslangic.saat()) + u':' + ikiHane(rv->baslangic.dakika())
                        + u" · "_s + rv->ad;
            k.bosRenk = r.mor;
        } else if (!k.kucuk()) {
            k.bosTuru = BosSatir::tikla;
            k.bosYazi = u"Süre açmak için tıkla"_s;
            k.bosRenk = k.ikincil;
        }
        if (k.sinif == KartSinifi::bilardo)
            k.bosRenk = okunur_yazi::yeterli(k.bosRenk, k.arka);
        return k;
    }

    // A session opened after the floor's clock counts as just begun.
    const Tarih t = std::max(now, ot->startedAt);
    const std::optional<SessionConfig> cfg = ot->config();
    const bool oyunSecenegi = o.ayar.oyun && !k.kucuk();
    if (k.sinif == KartSinifi::bilardo) {
        k.kisiSatiri = cfg && cfg->kisiBasi ? QString::number(cfg->controllers) + u" kişi · kişi başı"_s : QString();
    } else if (oyunSecenegi && k.sinif != KartSinifi::simulator) {
        k.oyunSatiri = true;
        k.kolSayisi = k.sinif == KartSinifi::pc || !cfg ? 0 : cfg->controllers;
        if (o.oyunTakibi && cfg) {
            const QString oyun = d.gameName(cfg->gameId);
            if (oyun != u"Oyun seçilmedi"_s)
                k.oyunAdi = oyun;
        }
        if (k.durum != StationState::hesapta && k.durum != StationState::duraklatildi) {
            k.aktarBaglantisi = d.modul(Modul::masaAktar);
            k.degistirBaglantisi = d.modul(Modul::oturumDegistir) && !s.kolsuz();
        }
    }

    // Status line, big figure and bar.
    const qint64 oynanan = std::max<qint64>(0, ot->oynanan(t));
    const std::optional<Tarih> son = ot->plannedEnd();
    const auto oran = [&]() -> double {
        // A plan of 0 minutes (a damaged file) counts as used up.
        if (!ot->plannedMinutes || *ot->plannedMinutes <= 0)
            return 1.0;
        const double p = double(oynanan / Tarih::usSaniye) / double(*ot->plannedMinutes * 60);
        return std::clamp(p, 0.0, 1.0);
    };
    double cubuk = 0;
    if (k.durum == StationState::duraklatildi) {
        const qint64 kalan = ot->plannedMinutes ? *ot->plannedMinutes * Tarih::usDakika - oynanan : -1;
        k.durumSatiri = ot->plannedMinutes && kalan >= 0 ? u"Duraklatıldı · kalan "_s + hMM(kalan) + u" · oynanan"_s
                                                         : u"Duraklatıldı · oynanan"_s;
        k.rakam = hMM(oynanan);
        cubuk = ot->plannedMinutes ? oran() : 0;
    } else if (k.durum == StationState::hesapta) {
        k.durumSatiri = ot->hesapIsteyen ? u"Ödeme bekliyor · "_s + *ot->hesapIsteyen : u"Süre durdu"_s;
        k.rakam = hMM(oynanan);
    } else if (!son) {
        k.durumSatiri = u"Süresiz · geçen"_s;
        k.rakam = hMM(oynanan);
    } else if (t.isBefore(*son)) {
        k.durumSatiri = u"Kalan · geçen "_s + hMM(oynanan);
        k.rakam = hMM(t.usTo(*son));
        cubuk = oran();
    } else {
        k.durumSatiri = u"Süre aşıldı · geçen "_s + hMM(oynanan);
        k.rakam = u"+"_s + hMM(son->usTo(t));
        cubuk = 1;
    }
    k.durumRengi = k.ikincil;
    if (k.durum == StationState::acik && DareIslemleri::liveCharge(d, *ot, t).free) {
        k.durumSatiri = u"Ücretsiz iptal · ilk "_s + QString::number(o.ucretsizIptalDakika) + u" dk"_s;
        k.durumRengi = k.sinif == KartSinifi::simulator ? 0xFF4ADE80 : r.basari;
        k.durumKalin = true;
    }
    // A state's colour on the billiard cloth is lifted until it reads there.
    if (k.sinif == KartSinifi::bilardo)
        k.durumRengi = okunur_yazi::yeterli(k.durumRengi, k.arka);
    k.rakamRengi = k.durum == StationState::doldu ? r.uyari : k.birincil;
    // The large figure reads on the cloth too (3 : 1, as large text).
    if (k.sinif == KartSinifi::bilardo)
        k.rakamRengi = okunur_yazi::yeterli(k.rakamRengi, k.arka, 3.0);
    if (o.ayar.ilerleme && !k.kucuk())
        k.cubuk = cubuk;
    if (o.ayar.tutar)
        k.tutar = kartTutari(d, *ot, now);
    return k;
}
