// The request panel's sections of what guests ask for away from the
// counter: client stations and simulators, the member app and the table QR
// menu, each row answered by one button.

#include "core/json.h"
#include "core/money/money.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/panel_kaynaklari.h"
#include "features/dare/sag_panel.h"
#include "features/dare/sim_mesaj_dialog.h"
#include "features/dare/sure_ac_dialog.h"
#include "features/shell/modal.h"
#include "features/shell/tema.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString masaAdi(const DareStore& d, const QString& id, const QString& yoksa)
{
    const Station* s = d.stationById(id);
    return s ? s->name : yoksa;
}

qint64 dakikaOnce(const Tarih& zaman, const Tarih& now)
{
    return std::max<qint64>(0, zaman.minsTo(now));
}

std::optional<WuzIstek> wuzIstegi(const DareStore& d, const QString& id)
{
    for (const WuzIstek& w : d.wuzIstekleri)
        if (w.id == id)
            return w;
    return std::nullopt;
}

std::optional<QrIstek> qrIstegi(const DareStore& d, const QString& id)
{
    for (const QrIstek& q : d.qrIstekleri)
        if (q.id == id)
            return q;
    return std::nullopt;
}

PanelSatiri bosSatir(const QString& metin)
{
    PanelSatiri s;
    s.tur = PanelSatiri::Tur::bos;
    s.anahtar = u"bos"_s;
    s.baslik = metin;
    return s;
}

// Running: the states in which a break can be taken.
bool calisiyor(const DareStore& d, const QString& masaId, const Tarih& now)
{
    if (!DareIslemleri::sessionOf(d, masaId))
        return false;
    const StationState s = DareIslemleri::stateOf(d, masaId, now);
    return s == StationState::acik || s == StationState::doldu;
}

// --- member requests ------------------------------------------------------------------

QString yasEtiketi(const QString& yas)
{
    if (yas == u"cocuk"_s)
        return u"13 yaş altı"_s;
    if (yas == u"genc"_s)
        return u"18 yaş altı"_s;
    return {};
}

QString tipYazi(const WuzIstek& w)
{
    static const QHash<QString, QString> yazilar{
        {u"randevu"_s, u"randevu istiyor"_s},
        {u"kiralama"_s, u"eve kiralamak istiyor"_s},
        {u"turnuva"_s, u"turnuvaya katılmak istiyor"_s},
        {u"masaBagla"_s, u"masaya bağlanmak istiyor"_s},
        {u"sureEkle"_s, u"süre eklemek istiyor"_s},
        {u"hesapAktar"_s, u"hesabını aktarmak istiyor"_s},
    };
    if (const auto it = yazilar.constFind(w.tip); it != yazilar.cend())
        return *it;
    const QString konu = json::jStr(json::Okuyucu(w.veri)["konu"]);
    return konu.isEmpty() ? u"yetkili çağırıyor"_s : konu;
}

PanelSimgesi wuzSimgesi(const QString& tip)
{
    if (tip == u"randevu"_s)
        return PanelSimgesi::takvimOnay;
    if (tip == u"kiralama"_s)
        return PanelSimgesi::ev;
    if (tip == u"turnuva"_s)
        return PanelSimgesi::kupa;
    if (tip == u"masaBagla"_s)
        return PanelSimgesi::koltuk;
    if (tip == u"sureEkle"_s)
        return PanelSimgesi::saatArti;
    if (tip == u"hesapAktar"_s)
        return PanelSimgesi::oklar;
    return PanelSimgesi::zil;
}

