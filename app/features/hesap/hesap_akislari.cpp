// The bill screen's flows that wait for dialogs: closing, deleting a quick
// sale, customers, credit and points, payments, undoing and moving, short
// and free closes. After every dialog the screen may have gone and the
// session may have changed: each step reads the session again.

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/olay_islemleri.h"
#include "features/ek_hizmet/ek_hizmet_penceresi.h"
#include "features/hesap/eksik_penceresi.h"
#include "features/hesap/hesap_screen.h"
#include "features/hesap/odeme_paneli.h"
#include "features/hesap/ucretsiz_penceresi.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secici_masa.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/ses/konusma.h"
#include "features/shell/tutar_dialoglari.h"
#include "features/shell/yer_tutucu_ekran.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "features/shell/modal.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// The customers the pickers offer, from the store; `bilgi` is the figure
// shown beside each.
MusteriKaynagi musteriKaynagi(DareStore& d, std::function<QString(const QString& id)> bilgi = {})
{
    MusteriKaynagi k;
    k.ara = [&d](const QString& arama) {
        QList<MusteriOzeti> l;
        for (const Musteri& m : MusteriIslemleri::musteriAra(d, arama, true))
            l << MusteriOzeti{m.id, m.ad, m.telefon};
        return l;
    };
    k.kaydet = [&d](const QString& ad, const QString& telefon, bool kvkk) {
        Musteri m;
        m.id = MusteriIslemleri::yeniMusteriId(d);
        m.ad = ad;
        m.telefon = telefon;
        m.kvkkOnay = kvkk;
        return MusteriIslemleri::musteriKaydet(d, m).id;
    };
    if (bilgi)
        k.bilgi = [bilgi](const MusteriOzeti& m) { return bilgi(m.id); };
    return k;
}

QList<MasaOzeti> acikMasalar(const DareStore& d)
{
    QList<MasaOzeti> l;
    for (const Station& s : d.gorunenMasalar()) {
        MasaOzeti m;
        m.id = s.id;
        m.ad = s.name;
        m.tur = s.psType;
        m.alan = s.alan;
        if (const Session* o = DareIslemleri::sessionOf(d, s.id)) {
            m.oturumVar = true;
            m.hizliSatis = o->oyunsuz;
            m.odemesiTamam = o->bill.odemesiTamam();
            m.hesapToplami = o->bill.total();
        }
        l << m;
    }
    return l;
}

} // namespace

// --- closing -----------------------------------------------------------------

void HesapScreen::hesabiKapat()
{
    const DiyalogOdagi odak(this);
    QPointer<HesapScreen> gozcu(this);
    if (fisEksik()) {
        widgets::bildir(this, u"Fiş kesilmeden hesap kapanmaz. Fişi kes, \"Fiş kesildi\"yi işaretle."_s, uyariMs);
        return;
    }
    const Session* s = oturum();
    if (s && !s->emanetler.isEmpty()) {
        Modal<OnayDialog> soru(this, u"Emanet iade edildi mi?\n\n"_s + s->emanetler.join(u", "_s),
                               u"Evet, iade edildi"_s, u"Vazgeç"_s);
        soru->setWindowTitle(u"Emanet iadesi"_s);
        // Return alone never says the deposit went back (a scanner's Return
        // lands here too): the question has no default answer and the keys
        // start on "Vazgeç"; the cashier says yes with a click or Tab.
        soru->evetDugmesi()->setDefault(false);
        soru->hayirDugmesi()->setFocus();
        const bool iade = soru.kabul();
        if (!gozcu || _ayrildi || !iade)
            return;
    }
    std::optional<QString> puanOnay;
    const qint64 puan = MusteriIslemleri::veresiyePuani(_d, _stationId);
    if (puan > 0) {
        const bool iste = widgets::onayIste(this,
                                            u"Bu veresiye "_s + money::formatTl(puan)
                                                + u" puan kazandırır. Puan verilsin mi? Yönetici onayı gerekir."_s,
                                            u"Onay iste"_s, u"Puansız kapat"_s);
        if (!gozcu || _ayrildi)
            return;
        if (iste) {
            puanOnay = onay_penceresi::yetkiOnayi(this, &_a,
                                                  masaAdi() + u" veresiye hesabına "_s + money::formatTl(puan)
                                                      + u" puan vermek"_s,
                                                  _d, Yetki::veresiye, u"Veresiyeye puan yönetici onayı ister."_s,
                                                  true);
            if (!gozcu || _ayrildi || !puanOnay)
                return;
        }
    }
    // The notice after closing outlives this screen.
    QPointer<BildirimKutusu> kutu = BildirimKutusu::pencereninki(this);
    std::optional<json::Object> kayit;
    try {
        DareIslemleri::KapanisSecenekleri o;
        o.veresiyePuanOnay = puanOnay;
        // The approval gave the points it named, never what more credit
        // written meanwhile would earn.
        if (puanOnay)
            o.veresiyePuani = puan;
        if (fisTakibi())
            o.fisKesildi = _durum.fisKesildi;
        kayit = DareIslemleri::closeSession(_d, _stationId, o);
    } catch (const BillException& e) {
        widgets::bildir(this, e.metin(), uyariMs);
        return;
    }
    const json::Okuyucu k(*kayit);
    if (_a.sesAcik && _a.sesliHesap)
        Konusma::soyle(Konusma::hesap(json::jInt(k["total"]) - json::jInt(k["freeTotal"])), _a.sesCinsi);
    ayril();
    const qint64 kazanilan = json::jInt(k["puanKazanilan"]);
    if (kazanilan > 0 && kutu) {
        const QString musteriId = json::jStr(k["musteriId"]);
        const auto m = MusteriIslemleri::musteri(_d, musteriId);
        kutu->ekle((m ? m->ad : u"Müşteri"_s) + u" "_s + money::formatTl(kazanilan) + u" puan kazandı · toplam puanı "_s
                       + money::formatTl(MusteriIslemleri::puan(_d, musteriId)),
                   uyariMs);
    }
}

