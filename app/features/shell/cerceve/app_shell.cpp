#include "features/shell/cerceve/app_shell.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/net/bulut.h"
#include "features/baslangic/baslangic.h"
#include "features/ayarlar/ayarlar_screen.h"
#include "features/ayarlar/bos_baslat.h"
#include "features/bekleme/bekleme_screen.h"
#include "features/dare/dare_ekleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/kart_menusu.h"
#include "features/dare/masa_aktar_dialog.h"
#include "features/giderler/gelirler_screen.h"
#include "features/giderler/giderler_screen.h"
#include "features/musteriler/musteriler_screen.h"
#include "features/veresiye/veresiye_screen.h"
#include "features/dare/sure_ac_dialog.h"
#include "features/ek_hizmet/ek_hizmet_screen.h"
#include "features/excel/excel_screen.h"
#include "features/fiyat/fiyat_screen.h"
#include "features/gun_sonu/gun_sonu_screen.h"
#include "features/hesap/hesap_screen.h"
#include "features/jeton/jeton_screen.h"
#include "features/jova/jova_gelir_gider_screen.h"
#include "features/jova/jova_istekleri_screen.h"
#include "features/kiralama/kiralama_screen.h"
#include "features/geri_bildirim/geri_bildirim_screen.h"
#include "features/kollar/kollar_screen.h"
#include "features/qr_menu/qr_menu_screen.h"
#include "features/not_defteri/not_defteri_screen.h"
#include "features/rapor/islem_dokumu_screen.h"
#include "features/rapor/istatistik_screen.h"
#include "features/randevu/randevu_screen.h"
#include "features/lisanslar/lisanslar_screen.h"
#include "features/masalar/masalar_screen.h"
#include "features/oyunlar/oyunlar_screen.h"
#include "features/kullanicilar/kullanicilar_screen.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve/durum_cubugu.h"
#include "features/shell/enter_tusu.h"
#include "features/shell/cerceve/kesinti_sorusu.h"
#include "features/shell/cerceve/sure_doldu.h"
#include "features/shell/cerceve/uyari_tarayici.h"
#include "features/shell/cerceve/giris_ekrani.h"
#include "features/shell/marka.h"
#include "features/shell/cerceve/menu_paneli.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/secici_masa.h"
#include "features/shell/tema.h"
#include "features/shell/cerceve/ust_cubuk.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yer_tutucu_ekran.h"
#include "features/shell/yonetici_kilidi.h"
#include "features/stok/personel_tuketimi.h"
#include "features/stok/stok_screen.h"
#include "features/tedarikci/tedarikci_screen.h"
#include "features/turnuva/turnuva_screen.h"
#include "features/vardiya/vardiya_screen.h"
#include "features/pc_kontrol/pc_kontrol_screen.h"
#include "features/shell/modal.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The screen behind each menu label; a label without one shows the
// placeholder.
using EkranYapici = std::function<QWidget*(AppShell& k, DareStore& d, AppSettings& a)>;

