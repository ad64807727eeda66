#pragma once
// A venue's day through the program's own screens: the morning's data file
// in a temporary folder, the start-up as the program runs it (keeper,
// shell, alert scan), helpers that click and type on the widgets a person
// uses and answer the dialogs and menus they open, and at night the close
// the window's close button starts, after which the data folder is read
// again by the keeper into a store of its own.

#include "core/dare_test_yardim.h"
#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/kalici_kayit.h"
#include "data/kayit_kurtarma.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/baslangic/baslangic.h"
#include "features/dare/dare_screen.h"
#include "features/dare/ps_karti.h"
#include "features/hesap/hesap_kalemleri.h"
#include "features/hesap/hesap_screen.h"
#include "features/hesap/hizli_ekle_paneli.h"
#include "features/hesap/odeme_paneli.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve/giris_ekrani.h"
#include "features/shell/cerceve/menu_paneli.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "platform/host_arayuzu.h"
#include "features/dare/sure_ac_dialog.h"
#include "features/gun_sonu/gun_sonu_screen.h"
#include "features/gun_sonu/sayim_paneli.h"
#include "features/kullanicilar/personel_pini.h"
#include "features/shell/cerceve/durum_cubugu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/nakit_sayim.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/yontem_sayim_satiri.h"
#include "features/vardiya/bugun_sekmesi.h"
#include "features/vardiya/vardiya_screen.h"
#include "ui/daktilo.h"
#include "ui/goruntu_yardim.h"
#include "ui/shell_yardimci.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <memory>

// A text of the screens, readable in a failure.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace senaryo {

using dare_test::q;
using namespace Qt::StringLiterals;

// The window the host gives: a plain widget holding the root, shown at the
// size a test asks; the close button is the listener start-up registers.
class Pencere final : public PencereHizmeti
{
public:
    Pencere() { new QVBoxLayout(&_w); _w.layout()->setContentsMargins(0, 0, 0, 0); }
    QWidget* pencere() override { return &_w; }
    void icerikAyarla(QWidget* icerik) override
    {
        delete _icerik;
        _icerik = icerik;
        _w.layout()->addWidget(icerik);
    }
    void baslikAyarla(const QString&) override {}
    void minimumBoyutAyarla(int, int) override {}
    void baslikCubuguGizle(bool) override {}
    void kapatmayiYakala(bool) override {}
    void kapatmaDinleyicisi(std::function<void()> d) override { kapatDugmesi = std::move(d); }
    void buyut() override {}
    void kucult() override {}
    void geriYukle() override {}
    bool buyukMu() const override { return false; }
    void goster() override { _w.show(); }
    void odakla() override { QApplication::setActiveWindow(&_w); }
    // As the host destroys the window: the root with every screen goes.
    void yokEt() override
    {
        ++yokEdildi;
        if (_icerik)
            _icerik->deleteLater();
    }
    void icerikSil() { delete _icerik.data(); }

    std::function<void()> kapatDugmesi;
    int yokEdildi = 0;

private:
    QWidget _w;
    QPointer<QWidget> _icerik;
};

// Answers the modal dialogs and the pop-up menus that open, one handler per
// window, in order; a window nobody expected fails the test and is closed.
class Yanitlayici
{
public:
    Yanitlayici()
    {
        _zaman.setInterval(5);
        QObject::connect(&_zaman, &QTimer::timeout, [this] { bak(); });
        _zaman.start();
    }
    ~Yanitlayici() { _zaman.stop(); }