void HesapScreen::suredenDevam()
{
    DareIslemleri::resume(_d, _stationId);
    ayril();
}

void HesapScreen::satisiSil()
{
    const DiyalogOdagi odak(this);
    QPointer<HesapScreen> gozcu(this);
    const Session* s = oturum();
    if (!s || !s->oyunsuz)
        return;
    if (s->bill.lines().isEmpty()) {
        DareIslemleri::hizliSatisIptal(_d, _stationId);
        ayril();
        return;
    }
    if (!widgets::onayIste(this, u"Bu satış silinsin mi?"_s, u"Evet"_s, u"Vazgeç"_s) || !gozcu || _ayrildi)
        return;
    const std::optional<QString> onay = onay_penceresi::yetkiOnayi(
        this, &_a, masaAdi() + u" satışını silmek"_s, _d, Yetki::urunSilme);
    if (!gozcu || _ayrildi || !onay)
        return;
    if (const auto red = DareIslemleri::hizliSatisSil(_d, _stationId, onay)) {
        widgets::bildir(this, *red);
        return;
    }
    ayril();
}

void HesapScreen::hesaptanCikar(const QString& grup, const QString& baslik)
{
    const DiyalogOdagi odak(this);
    QPointer<HesapScreen> gozcu(this);
    const std::optional<QString> onay = onay_penceresi::yetkiOnayi(
        this, &_a, masaAdi() + u" hesabından "_s + baslik + u" silmek"_s, _d, Yetki::urunSilme);
    if (!gozcu || _ayrildi || !onay)
        return;
    if (const auto red = DareIslemleri::hesaptanCikar(_d, _stationId, grup, onay))
        widgets::bildir(this, *red);
}

void HesapScreen::ekHizmetAc()
{
    const DiyalogOdagi odak(this);
    ekHizmetPenceresi(this, _d, _stationId);
}

// --- customer, credit and points -----------------------------------------------

void HesapScreen::musteriBagla()
{
    const DiyalogOdagi odak(this);
    QPointer<HesapScreen> gozcu(this);
    std::function<QString(const QString&)> bilgi;
    if (_d.modul(Modul::veresiye))
        bilgi = [this](const QString& id) {
            return u"Borç "_s + money::formatTl(MusteriIslemleri::toplamVeresiye(_d, id));
        };
    const auto secilen = ortak::musteriSecPenceresi(this, musteriKaynagi(_d, bilgi), u"Hesaba müşteri bağla"_s);
    if (!gozcu || _ayrildi || !secilen)
        return;
    DareIslemleri::hesabaMusteriBagla(_d, _stationId, secilen);
}