const QMap<QString, EkranYapici>& ekranlar()
{
    static const QMap<QString, EkranYapici> m = [] {
        QMap<QString, EkranYapici> e;
        e.insert(u"Dare"_s, [](AppShell& k, DareStore& d, AppSettings&) -> QWidget* { return new DareScreen(d, k.zeminEkleri()); });
        e.insert(u"Giderler"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new GiderlerScreen(d, a); });
        e.insert(u"Gelirler"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new GelirlerScreen(d, a); });
        e.insert(u"Müşteriler"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new MusterilerScreen(d, a); });
        e.insert(u"Veresiye"_s, [](AppShell& k, DareStore& d, AppSettings& a) -> QWidget* {
            return new VeresiyeScreen(d, a, k.veresiyeHesapSayfasi());
        });
        e.insert(u"Ayarlar"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new AyarlarScreen(d, a); });
        e.insert(u"Fiyat Tablosu"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new FiyatScreen(d, a); });
        e.insert(u"Gün Sonu"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new GunSonuScreen(d, a); });
        e.insert(u"Stok"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new StokScreen(d, a); });
        e.insert(u"Not defteri"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new NotDefteriScreen(d, a); });
        e.insert(u"Tedarikçiler"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new TedarikciScreen(d, a); });
        e.insert(u"Masalar ve odalar"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new MasalarScreen(d, a); });
        e.insert(u"PC kontrol"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* {
            return new PcKontrolScreen(d, a, program::jovaSunucu());
        });
        e.insert(u"Oyunlar ve PS Plus"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new OyunlarScreen(d, a); });
        e.insert(u"Oyunlar ve lisanslar"_s, [](AppShell&, DareStore&, AppSettings& a) -> QWidget* { return new LisanslarScreen(a); });
        e.insert(u"Vardiya ve mesai"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new VardiyaScreen(d, a); });
        e.insert(u"Ek hizmetler"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new EkHizmetScreen(d, a); });
        e.insert(u"İşlem dökümü"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new IslemDokumuScreen(d, a); });
        e.insert(u"İstatistik"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new IstatistikScreen(d, a); });
        e.insert(u"Excel"_s, [](AppShell&, DareStore& d, AppSettings&) -> QWidget* { return new ExcelScreen(d); });
        e.insert(u"Kullanıcılar"_s, [](AppShell&, DareStore&, AppSettings& a) -> QWidget* { return new KullanicilarScreen(a); });
        e.insert(u"Kiralama"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new KiralamaScreen(d, a); });
        e.insert(u"Jetonlu makineler"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new JetonScreen(d, a); });
        e.insert(u"Turnuva"_s, [](AppShell&, DareStore& d, AppSettings&) -> QWidget* { return new TurnuvaScreen(d); });
        e.insert(u"Randevu"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new RandevuScreen(d, a); });
        e.insert(u"Bekleme salonu"_s, [](AppShell& k, DareStore& d, AppSettings& a) -> QWidget* {
            return new BeklemeScreen(d, a, k.sayfaYigini());
        });
        e.insert(u"Kollar"_s, [](AppShell&, DareStore& d, AppSettings&) -> QWidget* { return new KollarScreen(d); });
        e.insert(u"QR Menü"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new QrMenuScreen(d, a); });
        e.insert(u"Geri bildirim"_s, [](AppShell&, DareStore&, AppSettings& a) -> QWidget* { return new GeriBildirimScreen(a); });
        e.insert(u"Simülatör gelir-gider"_s, [](AppShell&, DareStore& d, AppSettings&) -> QWidget* { return new JovaGelirGiderScreen(d); });
        e.insert(u"Kiralık makineler"_s, [](AppShell&, DareStore& d, AppSettings& a) -> QWidget* { return new JovaIstekleriScreen(d, a); });
        return e;
    }();
    return m;
}

// The amber notice while the store holds the sample data.
class OrnekSeridi final : public QWidget
{
public:
    explicit OrnekSeridi(std::function<void()> bosBaslat)
    {
        const DareRenk& r = renk();
        setObjectName(u"ornekSeridi"_s);
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(16, 6, 12, 6);
        l->setSpacing(10);
        auto* ikon = new QLabel;
        ikon->setPixmap(cerceveSimgesi(CerceveSimgesi::bilgi, DareRenk::c(r.uyari), 18).pixmap(18, 18));
        l->addWidget(ikon);
        auto* yazi = duzYazi(u"Dare örnek verilerle açık (örnek müşteriler, masalar ve ürünler). Gerçek kullanıma "
                             u"geçmek için kasayı boş başlat."_s,
                             13, 500, r.yazi);
        yazi->setWordWrap(true);
        l->addWidget(yazi, 1);
        auto* dugme = new QPushButton(u"Boş başlat"_s);
        dugme->setObjectName(u"bosBaslat"_s);
        dugme->setProperty("dolu", true);
        connect(dugme, &QPushButton::clicked, this, [f = std::move(bosBaslat)] {
            // Queued, so the dialogs do not run inside the button's handler.
            QTimer::singleShot(0, f);
        });
        l->addWidget(dugme);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const DareRenk& r = renk();
        QPainter p(this);
        p.fillRect(rect(), DareRenk::c(r.uyariAcik));
        p.fillRect(QRect(0, height() - 1, width(), 1), DareRenk::c(r.uyariKenar));
    }
};