    void sonra(std::function<void(QWidget*)> f) { _sira.push_back(std::move(f)); }
    template <class T>
    void sonra(std::function<void(T*)> f)
    {
        _sira.push_back([f = std::move(f)](QWidget* w) {
            auto* t = qobject_cast<T*>(w);
            ASSERT_NE(t, nullptr) << "expected " << T::staticMetaObject.className() << ", came "
                                  << w->metaObject()->className();
            f(t);
        });
    }
    // The entry of a pop-up menu whose data is `anahtar`, chosen with the
    // keyboard as a person without a mouse would.
    void menudenSec(const QString& anahtar, bool once = false)
    {
        auto f = std::function<void(QWidget*)>([anahtar](QWidget* w) {
            auto* m = w->inherits("QMenu") ? static_cast<QMenu*>(w) : nullptr;
            ASSERT_NE(m, nullptr) << w->metaObject()->className();
            QAction* secilen = nullptr;
            for (QAction* a : m->actions())
                if (a->data().toString() == anahtar)
                    secilen = a;
            if (!secilen || !secilen->isEnabled()) {
                QStringList var;
                for (QAction* a : m->actions())
                    var << a->data().toString() + (a->isEnabled() ? QString() : u"(-)"_s);
                ADD_FAILURE() << "no entry " << anahtar.toStdString() << " in " << var.join(u' ').toStdString();
                m->close();
                return;
            }
            m->setActiveAction(secilen);
            QTest::keyClick(m, Qt::Key_Return);
        });
        if (once)
            _sira.push_front(std::move(f));
        else
            _sira.push_back(std::move(f));
    }
    // The approval dialog, answered by the manager's PIN.
    void yoneticiOnayi(const QString& pin = u"1234"_s)
    {
        sonra<OnayPenceresi>([pin](OnayPenceresi* o) {
            ASSERT_FALSE(o->cipler().isEmpty());
            o->cipler()[0]->click();
            shell_test::yaz(o->pinAlani(), pin);
            if (o->isVisible())
                o->onaylaDugmesi()->click();
        });
    }
    // A yes-or-no question, answered yes; its text is kept.
    void evet(QString* soru = nullptr)
    {
        sonra<OnayDialog>([soru](OnayDialog* o) {
            if (soru) {
                QStringList s;
                for (QLabel* l : o->findChildren<QLabel*>())
                    s << l->text();
                *soru = s.join(u'|');
            }
            QTest::mouseClick(o->evetDugmesi(), Qt::LeftButton);
        });
    }
    bool bitti() const { return _sira.empty(); }
    QStringList acilanlar() const { return _acilanlar; }

private:
    void bak()
    {
        QWidget* w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        for (const QPointer<QWidget>& b : _bakilanlar)
            if (b == w)
                return;
        _bakilanlar << w;
        _acilanlar << QString::fromUtf8(w->metaObject()->className());
        // DARE_SENARYO_IZ=1 lists the windows as they come, to find where a
        // day's road leaves the expected one.
        if (qEnvironmentVariableIsSet("DARE_SENARYO_IZ"))
            qInfo("pencere: %s %s", w->metaObject()->className(), qPrintable(w->objectName()));
        if (_sira.empty()) {
            ADD_FAILURE() << "unexpected window " << w->metaObject()->className();
            w->close();
            return;
        }
        auto f = std::move(_sira.front());
        _sira.pop_front();
        // Run from a timer of its own, so that a dialog the handler opens
        // in turn is looked at while the handler waits on it.
        QTimer::singleShot(0, w, [f = std::move(f), w] {
            QPointer<QWidget> bakilan(w);
            f(w);
            // A handler that stopped on a failed assertion leaves its window
            // open; closed, the day fails at that step instead of waiting
            // on the window for ever.
            if (::testing::Test::HasFatalFailure() && bakilan && bakilan->isVisible())
                bakilan->close();
        });
    }

    QTimer _zaman;
    std::deque<std::function<void(QWidget*)>> _sira;
    QList<QPointer<QWidget>> _bakilanlar;
    QStringList _acilanlar;
};

inline Kullanici kisi(const char* id, const char* ad, Rol rol, const char* pin)
{
    Kullanici k;
    k.id = q(id);
    k.ad = q(ad);
    k.rol = rol;
    k.pinAyarla(q(pin));
    return k;
}

inline Product urun(const char* id, const char* ad, qint64 fiyat, qint64 stok, const char* barkod = "",
                    const char* kategori = "Büfe")
{
    Product p = dare_test::urunTanimi(id, ad, fiyat);
    p.stok = stok;
    p.stokTakibi = true;
    p.barkod = q(barkod);
    p.kategori = q(kategori);
    p.hizli = true;
    return p;
}

inline Musteri musteri(const char* id, const char* ad, qint64 limit = 0)
{
    Musteri m;
    m.id = q(id);
    m.ad = q(ad);
    m.limit = limit;
    m.aktif = true;
    return m;
}

// A closed bill as the data file holds it: what a person reads off the
// receipt.
struct KapananHesap
{
    QString masa;
    qint64 toplam = 0;
    qint64 odenen = 0;
    QList<std::pair<QString, qint64>> odemeler; // method and amount, in order
};