// The open-session dialog for a member's table without choices; once it
// has opened the session, the table is bound to the member and the
// bindings are settled, which answers the member.
void masaTalebiSureAc(QWidget* baglam, DareStore& d, const WuzIstek& istek, panel_kaynaklari::WuzIslemleri& wuz)
{
    const json::Okuyucu v(istek.veri);
    const QString masaId = json::jStr(v["masaId"]);
    const Station* s = d.stationById(masaId);
    if (!s) {
        wuz.wuzIstekReddet(d, istek, u"Masa bulunamadı."_s);
        return;
    }
    const Station masa = *s;
    const std::optional<QString> musteriId = wuz.wuzMusteri(d, istek);
    SureAcGirdileri g;
    g.musteriId = musteriId;
    g.sureDk = json::jInt(v["sureDk"], -1);
    g.kisi = json::jInt(v["kisi"], 2);
    if (v["konsol"].is_string())
        g.konsol = json::jStr(v["konsol"]);
    QPointer<QWidget> gozcu(baglam);
    if (!SureAcDialog::ac(baglam, d, masa, g) || !gozcu)
        return;
    if (musteriId)
        wuz.wuzMasaBagla(d, masa.id, *musteriId);
    else
        wuz.wuzBekleyenMasalariBagla(d);
}

void wuzOnayla(QWidget* baglam, DareStore& d, const QString& id, panel_kaynaklari::WuzIslemleri& wuz)
{
    const std::optional<WuzIstek> istek = wuzIstegi(d, id);
    if (!istek)
        return;
    std::optional<QString> red;
    if (istek->tip == u"masaBagla"_s) {
        if (!wuz.wuzMasaTalebiSecimli(d, *istek)) {
            masaTalebiSureAc(baglam, d, *istek, wuz);
            return;
        }
        red = wuz.wuzMasaTalebiOnayla(d, *istek);
    } else {
        red = wuz.wuzIstekOnayla(d, *istek);
    }
    if (red)
        sag_panel::reddiGoster(baglam, *red);
}

// --- QR requests --------------------------------------------------------------------

PanelSimgesi qrSimgesi(const QString& tip)
{
    if (tip == u"siparis"_s)
        return PanelSimgesi::sepet;
    if (tip == u"hesap"_s)
        return PanelSimgesi::fis;
    if (tip == u"sure"_s)
        return PanelSimgesi::zamanlayici;
    return PanelSimgesi::zil;
}

void qrOnayla(QWidget* baglam, DareStore& d, const QString& id, panel_kaynaklari::QrIslemleri& qr)
{
    const std::optional<QrIstek> istek = qrIstegi(d, id);
    if (!istek)
        return;
    std::optional<QString> red;
    if (istek->tip == u"sure"_s && istek->detay) {
        red = json::jBool(json::Okuyucu(*istek->detay)["ps"]) ? d.psTalebiOnayla(*istek)
                                                              : d.poolTalebiOnayla(*istek);
    } else if (istek->tip == u"sure"_s) {
        const Station* s = d.stationById(istek->masa);
        if (s && !DareIslemleri::sessionOf(std::as_const(d), s->id)) {
            QPointer<QWidget> gozcu(baglam);
            SureAcDialog::ac(baglam, d, *s);
            if (!gozcu)
                return;
        }
        qr.qrIstekTamam(d, *istek);
    } else if (istek->tip == u"siparis"_s) {
        red = qr.qrSiparisOnayla(d, *istek);
    } else {
        qr.qrIstekTamam(d, *istek);
    }
    if (red)
        sag_panel::reddiGoster(baglam, *red);
}

} // namespace