void HesapScreen::veresiyeEkle()
{
    const DiyalogOdagi odak(this);
    QPointer<HesapScreen> gozcu(this);
    const Session* s = oturum();
    const std::optional<Musteri> m = musteri();
    if (!s || !m)
        return;
    const QString musteriId = m->id;
    DareIslemleri::OdemeIstegi istek;
    istek.yontem = PayMethod::veresiye;
    istek.musteriId = musteriId;
    // The approval and the question show this amount, and the payment takes
    // it only while the bill still owes it.
    const qint64 tutar = s->bill.remaining();
    istek.gosterilen = tutar;
    if (!veresiyeYetkisi()) {
        const auto onay = onay_penceresi::yetkiOnayi(
            this, &_a, m->ad + u" veresiyesine "_s + money::formatTl(tutar) + u" yazmak"_s, _d, Yetki::veresiye);
        if (!gozcu || _ayrildi || !onay)
            return;
        OlayIslemleri::olayKaydet(_d, u"veresiye"_s,
                                  masaAdi() + u": "_s + m->ad + u" veresiyesine yazıma onay verildi · onay: "_s + *onay,
                                  _stationId);
    }
    if (const auto red = MusteriIslemleri::veresiyeKontrol(_d, musteriId, tutar)) {
        widgets::uyariGoster(this, u"Veresiye limiti aşıldı"_s, *red);
        return;
    }
    const bool evet = widgets::onayIste(this, money::formatTl(tutar) + u" "_s + m->ad + u" veresiyesine yazılsın mı?"_s,
                                        u"Veresiye yaz"_s, u"Vazgeç"_s);
    if (!gozcu || _ayrildi || !evet)
        return;
    if (const auto red = DareIslemleri::odemeAl(_d, _stationId, istek)) {
        widgets::bildir(this, red->metin, uyariMs);
        return;
    }
    const Session* sonra = oturum();
    if (gozcu && !_ayrildi && sonra && sonra->bill.isFullyPaid())
        hesabiKapat();
}

void HesapScreen::puanKullan()
{
    const DiyalogOdagi odak(this);
    QPointer<HesapScreen> gozcu(this);
    const std::optional<Musteri> m = musteri();
    if (!m)
        return;
    const qint64 bakiye = std::max<qint64>(
        0, MusteriIslemleri::puan(_d, m->id) - MusteriIslemleri::acikHesaplardaKullanilanPuan(_d, m->id));
    const qint64 kullanilir = MusteriIslemleri::kullanilabilirPuan(_d, _stationId);
    TutarPenceresi::Ayar a;
    a.baslangic = double(kullanilir) / 100.0;
    a.notSor = false;
    a.yontemSor = false;
    const auto sonuc = ortak::tutarPenceresi(
        this, u"Puanı "_s + money::formatTl(bakiye)
            + u". 50 puan birikince açılır; bir seferde en az 10 puan, 5'er 5'er kullanılır: 10, 15, 20, 25…"_s,
        m->ad + u" · puan kullan"_s, u"Puanı kullan"_s, a);
    if (!gozcu || _ayrildi || !sonuc)
        return;
    if (const auto red = MusteriIslemleri::puanKullan(_d, _stationId, sonuc->tutar))
        widgets::bildir(this, *red, uyariMs);
}

// --- payments ----------------------------------------------------------------

void HesapScreen::yontemSec(PayMethod yontem)
{
    const DiyalogOdagi odak(this, true);
    QPointer<HesapScreen> gozcu(this);
    if (yontem == PayMethod::veresiye && _durum.odemeYontemi != PayMethod::veresiye && !veresiyeYetkisi()) {
        const auto onay = onay_penceresi::yetkiOnayi(this, &_a, masaAdi() + u" hesabını veresiyeye yazmak"_s, _d,
                                                     Yetki::veresiye);
        if (!gozcu || _ayrildi || !onay)
            return;
        OlayIslemleri::olayKaydet(_d, u"veresiye"_s, masaAdi() + u": veresiye yazımına onay verildi · onay: "_s + *onay,
                                  _stationId);
    }
    _durum.odemeYontemi = yontem;
    _durum.yontemSecildi = true;
    const bool musteriGerek = yontem == PayMethod::veresiye || yontem == PayMethod::bakiye;
    if (musteriGerek && !_durum.odemeMusterisi)
        if (const Session* s = oturum())
            _durum.odemeMusterisi = s->musteriId;
    durumDegisti();
    if (musteriGerek && !_durum.odemeMusterisi)
        odemeMusterisiSec();
    // Chosen with Enter or a click, the method leads on to what comes next:
    // for cash the amount handed over.
    QTimer::singleShot(0, this, [gozcu] {
        if (gozcu)
            gozcu->odemeyeOdaklan();
    });
}