inline QList<KapananHesap> kapananlar(const DareStore& d)
{
    QList<KapananHesap> l;
    for (const KapaliHesap& kh : d.hesaplar) {
        const json::Object o = kh.nesne();
        const json::Okuyucu j(o);
        KapananHesap k;
        k.masa = json::jStr(j["masa"]);
        k.toplam = json::jInt(j["total"]);
        for (const json::Object& p : json::jMaps(j["payments"])) {
            const json::Okuyucu pj(p);
            k.odemeler.append({json::jStr(pj["method"]), json::jInt(pj["amount"])});
            k.odenen += json::jInt(pj["amount"]);
        }
        l << k;
    }
    return l;
}

inline void PrintTo(const KapananHesap& k, std::ostream* os)
{
    *os << k.masa.toStdString() << " toplam " << k.toplam << " ödenen " << k.odenen << " [";
    for (const auto& [y, t] : k.odemeler)
        *os << y.toStdString() << ":" << t << " ";
    *os << "]";
}
inline bool operator==(const KapananHesap& a, const KapananHesap& b)
{
    return a.masa == b.masa && a.toplam == b.toplam && a.odenen == b.odenen && a.odemeler == b.odemeler;
}

// One line of the cash-movement ledger: its kind, amount and method.
struct Hareket
{
    QString tur;
    qint64 tutar = 0;
    QString yontem;
    bool operator==(const Hareket&) const = default;
};

inline QList<Hareket> hareketler(const DareStore& d)
{
    QList<Hareket> l;
    for (const DareHareketi& h : d.dareHareketleri)
        l << Hareket{QString::fromUtf8(json::EnumAdlari<DareHareketTuru>::adlar[std::size_t(h.tur)].data(),
                                       qsizetype(json::EnumAdlari<DareHareketTuru>::adlar[std::size_t(h.tur)].size())),
                     h.tutar, json::jStr(json::enumYaz(h.yontem))};
    return l;
}

inline void PrintTo(const Hareket& h, std::ostream* os)
{
    *os << h.tur.toStdString() << ":" << h.tutar << ":" << h.yontem.toStdString();
}

// The day report's bills total, the part closed free, and the turnover
// (the one less the other), as the closed day keeps them.
inline std::array<qint64, 3> ciroOzeti(const GunSonu& g)
{
    const json::Okuyucu j(g.ozet);
    return {json::jInt(j["hesapToplami"]), json::jInt(j["ucretsizTutar"]), json::jInt(j["ciro"])};
}

// The kinds of the store's events and owner notifications, in order.
inline QStringList turler(const QList<json::Object>& l)
{
    QStringList s;
    for (const json::Object& o : l)
        s << json::jStr(json::Okuyucu(o)["tur"]);
    return s;
}
template <class L>
inline QStringList turlerOf(const L& l)
{
    QStringList s;
    for (const json::Object& o : l)
        s << json::jStr(json::Okuyucu(o)["tur"]);
    return s;
}
template <class L>
inline QStringList aciklamalar(const L& l, const char* tur)
{
    QStringList s;
    for (const json::Object& o : l)
        if (json::jStr(json::Okuyucu(o)["tur"]) == q(tur))
            s << json::jStr(json::Okuyucu(o)["aciklama"]);
    return s;
}

// The name of the widget with the focus and its class, for a failure.
inline QString odakAdi()
{
    QWidget* w = QApplication::focusWidget();
    return w ? QString::fromUtf8(w->metaObject()->className()) + u" "_s + w->objectName() : u"(odak yok)"_s;
}