namespace dare_screen {

QString wuzIstekDetayi(const DareStore& d, const WuzIstek& istek)
{
    const json::Okuyucu v(istek.veri);
    const auto ad = [&](const char* anahtar) { return masaAdi(d, json::jStr(v[anahtar]), u"-"_s); };
    const auto sayi = [&](const char* anahtar, qint64 varsayilan) {
        return QString::number(json::jInt(v[anahtar], varsayilan));
    };
    const QString& tip = istek.tip;
    if (tip == u"randevu"_s) {
        QString s;
        if (const auto t = json::jTarihN(v["baslangic"]))
            s = QString::number(t->gun()).rightJustified(2, u'0') + u'.'
                + QString::number(t->ay()).rightJustified(2, u'0') + u' '
                + QString::number(t->saat()).rightJustified(2, u'0') + u':'
                + QString::number(t->dakika()).rightJustified(2, u'0');
        s += u" · "_s + sayi("sureDk", 60) + u" dk · "_s + sayi("kisi", 2) + u" kişi"_s;
        for (const char* k : {"alan", "not"})
            if (const QString x = json::jStr(v[k]); !x.isEmpty())
                s += u" · "_s + x;
        return s;
    }
    if (tip == u"kiralama"_s)
        return json::jStr(v["cihaz"]) + u" · "_s + sayi("kol", 2) + u" kol · "_s + sayi("gun", 1) + u" gün · "_s
               + istek.telefon;
    if (tip == u"turnuva"_s) {
        const auto t = SalonIslemleri::turnuva(d, json::jStr(v["turnuvaId"]));
        return t ? t->ad : QString();
    }
    if (tip == u"masaBagla"_s) {
        if (json::jBool(v["bos"]))
            return ad("masaId") + u" · seçim yok, görüşülecek · "_s + istek.telefon;
        QStringList l{ad("masaId")};
        if (const QString oyun = json::jStr(v["oyun"]); !oyun.isEmpty())
            l << oyun;
        l << sayi("kisi", 2) + u" kişi"_s;
        if (const QString konsol = json::jStr(v["konsol"]); !konsol.isEmpty())
            l << konsol;
        const qint64 sure = json::jInt(v["sureDk"], -1);
        if (sure == 0)
            l << u"süresiz"_s;
        else if (sure > 0)
            l << QString::number(sure) + u" dk"_s;
        return l.join(u" · "_s);
    }
    if (tip == u"sureEkle"_s)
        return ad("masaId") + u" · +"_s + sayi("dakika", 0) + u" dk"_s;
    if (tip == u"hesapAktar"_s)
        return ad("masaId") + u" → "_s + ad("hedefMasaId");
    QString s = ad("masaId");
    if (const QString not_ = json::jStr(v["not"]); !not_.isEmpty())
        s += u" · "_s + not_;
    return s;
}

} // namespace dare_screen