void HesapScreen::odemeMusterisiSec()
{
    const DiyalogOdagi odak(this, true);
    QPointer<HesapScreen> gozcu(this);
    const bool veresiye = _durum.odemeYontemi == PayMethod::veresiye;
    std::function<QString(const QString&)> bilgi;
    if (veresiye)
        bilgi = [this](const QString& id) {
            return u"Borç "_s + money::formatTl(MusteriIslemleri::toplamVeresiye(_d, id));
        };
    else
        bilgi = [this](const QString& id) {
            return u"Bakiye "_s + money::formatTl(MusteriIslemleri::uyeBakiyesi(_d, id));
        };
    const auto secilen = ortak::musteriSecPenceresi(this, musteriKaynagi(_d, bilgi),
                                                    veresiye ? u"Borç kime yazılacak?"_s : u"Kimin bakiyesinden?"_s);
    if (!gozcu || _ayrildi || !secilen)
        return;
    _durum.odemeMusterisi = secilen;
    durumDegisti();
}

void HesapScreen::odemeAl()
{
    const DiyalogOdagi odak(this, true);
    QPointer<HesapScreen> gozcu(this);
    const Session* s = oturum();
    if (!s)
        return;
    OdemeHesabi h;
    try {
        h = _odeme->hesapla(*s);
    } catch (const BillException& e) {
        widgets::bildir(this, e.metin(), uyariMs);
        return;
    }
    if (!h.odemeAlinir)
        return;
    const PayMethod yontem = _durum.odemeYontemi;
    const PayMode mod = _durum.odemeModu;
    DareIslemleri::OdemeIstegi istek;
    istek.mod = mod;
    istek.yontem = yontem;
    istek.tutar = h.buOdeme;
    istek.kalemler = QStringList(_durum.seciliKalemler.cbegin(), _durum.seciliKalemler.cend());
    istek.kisi = _durum.kisiSayisi;
    istek.odeyen = _odeme->odeyenKutusu()->text();
    istek.musteriId = h.musteriGerek ? _durum.odemeMusterisi : std::nullopt;
    istek.nakitIndirimi = true;
    const auto red = DareIslemleri::odemeAl(_d, _stationId, istek);
    if (red && red->neden == DareIslemleri::OdemeReddi::Neden::veresiyeLimiti)
        widgets::uyariGoster(this, u"Veresiye limiti aşıldı"_s, red->metin);
    else if (red)
        widgets::bildir(this, red->metin, uyariMs);
    const bool odendi = !red;
    if (!gozcu || !odendi)
        return;
    if (mod == PayMode::tutar)
        _odeme->tutarlariTemizle();
    if (mod == PayMode::kalem)
        _durum.seciliKalemler.clear();
    if (yontem != PayMethod::veresiye)
        _durum.yontemSecildi = false;
    durumDegisti();
    const Session* sonra = oturum();
    if (yontem == PayMethod::veresiye && sonra && sonra->oyunsuz && sonra->bill.isFullyPaid()) {
        hesabiKapat();
        return;
    }
    // Paid in full: the close button comes into view with the focus, so
    // Enter closes the bill.
    if (sonra && sonra->bill.isFullyPaid())
        QTimer::singleShot(0, this, [gozcu] {
            if (gozcu && !gozcu->_ayrildi)
                gozcu->kapatmayaOdaklan();
        });
}

void HesapScreen::odemeyeOdaklan()
{
    if (_ayrildi)
        return;
    ciz();
    QWidget* adim = _odeme->siradakiAdim();
    if (!adim)
        return;
    for (QScrollArea* k : {_sagKaydirma, _tekKaydirma})
        if (k && k->isAncestorOf(adim))
            k->ensureWidgetVisible(adim, 0, 16);
    adim->setFocus(Qt::OtherFocusReason);
}

void HesapScreen::kapatmayaOdaklan()
{
    ciz();
    QPushButton* kapat = _odeme->kapatDugmesi();
    if (!kapat->isVisible())
        return;
    for (QScrollArea* k : {_sagKaydirma, _tekKaydirma})
        if (k && k->isAncestorOf(kapat))
            k->ensureWidgetVisible(kapat, 0, 16);
    if (kapat->isEnabled())
        kapat->setFocus(Qt::OtherFocusReason);
}

// --- undoing and moving --------------------------------------------------------