// Tab is pressed until the widget `hedef` picks holds the focus: the step
// is reached without a mouse. False when it never comes round.
inline bool sekmeyle(const std::function<bool(QWidget*)>& hedef, int enFazla = 200)
{
    for (int i = 0; i < enFazla; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (w && hedef(w))
            return true;
        // With nothing focused (a redraw took the focused view away) the
        // key goes to the window, which gives the focus to its first stop.
        if (!w)
            w = QApplication::activeWindow();
        if (!w)
            return false;
        QTest::keyClick(w, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    return false;
}

class GunSenaryosu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_tmp.isValid());
        Tema::sifirla();
        qunsetenv("ZELVANTO_EK_DARE");
        qputenv("XDG_CONFIG_HOME", _tmp.filePath(u"config"_s).toUtf8());
        saatAyarla(9, 0);
    }
    void TearDown() override
    {
        yanit.reset();
        // The screens go before the store they borrow.
        pencere.icerikSil();
        isle();
        baslangic.reset();
        saat::serbest();
        Tema::sifirla();
    }

    // The day is 14 December 2026.
    static Tarih an(int sa, int dk) { return Tarih::yerel(2026, 12, 14, sa, dk); }
    void saatAyarla(int sa, int dk) { saat::sabitle(an(sa, dk)); }

    // The morning: the venue's records as the manager left them, written
    // as the data file the program finds at start.
    void sabah(Paket paket, QList<Station> masalar, QList<Product> urunler, QList<Musteri> musteriler,
               QList<Modul> moduller, const std::function<void(DareStore&, AppSettings&)>& ek = {})
    {
        AppSettings a;
        auto d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, dare_test::temelTarife()), QList<Game>{},
            std::move(urunler), std::move(masalar), u"Kerem"_s);
        d->ornekVeri = false;
        d->ayarlar = &a;
        for (const Musteri& m : musteriler)
            d->musteriler.ekle(m);
        a.isletmeAdi = u"Dare Salon"_s;
        a.paket = paket;
        a.sesAcik = false;
        a.sesliUyari = false;
        a.sureBitinceHesapAc = false;
        for (Modul m : moduller)
            a.modulDegistir(m, true);
        a.kullanicilar = {kisi("u1", "Deniz", Rol::yonetici, "1234"), kisi("u2", "Kerem", Rol::kasiyer, "2468")};
        a.secili = a.kullanicilar[0];
        a.kilitli = true;
        if (ek)
            ek(*d, a);
        json::Object o;
        o["program"] = "zelvanto PS Dare";
        o["dare"] = d->toJson();
        o["ayarlar"] = a.toJson();
        QFile f(_tmp.filePath(u"veri.json"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(json::yaz(o)));
    }

    // The program starts on the data folder; the window is 1280 × 800.
    void programiAc()
    {
        baslangic = std::make_unique<Baslangic>(pencere, _tmp.path());
        baslangic->calistir();
        ASSERT_EQ(baslangic->kok(), Baslangic::Kok::anaKasa);
        pencere.pencere()->resize(1280, 800);
        pencere.pencere()->show();
        QApplication::setActiveWindow(pencere.pencere());
        yanit = std::make_unique<Yanitlayici>();
        isle();
        kabuk = pencere.pencere()->findChild<AppShell*>();
        ASSERT_NE(kabuk, nullptr);
    }
    DareStore& d() const { return *baslangic->dare(); }
    AppSettings& a() const { return *baslangic->ayarlar(); }

    static void isle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The PIN typed on the keyboard into the lock screen at a person's pace:
    // keys stamped 150 ms apart, as the window system stamps them.
    void klavyeyleGiris(const QString& pin)
    {
        static daktilo::Daktilo d;
        GirisEkrani* g = kabuk->girisEkrani();
        ASSERT_NE(g, nullptr);
        d.yaz(pin, 150, daktilo::Sonek::yok, 0, false, 0, g);
        isle();
    }

    // The PIN typed on the lock screen's keypad, the user's chip first.
    void girisYap(const QString& ad, const QString& pin)
    {
        isle();
        GirisEkrani* g = kabuk->girisEkrani();
        ASSERT_NE(g, nullptr);
        Secim* cip = nullptr;
        for (Secim* c : g->cipler())
            if (c->etiket().startsWith(ad + u" ·"_s))
                cip = c;
        ASSERT_NE(cip, nullptr) << ad.toStdString();
        cip->click();
        for (const QChar c : pin)
            g->tus(QString(c));
        isle();
        ASSERT_FALSE(a().kilitli) << g->mesaj().toStdString();
        ASSERT_EQ(a().secili.ad, ad);
    }

    // A row of the left menu, clicked.
    QWidget* ekranaGit(const QString& etiket)
    {
        isle();
        const int satir = menu::sirasi(etiket);
        EXPECT_GE(satir, 0) << etiket.toStdString();
        auto* dugme = kabuk->menuPaneli()->satirDugmesi(satir);
        EXPECT_NE(dugme, nullptr) << etiket.toStdString();
        if (!dugme)
            return nullptr;
        QTest::mouseClick(dugme, Qt::LeftButton);
        isle();
        EXPECT_EQ(kabuk->seciliEtiket(), etiket);
        return kabuk->ekran();
    }
    template <class T>
    T* ekran(const QString& etiket)
    {
        QWidget* e = ekranaGit(etiket);
        T* t = e ? (qobject_cast<T*>(e) ? qobject_cast<T*>(e) : e->findChild<T*>()) : nullptr;
        EXPECT_NE(t, nullptr) << etiket.toStdString();
        return t;
    }

    DareScreen* zemin()
    {
        isle();
        QWidget* e = kabuk->ekran();
        auto* z = e ? (qobject_cast<DareScreen*>(e) ? qobject_cast<DareScreen*>(e) : e->findChild<DareScreen*>())
                    : nullptr;
        return z;
    }
    SuruklenenKart* kart(const char* masaId)
    {
        DareScreen* z = zemin();
        EXPECT_NE(z, nullptr);
        return z ? z->kart(q(masaId)) : nullptr;
    }
    // A left click on the station's card.
    void kartaTikla(const char* masaId)
    {
        SuruklenenKart* k = kart(masaId);
        ASSERT_NE(k, nullptr) << masaId;
        QTest::mouseClick(k, Qt::LeftButton, Qt::NoModifier, k->rect().center());
        isle();
    }
    // A right click on the card and the menu's entry chosen.
    void kartMenusu(const char* masaId, const char* anahtar)
    {
        SuruklenenKart* k = kart(masaId);
        ASSERT_NE(k, nullptr) << masaId;
        // The menu opens first; the dialogs its entry opens were queued
        // before.
        yanit->menudenSec(q(anahtar), true);
        QTest::mouseClick(k, Qt::RightButton, Qt::NoModifier, k->rect().center());
        isle();
    }
    // One card dragged onto another: what the drag carries, dropped.
    void surukleBirak(const char* kaynak, const char* hedef)
    {
        SuruklenenKart* k = kart(hedef);
        ASSERT_NE(k, nullptr) << hedef;
        QMimeData veri;
        veri.setData(SuruklenenKart::mimeTuru, QByteArray(kaynak));
        const QPoint orta = k->rect().center();
        QDragEnterEvent gir(orta, Qt::MoveAction, &veri, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(k, &gir);
        ASSERT_TRUE(gir.isAccepted()) << kaynak << " → " << hedef;
        QDropEvent birak(QPointF(orta), Qt::MoveAction, &veri, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(k, &birak);
        for (int i = 0; i < 20 && !yanit->bitti(); ++i) {
            QTest::qWait(10);
        }
        isle();
    }

    // The open-session dialog of a card's click, filled in by `doldur`,
    // which ends with a click on "Süreyi aç".
    void sureAc(const char* masaId, std::function<void(SureAcDialog*)> doldur)
    {
        yanit->sonra<SureAcDialog>(std::move(doldur));
        kartaTikla(masaId);
        ASSERT_TRUE(yanit->bitti()) << masaId;
        ASSERT_NE(oturum(masaId), nullptr) << masaId;
    }
    // A click on a view of the open-session dialog's body, found by name
    // afresh: every choice draws the body again.
    static void dTikla(SureAcDialog* p, const char* ad)
    {
        QWidget* w = p->govde() ? p->govde()->findChild<QWidget*>(q(ad)) : nullptr;
        ASSERT_NE(w, nullptr) << ad;
        ASSERT_TRUE(w->isEnabled()) << ad;
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // A tick box of the body, clicked on its box: a box stretched across
    // the dialog takes clicks only on its mark and its text.
    static void dIsaretle(SureAcDialog* p, const char* ad)
    {
        auto* kutu = p->govde() ? p->govde()->findChild<QCheckBox*>(q(ad)) : nullptr;
        ASSERT_NE(kutu, nullptr) << ad;
        QStyleOptionButton secenek;
        secenek.initFrom(kutu);
        const QRect isaret = kutu->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &secenek, kutu);
        QTest::mouseClick(kutu, Qt::LeftButton, Qt::NoModifier, isaret.center());
    }
    static void dAc(SureAcDialog* p)
    {
        ASSERT_TRUE(p->acDugmesi()->isEnabled());
        QTest::mouseClick(p->acDugmesi(), Qt::LeftButton);
    }

    // A person starts work on the shift screen with his own PIN; the
    // register passes to him.
    void mesaiyeBasla(const char* kullaniciId, const char* pin)
    {
        auto* v = ekran<VardiyaScreen>(u"Vardiya ve mesai"_s);
        ASSERT_NE(v, nullptr);
        PersonelKarti* k = v->bugun()->kart(q(kullaniciId));
        ASSERT_NE(k, nullptr);
        ASSERT_EQ(k->dugme()->text(), u"Mesaiye başla"_s);
        yanit->sonra<PersonelPinPenceresi>([pin](PersonelPinPenceresi* p) {
            shell_test::yaz(p->pinAlani(), q(pin));
            if (p->isVisible())
                QTest::mouseClick(p->onayDugmesi(), Qt::LeftButton);
        });
        QTest::mouseClick(k->dugme(), Qt::LeftButton);
        isle();
        ASSERT_TRUE(yanit->bitti());
    }

    // The status bar's lock, then the manager's PIN on the lock screen.
    void yoneticiGelir()
    {
        auto* c = kabuk->findChild<DurumCubugu*>();
        ASSERT_NE(c, nullptr);
        QTest::mouseClick(c->kilitDugmesi(), Qt::LeftButton);
        isle();
        ASSERT_TRUE(a().kilitli);
        girisYap(u"Deniz"_s, u"1234"_s);
    }

    // The count of the end-of-day screen typed as totals, the note, and
    // the close confirmed.
    void gunuKapat(const QString& nakit, const QString& kart, const QString& havale, const QString& devir,
                   const QString& aciklama)
    {
        auto* g = ekran<GunSonuScreen>(u"Gün Sonu"_s);
        ASSERT_NE(g, nullptr);
        SayimPaneli* p = g->sayimPaneli();
        QTest::mouseClick(p->nakitSayim()->toplamCipi(), Qt::LeftButton);
        isle();
        shell_test::temizleVeYaz(p->nakitSayim()->toplamKutusu()->alan(), nakit);
        shell_test::temizleVeYaz(p->kartSatiri()->kutu()->alan(), kart);
        shell_test::temizleVeYaz(p->havaleSatiri()->kutu()->alan(), havale);
        shell_test::temizleVeYaz(p->devirKutusu()->alan(), devir);
        if (!aciklama.isEmpty())
            shell_test::temizleVeYaz(p->notKutusu()->satirAlani(), aciklama);
        isle();
        ASSERT_TRUE(p->kapatDugmesi()->isEnabled());
        yanit->evet();
        QTest::mouseClick(p->kapatDugmesi(), Qt::LeftButton);
        isle();
        ASSERT_TRUE(yanit->bitti());
    }

    // The page shown over the frame, as the bill screen.
    HesapScreen* hesap()
    {
        isle();
        return qobject_cast<HesapScreen*>(kabuk->ustSayfa());
    }
    OdemePaneli* odeme() { return hesap() ? hesap()->odemePaneli() : nullptr; }
    void yontem(PayMethod m)
    {
        ASSERT_TRUE(odeme());
        QTest::mouseClick(odeme()->yontemCipi(m), Qt::LeftButton);
        isle();
    }
    void mod(PayMode m)
    {
        ASSERT_TRUE(odeme());
        QTest::mouseClick(odeme()->modCipi(m), Qt::LeftButton);
        isle();
    }
    void ode()
    {
        ASSERT_TRUE(odeme());
        ASSERT_TRUE(odeme()->odeDugmesi()->isEnabled()) << odeme()->odeDugmesi()->text().toStdString();
        QTest::mouseClick(odeme()->odeDugmesi(), Qt::LeftButton);
        isle();
    }
    void hesabiKapat()
    {
        ASSERT_TRUE(odeme());
        ASSERT_TRUE(odeme()->kapatDugmesi()->isEnabled());
        QTest::mouseClick(odeme()->kapatDugmesi(), Qt::LeftButton);
        isle();
    }
    void geri()
    {
        ASSERT_TRUE(hesap());
        QTest::mouseClick(hesap()->geriDugmesi(), Qt::LeftButton);
        isle();
    }
    // A product tile of the bill's quick-add panel, n at once.
    void karo(const char* urunId, int adet = 1)
    {
        HizliEklePaneli* p = hesap() ? hesap()->hizliEklePaneli() : nullptr;
        ASSERT_TRUE(p);
        shell_test::temizleVeYaz(p->adetKutusu(), QString::number(adet));
        QAbstractButton* k = p->karo(q(urunId));
        ASSERT_TRUE(k) << urunId;
        QTest::mouseClick(k, Qt::LeftButton);
        isle();
    }
    // A barcode read by the scanner into the search field: the digits and
    // Enter.
    void okut(const char* kod)
    {
        HizliEklePaneli* p = hesap() ? hesap()->hizliEklePaneli() : nullptr;
        ASSERT_TRUE(p);
        shell_test::temizleVeYaz(p->adetKutusu(), u"1"_s);
        p->aramaKutusu()->setFocus();
        shell_test::yaz(p->aramaKutusu(), q(kod));
        shell_test::tus(p->aramaKutusu(), Qt::Key_Return);
        isle();
    }

    // Whether the notice is on screen or waiting its turn.
    bool bildirimVar(const QString& metin)
    {
        const BildirimKutusu* b = BildirimKutusu::pencereninki(pencere.pencere());
        return b && (b->gorunen() == metin || b->bekleyenler().contains(metin));
    }

    // The newest notice of the window, shown or waiting.
    QString bildirim()
    {
        const BildirimKutusu* b = BildirimKutusu::pencereninki(pencere.pencere());
        if (!b)
            return {};
        return b->bekleyenler().isEmpty() ? b->gorunen() : b->bekleyenler().last();
    }

    // The notice on screen: one with an undo takes the place of the one
    // shown at once, ahead of those waiting.
    QString gorunenBildirim()
    {
        const BildirimKutusu* b = BildirimKutusu::pencereninki(pencere.pencere());
        return b ? b->gorunen() : QString();
    }

    const Session* oturum(const char* masaId) const
    {
        return DareIslemleri::sessionOf(std::as_const(d()), q(masaId));
    }

    // The window in light and dark at the two sizes a venue's counter has,
    // the theme switched live as Settings does it; each picture fails the
    // test on what a person would see is wrong in it.
    void resimCek(const QString& ad)
    {
        QWidget* w = pencere.pencere();
        const QString tema = a().tema;
        for (const bool koyu : {false, true}) {
            a().tema = koyu ? u"dark"_s : u"light"_s;
            Q_EMIT a().degisti();
            isle();
            for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
                w->resize(boyut);
                isle();
                const QString dosya = ad + u"_"_s + QString::number(boyut.width());
                goruntu::kaydet(w, dosya, koyu);
                goruntu::denetle(w, dosya, koyu, boyut);
            }
        }
        a().tema = tema;
        Q_EMIT a().degisti();
        w->resize(1280, 800);
        isle();
    }

    // The close button: the save is awaited, the closing mark written and
    // the window destroyed; then the data folder is read by a keeper of
    // its own into a fresh store.
    std::unique_ptr<DareStore> kapatVeOku()
    {
        EXPECT_TRUE(pencere.kapatDugmesi);
        QSignalSpy kapandi(baslangic.get(), &Baslangic::kapandi);
        pencere.kapatDugmesi();
        EXPECT_TRUE(kapandi.count() > 0 || kapandi.wait(10000));
        EXPECT_EQ(pencere.yokEdildi, 1);
        QFile canli(_tmp.filePath(u"canli.txt"_s));
        EXPECT_TRUE(canli.open(QIODevice::ReadOnly));
        EXPECT_TRUE(canli.readAll().trimmed().endsWith("kapandi"));
        yanit.reset();
        isle();
        baslangic.reset();
        auto kayit = KaliciKayit::ac(_tmp.path());
        EXPECT_TRUE(kayit);
        if (!kayit)
            return nullptr;
        auto acilis = kayit_kurtarma::yukle(*kayit);
        EXPECT_TRUE(acilis);
        if (!acilis)
            return nullptr;
        EXPECT_EQ(acilis->yukleme.kurtarmaNotu, std::nullopt);
        ayarlar = std::make_unique<AppSettings>();
        const json::Okuyucu j(acilis->yukleme.belge);
        if (j["ayarlar"].is_object())
            ayarlar->yukle(j["ayarlar"].get_object());
        acilis->dare->ayarlar = ayarlar.get();
        return std::move(acilis->dare);
    }

    QTemporaryDir _tmp;
    Pencere pencere;
    std::unique_ptr<Baslangic> baslangic;
    std::unique_ptr<Yanitlayici> yanit;
    std::unique_ptr<AppSettings> ayarlar; // of the store read back
    AppShell* kabuk = nullptr;
};

} // namespace senaryo