// The frame's background.
class Zemin final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), DareRenk::c(renk().arka));
    }
};

MasaOzeti ozet(const DareStore& d, const Station& s)
{
    MasaOzeti m;
    m.id = s.id;
    m.ad = s.name;
    m.tur = s.psType;
    m.alan = s.alan;
    const Session* o = DareIslemleri::sessionOf(d, s.id);
    m.oturumVar = o != nullptr;
    m.hizliSatis = o && o->oyunsuz;
    return m;
}

} // namespace

AppShell::AppShell(DareStore& d, AppSettings& a, panel_kaynaklari::Kaynaklar panel, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _panel(std::move(panel)), _yenileZamanlayici(new QTimer(this))
{
    setObjectName(u"appShell"_s);
    // The frame takes the keyboard from Tab and from the program, never from
    // a click: a click on blank space of a screen or a page (the empty part
    // of a bill's columns) leaves the keyboard where it stood, so a
    // scanner's next code still reaches the bill.
    setFocusPolicy(Qt::TabFocus);
    enter_tusu::kur();
    _yigin = new QStackedLayout(this);
    _yigin->setContentsMargins(0, 0, 0, 0);
    _yenileZamanlayici->setSingleShot(true);
    _yenileZamanlayici->setInterval(0);
    connect(_yenileZamanlayici, &QTimer::timeout, this, &AppShell::yenile);
    connect(&_d, &DareStore::degisti, this, &AppShell::planla);
    connect(&_a, &AppSettings::degisti, this, &AppShell::planla);
    connect(&_a.kisayollar, &KisayolAyarlari::degisti, this, &AppShell::planla);
    yenile();
}

AppShell::~AppShell()
{
    // The screens and pages go first, while the frame is whole: one may
    // still change the store as it goes (a bill cancels its empty quick
    // sale), and the frame hears of it.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

SayfaYigini AppShell::sayfaYigini()
{
    const QPointer<AppShell> k(this);
    SayfaYigini y;
    y.ac = [k](QWidget* sayfa) {
        if (k)
            k->sayfaAc(sayfa);
        else
            sayfa->deleteLater();
    };
    y.kapat = [k](QWidget* sayfa) {
        if (k)
            k->sayfaKapat(sayfa);
        else
            sayfa->deleteLater();
    };
    return y;
}

veresiye_screen::HesapSayfasi AppShell::veresiyeHesapSayfasi()
{
    // The credit screen hears when the page has gone.
    return [k = QPointer<AppShell>(this)](QWidget*, DareStore& d, const QString& masaId,
                                          std::function<void()> kapandi) {
        if (!k || &k->_d != &d)
            return;
        auto* sayfa = new HesapScreen(d, k->_a, masaId, false, true);
        QObject::connect(sayfa, &HesapScreen::kapat, k, [k, sayfa] { k->sayfaKapat(sayfa); });
        QObject::connect(sayfa, &QObject::destroyed, [kapandi = std::move(kapandi)] {
            if (kapandi)
                kapandi();
        });
        k->sayfaAc(sayfa);
    };
}

dare_screen::Ekler AppShell::zeminEkleri()
{
    dare_screen::Ekler e;
    const QPointer<AppShell> k(this);
    e.panel = _panel;
    e.sayfalar = sayfaYigini();
    // The floor opens its bills through this shell's settings while the
    // shell lives, else through the store's own.
    e.hesapSayfasi = [k](DareStore& d, const QString& masaId, std::function<void()> kapat) -> QWidget* {
        AppSettings* a = k && &k->_d == &d ? &k->_a : d.ayarlar;
        if (!a) {
            auto* y = new YerTutucuSayfa(u"Hesap"_s, QString());
            QObject::connect(y, &YerTutucuSayfa::kapat, y, [kapat = std::move(kapat)] { kapat(); });
            return y;
        }
        auto* h = new HesapScreen(d, *a, masaId);
        QObject::connect(h, &HesapScreen::kapat, h, [kapat = std::move(kapat)] { kapat(); });
        return h;
    };
    e.sureAc = [](QWidget* baglam, DareStore& d, const Station& s, const std::optional<SimTalep>& talep,
                  std::function<void()> bitti) {
        QPointer<QWidget> gozcu(baglam);
        SureAcDialog::ac(baglam, d, s, {.simTalep = talep});
        if (gozcu && bitti)
            bitti();
    };
    // The card menu's free close: the bill as a page of this shell, its free
    // close asked at once.
    e.ucretsizKapat = [k](QWidget*, DareStore& d, const QString& masaId) {
        if (!k || &k->_d != &d)
            return;
        auto* sayfa = new HesapScreen(d, k->_a, masaId, true);
        QObject::connect(sayfa, &HesapScreen::kapat, k, [k, sayfa] { k->sayfaKapat(sayfa); });
        k->sayfaAc(sayfa);
    };
    masa_islemleri::kartEylemleriniVer(e);
    return e;
}

void AppShell::uyarilariBaslat(std::optional<std::pair<Tarih, Tarih>> bekleyenKesinti)
{
    if (_uyari)
        return;
    _uyari = new UyariTarayici(_d, _a, kabukBaglantisi(*this), this);
    _uyari->baslat([this, bekleyenKesinti](std::function<void()> bitti) {
        kesinti_penceresi::kesintiSor(this, _d, bekleyenKesinti, kesinti_penceresi::programTaramasi(),
                                       std::move(bitti));
    });
}

void AppShell::planla()
{
    _yenileZamanlayici->start();
}

GirisEkrani* AppShell::girisEkrani() const
{
    return _giris;
}

QString AppShell::seciliEtiket() const
{
    return menu::satirlar().value(_secili).etiket;
}

void AppShell::sec(int satir)
{
    _secili = satir;
    planla();
}

void AppShell::temaKontrol()
{
    const QString anahtar = _a.tema + u'/' + json::enumAdi(_a.paket);
    if (anahtar == _temaAnahtari)
        return;
    _temaAnahtari = anahtar;
    zelvantoTheme(_a.tema == u"dark"_s ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(_a.paket))
        .uygula();
    marka::markaPaketiAyarla(_a.paket);
    // Every widget took its colours when it was built.
    cerceveyiBirak();
    if (_giris) {
        _yigin->removeWidget(_giris);
        _giris->deleteLater();
        _giris = nullptr;
    }
}

void AppShell::cerceveyiBirak()
{
    if (!_cerceve)
        return;
    _yigin->removeWidget(_cerceve);
    _cerceve->hide();
    _cerceve->deleteLater();
    _cerceve = nullptr;
    _ust = nullptr;
    _serit = nullptr;
    _menu = nullptr;
    _ekranDuzeni = nullptr;
    _ekran = nullptr;
    _ekranAnahtari.clear();
}

namespace {

// The status bar's way to the cloud link; empty without one.
BulutBaglantisi bulutBaglantisi()
{
    BulutBaglantisi bag;
    QPointer<Bulut> bulut(program::bulut());
    if (!bulut)
        return bag;
    bag.durum = [bulut]() -> std::optional<BulutDurumu> {
        if (!bulut)
            return std::nullopt;
        BulutDurumu d;
        d.eposta = bulut->eposta.value_or(QString());
        d.hesapId = bulut->uid.value_or(QString());
        // The bar only asks whether there is one; the token stays where it is.
        if (bulut->yenileme)
            d.yenilemeAnahtari = u"*"_s;
        d.sonYedek = bulut->sonYedek;
        d.yedekHatasi = bulut->yedekHatasi;
        d.yedekleniyor = bulut->yedekleniyor;
        d.yenidenGirisGerekli = bulut->oturumDoldu;
        return d;
    };
    // A successful sign-in clears the re-sign-in flag itself.
    bag.hesapIstegi = [bulut](const QString& eposta, const QString& sifre,
                              std::function<void(std::optional<QString>)> bitti) {
        if (!bulut)
            return bitti(Bulut::baglantiYok);
        bulut->_hesapIstegi(eposta, sifre, [bitti](const std::optional<QString>& hata) { bitti(hata); });
    };
    return bag;
}

} // namespace

void AppShell::cerceveKur()
{
    _cerceve = new Zemin;
    _cerceve->setObjectName(u"cerceve"_s);
    auto* l = new QVBoxLayout(_cerceve);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    _ust = new UstCubuk;
    l->addWidget(_ust);
    _serit = new OrnekSeridi([this] { bos_baslat::kasayiBosBaslat(this, _d, _a); });
    l->addWidget(_serit);
    auto* orta = new QHBoxLayout;
    orta->setSpacing(0);
    _menu = new MenuPaneli;
    connect(_menu, &MenuPaneli::secildi, this, &AppShell::sec);
    orta->addWidget(_menu);
    _ekranDuzeni = new QVBoxLayout;
    _ekranDuzeni->setContentsMargins(0, 0, 0, 0);
    orta->addLayout(_ekranDuzeni, 1);
    l->addLayout(orta, 1);
    auto* durum = new DurumCubugu(_d, _a, bulutBaglantisi());
    if (Bulut* b = program::bulut())
        connect(b, &Bulut::durumDegisti, durum, &DurumCubugu::bulutDegisti);
    connect(durum, &DurumCubugu::kullaniciDegistirIstendi, this, [this] {
        // Queued, so the dialogs do not run inside the status bar's handler.
        QTimer::singleShot(0, this, [this] {
            if (!_a.kilitli && isVisible())
                kullaniciDegistirPenceresi(this, _d, _a);
        });
    });
    l->addWidget(durum);
    _yigin->insertWidget(0, _cerceve);
}

QWidget* AppShell::ekranYap(const QString& etiket)
{
    QWidget* ic = nullptr;
    if (const auto yapici = ekranlar().value(etiket))
        ic = yapici(*this, _d, _a);
    else if (etiket == u"Çıkış yap"_s)
        ic = new CikisEkrani(program::bulut());
    else
        ic = new YerTutucuEkran(etiket);
    if (menu::yoneticiKilitli(etiket))
        return new YoneticiKilidi(_a.secili.rol == Rol::yonetici, ic);
    return ic;
}

void AppShell::yenile()
{
    _yenileZamanlayici->stop();
    temaKontrol();
    _secili = menu::seciliDenetle(_secili, _a);

    if (_a.kilitli) {
        // A bill whose time ran out stays over the lock screen, read-only
        // until a PIN is entered; every other page closes.
        const auto sayfalar = _sayfalar;
        for (const QPointer<QWidget>& s : sayfalar)
            if (s && !qobject_cast<SureDoluHesap*>(s))
                sayfaKapat(s);
        // Kept up while locked, so the typed digits survive; its lines and
        // chips follow the store, the clock and the users.
        const QStringList uyarilar = UyariTarayici::kilitUyarilari(_d, saat::simdi());
        if (!_giris) {
            _giris = new GirisEkrani(_d, _a, uyarilar);
            _yigin->addWidget(_giris);
        } else {
            _giris->yenile(uyarilar);
        }
        QWidget* ust = ustSayfa();
        _yigin->setCurrentWidget(ust ? ust : _giris);
        if (!ust)
            _giris->setFocus();
        return;
    }
    if (_giris) {
        _yigin->removeWidget(_giris);
        _giris->hide();
        _giris->deleteLater();
        _giris = nullptr;
    }
    const bool ilk = !_cerceve;
    if (ilk)
        cerceveKur();

    UstCubukGirdisi g;
    const QString kullanici = _a.secili.ad;
    g.kullanilir = [this](DareIs is) {
        const auto m = modulu(is);
        return !m || _a.modulAcik(*m);
    };
    g.tusu = [this, kullanici](DareIs is) { return kisayollar::tusOf(_a.kisayollar, kullanici, is); };
    g.calistir = [this](DareIs is) { QTimer::singleShot(0, this, [this, is] { calistir(is); }); };
    g.tuslar = kisayollar::of(_a.kisayollar, kullanici);
    g.paket = _a.paket;
    _ust->guncelle(g);
    _serit->setVisible(_d.ornekVeri);
    const qreal olcek = _a.olcek(window() ? window()->width() : width());
    _menu->guncelle(_secili, _a, _d, olcek);

    const QString etiket = seciliEtiket();
    const QString anahtar = etiket + (_a.secili.rol == Rol::yonetici ? u"/y"_s : u"/g"_s);
    if (anahtar != _ekranAnahtari) {
        if (_ekran) {
            _ekranDuzeni->removeWidget(_ekran);
            _ekran->hide();
            _ekran->deleteLater();
        }
        _ekran = ekranYap(etiket);
        _ekranDuzeni->addWidget(_ekran);
        _ekranAnahtari = anahtar;
    }
    QWidget* ust = ustSayfa();
    _yigin->setCurrentWidget(ust ? ust : _cerceve);
    if (ilk || !focusWidget() || !isAncestorOf(focusWidget()))
        setFocus();
}

void AppShell::calistir(DareIs is)
{
    if (const auto m = modulu(is); m && !_a.modulAcik(*m)) {
        widgets::bildir(this, etiket(*m) + u" modülü kapalı. Ayarlar → Modüller'den açabilirsin."_s);
        return;
    }
    switch (is) {
    case DareIs::sureAc: sureAc(); return;
    case DareIs::masaAktar: masaAktar(); return;
    case DareIs::hizliSatis: hizliSatis(); return;
    case DareIs::personelTuketimi: personel_tuketimi::personelTuketimiAc(this, _d, _a); return;
    case DareIs::ara:
        if (_ust && !_a.kilitli)
            _ust->aramaAlani()->setFocus(Qt::ShortcutFocusReason);
        return;
    case DareIs::temaDegistir: _a.temaDegistir(); return;
    case DareIs::kisayolAyarlari: {
        Modal<KisayolPenceresi> p(this, _a.kisayollar, _a.secili.ad);
        p.exec();
        return;
    }
    default: menuyeGit(is); return;
    }
}

void AppShell::menuyeGit(DareIs is)
{
    const int satir = menu::isSatiri(is);
    if (satir < 0)
        return;
    sayfalariKapat();
    sec(satir);
}

QList<MasaOzeti> AppShell::sureAcAdaylari(const DareStore& d)
{
    QList<MasaOzeti> adaylar;
    for (const Station& s : d.gorunenMasalar())
        if (!DareIslemleri::sessionOf(d, s.id))
            adaylar.append(ozet(d, s));
    return adaylar;
}

QList<MasaOzeti> AppShell::aktarmaAdaylari(const DareStore& d)
{
    QList<MasaOzeti> adaylar;
    for (const Station& s : d.gorunenMasalar()) {
        const Session* o = DareIslemleri::sessionOf(d, s.id);
        if (o && !o->endedAt)
            adaylar.append(ozet(d, s));
    }
    return adaylar;
}

void AppShell::sureAc()
{
    const QList<MasaOzeti> adaylar = sureAcAdaylari(_d);
    if (adaylar.isEmpty()) {
        widgets::bildir(this, u"Boş PS yok; süre açma sonraki aşamada eklenecek."_s);
        return;
    }
    QString baslik = u"Hangi masa?"_s;
    if (_a.paket == Paket::net)
        baslik = u"Hangi PC?"_s;
    else if (_a.paket == Paket::ps || _a.paket == Paket::poolPs || _a.paket == Paket::psNet || _a.paket == Paket::multi)
        baslik = u"Hangi PS?"_s;
    QPointer<AppShell> gozcu(this);
    Modal<MasaSecDialog> p(this, baslik, adaylar, [](const MasaOzeti& m) { return m.ad + u" · "_s + m.tur; });
    p.exec();
    if (!gozcu || !p || !p->secilen() || !isVisible())
        return;
    const QString id = p->secilen()->id;
    if (const Station* s = _d.stationById(id); s && SureAcDialog::ac(this, _d, *s) && gozcu)
        // The cashier goes on from the console just opened: Enter opens its bill.
        if (DareScreen* z = zemin())
            z->kartaOdaklan(id);
}

void AppShell::masaAktar()
{
    const QList<MasaOzeti> adaylar = aktarmaAdaylari(_d);
    if (adaylar.isEmpty()) {
        widgets::bildir(this, u"Aktarılacak açık masa yok."_s);
        return;
    }
    QPointer<AppShell> gozcu(this);
    Modal<MasaSecDialog> p(this, u"Hangi masa aktarılacak?"_s, adaylar,
                           [](const MasaOzeti& m) { return m.ad + u" · "_s + m.alan; });
    p.exec();
    if (!gozcu || !p || !p->secilen() || !isVisible())
        return;
    if (const Station* s = _d.stationById(p->secilen()->id))
        MasaAktarDialog::ac(this, _d, *s);
}

void AppShell::hizliSatis()
{
    auto* sayfa = new HesapScreen(_d, _a, DareIslemleri::hizliSatisAc(_d));
    connect(sayfa, &HesapScreen::kapat, this, [this, sayfa] { sayfaKapat(sayfa); });
    sayfaAc(sayfa);
}

void AppShell::sayfaAc(QWidget* sayfa)
{
    _sayfalar.append(sayfa);
    _yigin->addWidget(sayfa);
    if (!_a.kilitli || qobject_cast<SureDoluHesap*>(sayfa))
        _yigin->setCurrentWidget(sayfa);
}

void AppShell::sayfaKapat(QWidget* sayfa)
{
    _sayfalar.removeAll(sayfa);
    _yigin->removeWidget(sayfa);
    sayfa->hide();
    sayfa->deleteLater();
    QWidget* ust = ustSayfa();
    if (_a.kilitli) {
        if (_giris)
            _yigin->setCurrentWidget(ust ? ust : _giris);
        return;
    }
    _yigin->setCurrentWidget(ust ? ust : _cerceve);
    setFocus();
    // Back from a station's bill that still stands, the keyboard stands on
    // its card again; otherwise it stays on the frame, where Return does
    // nothing and an arrow takes the first card.
    if (auto* h = qobject_cast<HesapScreen*>(sayfa); h && !ust)
        if (DareScreen* z = zemin())
            z->hesaptanDonuldu(h->stationId());
}

DareScreen* AppShell::zemin() const
{
    if (!_ekran || ustSayfa() || _yigin->currentWidget() != _cerceve)
        return nullptr;
    if (auto* z = qobject_cast<DareScreen*>(_ekran))
        return z;
    return _ekran->findChild<DareScreen*>();
}

QWidget* AppShell::ustSayfa() const
{
    for (qsizetype i = _sayfalar.size() - 1; i >= 0; --i)
        if (_sayfalar[i])
            return _sayfalar[i];
    return nullptr;
}

void AppShell::sayfalariKapat()
{
    const auto sayfalar = _sayfalar;
    for (const QPointer<QWidget>& s : sayfalar)
        if (s)
            sayfaKapat(s);
    _sayfalar.clear();
}

void AppShell::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    planla();
}

void AppShell::keyPressEvent(QKeyEvent* olay)
{
    if (_a.kilitli) {
        QWidget::keyPressEvent(olay);
        return;
    }
    if (const auto no = kisayollar::kisayolNumarasi(*olay)) {
        for (const auto& [n, is] : kisayollar::of(_a.kisayollar, _a.secili.ad))
            if (n == *no) {
                calistir(is);
                return;
            }
        return;
    }
    if (olay->key() == Qt::Key_K && (olay->modifiers() & Qt::ControlModifier)) {
        calistir(DareIs::ara);
        return;
    }
    // An arrow key on the floor with no card focused takes the first card.
    if ((olay->key() == Qt::Key_Left || olay->key() == Qt::Key_Right || olay->key() == Qt::Key_Up
         || olay->key() == Qt::Key_Down)
        && olay->modifiers() == Qt::NoModifier)
        if (DareScreen* z = zemin(); z && z->kartaOdaklan())
            return;
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        // A pushed page closes the way its own back button closes it, so
        // whatever it does on closing still happens.
        if (QWidget* sayfa = ustSayfa()) {
            if (sayfa->metaObject()->indexOfSignal("kapat()") >= 0)
                QMetaObject::invokeMethod(sayfa, "kapat");
            else
                sayfaKapat(sayfa);
            return;
        }
    }
    QWidget::keyPressEvent(olay);
}