void HesapScreen::odemeGeriAl(int no)
{
    const DiyalogOdagi odak(this);
    QPointer<HesapScreen> gozcu(this);
    const Session* s = oturum();
    if (!s)
        return;
    std::optional<DareIslemleri::GosterilenOdeme> gosterilen;
    for (const Payment& p : s->bill.payments())
        if (p.no == no && !gosterilen)
            gosterilen = DareIslemleri::GosterilenOdeme{p.amount, p.method};
    // A row drawn before another register undid its payment.
    if (!gosterilen) {
        widgets::bildir(this, DareIslemleri::hesapDegistiMetni);
        return;
    }
    const auto onay = onay_penceresi::yetkiOnayi(this, &_a,
                                                 masaAdi() + u" hesabında "_s + QString::number(no) + u". ödemeyi ("_s
                                                     + money::formatTl(gosterilen->tutar) + u") geri almak"_s,
                                                 _d, Yetki::geriAlma);
    if (!gozcu || _ayrildi || !onay)
        return;
    try {
        // The undo takes the payment the row and the approval showed, or none.
        if (const auto red = DareIslemleri::odemeGeriAl(_d, _stationId, no, onay, std::nullopt, gosterilen))
            widgets::bildir(this, *red);
    } catch (const BillException& e) {
        widgets::bildir(this, e.metin());
    }
}

void HesapScreen::kalaniAktar()
{
    const DiyalogOdagi odak(this);
    QPointer<HesapScreen> gozcu(this);
    if (!oturum())
        return;
    const auto hedef = ortak::acikMasaSecPenceresi(this, acikMasalar(_d), _stationId);
    if (!gozcu || _ayrildi || !hedef)
        return;
    const Session* s = oturum();
    if (!s)
        return;
    const qint64 kalan = s->bill.total() - s->bill.paidTotal();
    const QString masa = masaAdi();
    const bool evet = widgets::onayIste(
        this,
        u"Kalan "_s + money::formatTl(kalan) + u" "_s + hedef->ad + u" hesabına eklenecek ve "_s + masa
            + u" hesabı kapanacak.\n\nAlınan ödemeler bu masada kalır; aktarılan tutar "_s + hedef->ad
            + u" kapanınca ödenir."_s,
        u"Aktar ve kapat"_s, u"Vazgeç"_s);
    if (!gozcu || _ayrildi || !evet)
        return;
    QPointer<BildirimKutusu> kutu = BildirimKutusu::pencereninki(this);
    std::optional<QString> red;
    try {
        // The move takes the remainder the question showed, or nothing.
        red = DareIslemleri::kalaniMasayaAktar(_d, _stationId, hedef->id, std::nullopt, kalan);
    } catch (const BillException& e) {
        red = e.metin();
    }
    if (red) {
        widgets::bildir(this, *red, uyariMs);
        return;
    }
    ayril();
    if (kutu)
        kutu->ekle(masa + u" kapandı · kalan "_s + money::formatTl(kalan) + u" "_s + hedef->ad
                       + u" hesabına aktarıldı."_s,
                   uyariMs);
}

// --- short and free closes -------------------------------------------------------