namespace sag_panel {

std::optional<PanelBolumu> istemciBolumu(DareStore& d, const Tarih& now, const panel_kaynaklari::Kaynaklar& k)
{
    if (!d.istemciAcik())
        return std::nullopt;
    panel_kaynaklari::JovaIstemciIslemleri& ist = panel_kaynaklari::istemci(k);
    const QStringList mesajlar = ist.simMesajBekleyen(d);
    const SiraliHarita<QString, Tarih> ekSure = ist.simEkSureBekleyen(d);
    const SiraliHarita<QString, Tarih> mola = ist.simMolaBekleyen(d);
    const SiraliHarita<QString, Tarih> devam = d.simDevamBekleyen();
    const QString soru = u"?"_s;
    QList<PanelSatiri> l;
    for (const QString& id : mesajlar) {
        QString son;
        if (const std::vector<SimMesaj>* m = d.simMesajlari.find(id))
            for (auto it = m->rbegin(); it != m->rend(); ++it)
                if (!it->kasadan) {
                    son = it->metin;
                    break;
                }
        l << PanelSatiri::istek(u"mesaj:"_s + id, PanelSimgesi::sohbet, masaAdi(d, id, soru) + u" · yeni mesaj"_s, son,
                         u"Cevapla"_s, [&d, id, f = k.simMesajDialog](QWidget* baglam) {
                             if (f) {
                                 f(baglam, d, id);
                             } else {
                                 Modal<SimMesajDialog> dlg(baglam, d, id);
                                 dlg.exec();
                             }
                         });
    }
    for (const auto& [id, zaman] : ekSure) {
        const QString masa = id;
        l << PanelSatiri::istek(u"eksure:"_s + id, PanelSimgesi::saatArti, masaAdi(d, id, soru) + u" · ek süre istiyor"_s,
                         u"Süresi doldu · "_s + QString::number(dakikaOnce(zaman, now)) + u" dk önce"_s,
                         u"Süre ver"_s,
                         [&d, masa](QWidget* baglam) {
                             if (const Station* s = d.stationById(masa))
                                 dare_screen::psyeDokun(baglam, d, *s);
                         },
                         [&d, masa, &ist](QWidget*) { ist.simEkSureReddet(d, masa); });
    }
    for (const auto& [id, zaman] : mola) {
        if (!calisiyor(d, id, now))
            continue;
        const QString masa = id;
        l << PanelSatiri::istek(u"mola:"_s + id, PanelSimgesi::duraklat, masaAdi(d, id, soru) + u" · mola istiyor"_s,
                         QString::number(dakikaOnce(zaman, now)) + u" dk önce"_s, u"Duraklat"_s,
                         [&d, masa, &ist](QWidget*) { ist.simMolaOnayla(d, masa); },
                         [&d, masa, &ist](QWidget*) { ist.simMolaReddet(d, masa); });
    }
    for (const auto& [id, zaman] : devam) {
        const QString masa = id;
        l << PanelSatiri::istek(u"devam:"_s + id, PanelSimgesi::oynat, masaAdi(d, id, soru) + u" · devam etmek istiyor"_s,
                         u"Süre duraklatılmış · "_s + QString::number(dakikaOnce(zaman, now)) + u" dk önce"_s,
                         u"Devam ettir"_s, [&d, masa](QWidget*) { DareIslemleri::devamEt(d, masa); },
                         [&d, masa](QWidget*) { d.simDevamReddet(masa); });
    }
    for (const auto& [id, zaman] : d.simCagrilari) {
        const QString masa = id;
        l << PanelSatiri::istek(u"cagri:"_s + id, PanelSimgesi::zil, masaAdi(d, id, soru) + u" · yetkili çağırıyor"_s,
                         QString::number(dakikaOnce(zaman, now)) + u" dk önce"_s, u"Gittim"_s,
                         [&d, masa](QWidget*) { d.simCagriKapat(masa); });
    }
    for (const SimSiparis& sp : d.simSiparisleri) {
        const SimSiparis siparis = sp;
        l << PanelSatiri::istek(u"siparis:"_s + QString::number(sp.no), PanelSimgesi::sepet,
                         masaAdi(d, sp.masaId, soru) + u" · sipariş · "_s + money::formatTl(d.simSiparisTutari(sp)),
                         d.simSiparisYazi(sp), u"Hesaba ekle"_s,
                         [&d, siparis](QWidget* baglam) {
                             if (const auto red = d.simSiparisOnayla(siparis))
                                 reddiGoster(baglam, *red);
                         },
                         [&d, siparis](QWidget*) { d.simSiparisReddet(siparis); });
    }
    if (l.isEmpty())
        return std::nullopt;
    const Paket p = d.paket();
    const bool istemci = p == Paket::net || p == Paket::psNet || p == Paket::poolNet || p == Paket::multi;
    return PanelBolumu{7, istemci ? u"İstemciden gelenler"_s : u"Simülatörden gelenler"_s, int(l.size()),
                       renk().uyari, l};
}

std::optional<PanelBolumu> uygulamaBolumu(DareStore& d, const Tarih&, const panel_kaynaklari::Kaynaklar& k)
{
    if (!d.modul(Modul::musteriUygulamasi))
        return std::nullopt;
    panel_kaynaklari::WuzIslemleri& wuz = panel_kaynaklari::wuz(k);
    PanelBolumu b{8, u"Uygulamadan gelenler"_s, int(d.wuzIstekleri.size()), renk().ana, {}};
    if (d.wuzIstekleri.empty())
        b.satirlar << bosSatir(panel_kaynaklari::bulutGirisYapildi(k)
                                   ? u"Yeni istek yok"_s
                                   : u"Müşteri uygulaması için bulut hesabına giriş yap"_s);
    for (const WuzIstek& w : d.wuzIstekleri) {
        const QString id = w.id;
        QString baslik = yasEtiketi(w.yas);
        if (!baslik.isEmpty())
            baslik += u" · "_s;
        baslik += w.ad + u" · "_s + tipYazi(w);
        QString dugme = u"Onayla"_s;
        if (w.tip == u"masaBagla"_s && !wuz.wuzMasaTalebiSecimli(d, w))
            dugme = u"Süre aç"_s;
        else if (w.tip == u"yardim"_s)
            dugme = u"Tamam"_s;
        std::function<void(QWidget*)> red;
        if (w.tip != u"yardim"_s)
            red = [&d, id, &wuz](QWidget*) {
                if (const auto istek = wuzIstegi(d, id))
                    wuz.wuzIstekReddet(d, *istek, u"Salon bu isteği şu an karşılayamıyor."_s);
            };
        b.satirlar << PanelSatiri::istek(u"wuz:"_s + id, wuzSimgesi(w.tip), baslik, dare_screen::wuzIstekDetayi(d, w), dugme,
                                  [&d, id, &wuz](QWidget* baglam) { wuzOnayla(baglam, d, id, wuz); }, std::move(red));
    }
    return b;
}

std::optional<PanelBolumu> qrBolumu(DareStore& d, const Tarih& now, const panel_kaynaklari::Kaynaklar& k)
{
    if (!d.modul(Modul::qrMenu) && !d.modul(Modul::musteriUygulamasi))
        return std::nullopt;
    PanelBolumu b{9, u"QR'dan gelenler"_s, int(d.qrIstekleri.size()), renk().uyari, {}};
    if (d.qrIstekleri.empty())
        b.satirlar << bosSatir(panel_kaynaklari::bulutGirisYapildi(k) ? u"Yeni istek yok"_s
                                                                     : u"QR menü için bulut hesabına giriş yap"_s);
    panel_kaynaklari::QrIslemleri& qr = panel_kaynaklari::qr(k);
    for (const QrIstek& q : d.qrIstekleri) {
        const QString id = q.id;
        // The buttons act on the station the request names: the row says
        // which one by the store's name of it.
        QString baslik = masaAdi(d, q.masa, q.masaAdi) + u" · "_s;
        QString detay;
        QString dugme;
        std::function<void(QWidget*)> red;
        const auto reddet = [&d, id, &qr](const QString& mesaj) {
            return [&d, id, mesaj, &qr](QWidget*) {
                if (const auto istek = qrIstegi(d, id))
                    qr.qrIstekReddet(d, *istek, mesaj);
            };
        };
        if (q.tip == u"siparis"_s) {
            baslik += u"sipariş · "_s + money::formatTl(qr.qrSiparisTutari(d, q));
            detay = qr.qrSiparisYazi(d, q);
            if (!q.notMetni.isEmpty())
                detay += u" · Not: "_s + q.notMetni;
            dugme = u"Hesaba ekle"_s;
            red = reddet(u"Dare siparişi şu an onaylamadı."_s);
        } else {
            if (q.tip == u"hesap"_s)
                baslik += u"hesap istiyor"_s;
            else if (q.tip == u"sure"_s)
                baslik += u"süre açılmasını istiyor"_s;
            else
                baslik += u"garson çağırıyor"_s;
            if (!q.notMetni.isEmpty())
                detay = q.notMetni + u" · "_s;
            detay += QString::number(dakikaOnce(q.zaman, now)) + u" dk önce"_s;
            if (q.tip == u"sure"_s) {
                if (DareIslemleri::sessionOf(std::as_const(d), q.masa))
                    dugme = u"Tamam"_s;
                else
                    dugme = q.detay ? u"Onayla"_s : u"Süre aç"_s;
                if (q.detay)
                    red = reddet(u"Dare süre talebini şu an onaylamadı."_s);
            } else {
                dugme = q.notMetni.contains(u"Kasaya"_s) ? u"Tamam"_s : u"Gittim"_s;
            }
        }
        b.satirlar << PanelSatiri::istek(u"qr:"_s + id, qrSimgesi(q.tip), baslik, detay, dugme,
                                  [&d, id, &qr](QWidget* baglam) { qrOnayla(baglam, d, id, qr); }, std::move(red));
    }
    return b;
}

} // namespace sag_panel