void HesapScreen::eksikOdeme()
{
    const DiyalogOdagi odak(this);
    QPointer<HesapScreen> gozcu(this);
    const Session* s = oturum();
    if (!s)
        return;
    // The remainder the close takes, worked out without writing anything: a
    // dialog that is cancelled leaves the bill as it was.
    const qint64 borc = DareIslemleri::kapanisKalani(_d, _stationId);
    if (borc <= 0)
        return;
    const bool eksikKapatilir = !JovaKiraIslemleri::jovaYasak(_d, _stationId, u"eksik"_s);
    const bool eksikVeresiye =
        _d.modul(Modul::veresiye) && !JovaKiraIslemleri::jovaYasak(_d, _stationId, u"veresiye"_s);
    std::optional<PayMethod> baslangic;
    if (_durum.yontemSecildi)
        baslangic = _durum.odemeYontemi == PayMethod::kart || _durum.odemeYontemi == PayMethod::havale
                        ? _durum.odemeYontemi
                        : PayMethod::nakit;
    Modal<EksikPenceresi> p(this, borc, baslangic, eksikVeresiye, eksikKapatilir);
    p.exec();
    if (!gozcu || _ayrildi || !p || !p->sonuc())
        return;
    const EksikSonuc sonuc = *p->sonuc();
    const qint64 eksik = borc - sonuc.alinan;
    const QString masa = masaAdi();
    DareIslemleri::EksikOdemeSecenekleri o;
    // The approval covers the remainder the dialog showed, not what another
    // register adds while it waits.
    o.gosterilenKalan = borc;
    if (sonuc.veresiye) {
        std::optional<Musteri> m = musteri();
        if (!m || !m->aktif) {
            const auto secilen = ortak::musteriSecPenceresi(
                this, musteriKaynagi(_d, [this](const QString& id) {
                    return u"Borç "_s + money::formatTl(MusteriIslemleri::toplamVeresiye(_d, id));
                }),
                u"Eksik "_s + money::formatTl(eksik) + u" kimin veresiyesine yazılacak?"_s);
            if (!gozcu || _ayrildi || !secilen)
                return;
            m = MusteriIslemleri::musteri(_d, secilen);
            if (!m)
                return;
        }
        if (!veresiyeYetkisi()) {
            const auto onay = onay_penceresi::yetkiOnayi(
                this, &_a, m->ad + u" veresiyesine "_s + money::formatTl(eksik) + u" yazmak"_s, _d, Yetki::veresiye);
            if (!gozcu || _ayrildi || !onay)
                return;
            OlayIslemleri::olayKaydet(_d, u"veresiye"_s,
                                      masa + u": "_s + m->ad + u" veresiyesine yazıma onay verildi · onay: "_s + *onay,
                                      _stationId);
        }
        if (const auto red = MusteriIslemleri::veresiyeKontrol(_d, m->id, eksik)) {
            widgets::uyariGoster(this, u"Veresiye limiti aşıldı"_s, *red);
            return;
        }
        if (!gozcu || _ayrildi)
            return;
        o.musteriId = m->id;
    } else {
        const auto onay = onay_penceresi::yetkiOnayi(
            this, &_a,
            masa + u" hesabını eksik kapatmak: "_s + money::formatTl(borc) + u" yerine "_s
                + money::formatTl(sonuc.alinan) + u" alındı, "_s + money::formatTl(eksik) + u" eksik"_s,
            _d, Yetki::eksikKapatma, std::nullopt, true);
        if (!gozcu || _ayrildi || !onay)
            return;
        o.onaylayan = onay;
    }
    try {
        DareIslemleri::eksikOdemeHazirla(_d, _stationId, sonuc.aciklama, sonuc.alinan, sonuc.yontem, o);
    } catch (const BillException& e) {
        widgets::bildir(this, e.metin());
        return;
    }
    ciz();
    hesabiKapat();
}

void HesapScreen::ucretsizKapat()
{
    const DiyalogOdagi odak(this);
    QPointer<HesapScreen> gozcu(this);
    const Session* s = oturum();
    if (!s)
        return;
    if (const auto yasak = JovaKiraIslemleri::jovaYasak(_d, _stationId, u"ucretsizKapat"_s)) {
        widgets::bildir(this, *yasak);
        return;
    }
    const qint64 kalan = DareIslemleri::kapanisKalani(_d, _stationId);
    if (kalan <= 0) {
        widgets::bildir(this, u"Alınacak tutar yok; hesabı \"Hesabı kapat\" ile normal kapat."_s);
        return;
    }
    Modal<UcretsizPenceresi> p(this, kalan, s->bill.paidTotal(), &_a);
    p.exec();
    if (!gozcu || _ayrildi || !p || !p->sonuc())
        return;
    const auto sonuc = *p->sonuc();
    // A quick sale has no station of the venue: it goes by its own name.
    const Station* st = _d.stationById(_stationId);
    const QString ad = st ? st->name : masaAdi();
    const auto onay = onay_penceresi::yetkiOnayi(this, &_a,
                                                 ad + u" hesabını ücretsiz kapatmak ("_s + money::formatTl(kalan)
                                                     + u") · "_s + sonuc.sebep,
                                                 _d, Yetki::ucretsizKapatma);
    if (!gozcu || _ayrildi || !onay)
        return;
    QPointer<BildirimKutusu> kutu = BildirimKutusu::pencereninki(this);
    try {
        DareIslemleri::ucretsizKapat(_d, _stationId, sonuc.aciklama, *onay, sonuc.sebep, std::nullopt, kalan);
    } catch (const BillException& e) {
        widgets::bildir(this, e.metin());
        return;
    }
    ayril();
    if (kutu)
        kutu->ekle(u"Hesap ücretsiz kapatıldı. Kayda geçti, yönetici uygulamasına bildirildi."_s, 3000);
}
