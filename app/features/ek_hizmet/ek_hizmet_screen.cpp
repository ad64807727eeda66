#include "features/ek_hizmet/ek_hizmet_screen.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/ek_hizmet/ek_hizmet_penceresi.h"
#include "features/ek_hizmet/hizmet_penceresi.h"
#include "features/ek_hizmet/usb_tarife_paneli.h"
#include "features/musteriler/kalem_simgesi.h"
#include "features/shell/odak_yeri.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString ekipmanFiyatiEkran(const Ekipman& e)
{
    return money::formatTl(e.fiyat) + (e.saatlik ? u" / saat"_s : u" / oturum"_s);
}

QString hizmetFiyati(const YaziciHizmeti& h)
{
    if (h.fiyat <= 0)
        return u"Fiyat girilmedi"_s;
    QString s = money::formatTl(h.fiyat) + u" / adet"_s;
    const QString kademe = kademeYazisi(h);
    if (!kademe.isEmpty())
        s += u" · "_s + kademe;
    return s;
}

QWidget* liste(const QList<QWidget*>& satirlar)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    for (int i = 0; i < satirlar.size(); ++i) {
        if (i > 0)
            l->addWidget(ayrac(renk().kenar));
        l->addWidget(satirlar[i]);
    }
    return w;
}

} // namespace

// --- the add/edit dialog -----------------------------------------------------

KayitPenceresi::KayitPenceresi(const QString& baslik, const QString& ad, const QString& adIpucu, qint64 fiyat,
                               std::optional<bool> saatlik, QWidget* parent)
    : TemelDialog(parent, baslik), _saatlik(saatlik)
{
    setObjectName(u"kayitPenceresi"_s);
    const DareRenk& r = renk();
    auto* govde = new QWidget;
    govde->setFixedWidth(380);
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    auto* adEtiketi = duzYazi(u"Ad"_s, 12, 400, r.yaziSoluk);
    l->addWidget(adEtiketi);
    _adAlani = new QLineEdit(ad);
    _adAlani->setObjectName(u"ad"_s);
    _adAlani->setPlaceholderText(adIpucu);
    _adAlani->setAccessibleName(u"Ad"_s);
    adEtiketi->setBuddy(_adAlani);
    connect(_adAlani, &QLineEdit::textChanged, this, &KayitPenceresi::denetle);
    l->addWidget(_adAlani);

    if (fiyat != 0)
        _fiyat = fiyat;
    SayiKutusu::Ayar ayar;
    ayar.etiket = u"Fiyat"_s;
    ayar.sonek = u"TL"_s;
    _fiyatKutusu = SayiKutusu::paraKutusu(
        _fiyat,
        [this](std::optional<qint64> k) {
            _fiyat = k;
            denetle();
        },
        ayar);
    _fiyatKutusu->setObjectName(u"fiyat"_s);
    _fiyatKutusu->alan()->setAccessibleName(u"Fiyat"_s);
    l->addWidget(_fiyatKutusu);

    if (saatlik) {
        auto* cipler = new QHBoxLayout;
        cipler->setSpacing(8);
        _saatlikSecim = new Secim(u"Saatlik"_s, *saatlik, [this] {
            _saatlik = true;
            _saatlikSecim->seciliAyarla(true);
            _oturumSecim->seciliAyarla(false);
        });
        _saatlikSecim->setObjectName(u"saatlik"_s);
        _oturumSecim = new Secim(u"Oturum başına"_s, !*saatlik, [this] {
            _saatlik = false;
            _saatlikSecim->seciliAyarla(false);
            _oturumSecim->seciliAyarla(true);
        });
        _oturumSecim->setObjectName(u"oturumBasina"_s);
        cipler->addWidget(_saatlikSecim);
        cipler->addWidget(_oturumSecim);
        cipler->addStretch(1);
        l->addLayout(cipler);
    }
    icerik()->addWidget(govde);

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(_kaydet, &QPushButton::clicked, this, [this] {
        if (!_kaydet->isEnabled())
            return;
        _sonuc = Sonuc{_adAlani->text().trimmed(), *_fiyat, _saatlik.value_or(false)};
        accept();
    });
    // Enter saves once the name and price are there.
    connect(_adAlani, &QLineEdit::returnPressed, _kaydet, &QPushButton::click);
    connect(_fiyatKutusu->alan(), &QLineEdit::returnPressed, _kaydet, &QPushButton::click);
    _adAlani->setFocus();
    denetle();
}

void KayitPenceresi::denetle()
{
    _kaydet->setEnabled(!_adAlani->text().trimmed().isEmpty() && _fiyat && *_fiyat > 0);
}

// --- the code import dialog --------------------------------------------------

KodEklePenceresi::KodEklePenceresi(const QString& paketAdi, QWidget* parent)
    : TemelDialog(parent, paketAdi + u" · kod ekle"_s)
{
    setObjectName(u"kodEklePenceresi"_s);
    const DareRenk& r = renk();
    auto* govde = new QWidget;
    govde->setFixedWidth(400);
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    l->addWidget(duzYazi(u"Kodlar"_s, 12, 400, r.yaziSoluk));
    _kodlar = new QPlainTextEdit;
    _kodlar->setObjectName(u"kodlar"_s);
    _kodlar->setAccessibleName(u"Kodlar"_s);
    _kodlar->setPlaceholderText(u"Modemde tanımladığın kodları alt alta yaz"_s);
    _kodlar->setTabChangesFocus(true);
    _kodlar->setFixedHeight(_kodlar->fontMetrics().lineSpacing() * 8 + 18);
    l->addWidget(_kodlar);
    icerik()->addWidget(govde);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _ekle = dugmeEkle(u"Ekle"_s, true);
    _ekle->setObjectName(u"ekle"_s);
    connect(_ekle, &QPushButton::clicked, this, &QDialog::accept);
    _kodlar->setFocus();
}

// --- the page ----------------------------------------------------------------

EkHizmetScreen::EkHizmetScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _planlayici(new QTimer(this))
{
    setObjectName(u"ekHizmetScreen"_s);
    _govde = new QWidget;
    _govdeDuzeni = new QVBoxLayout(_govde);
    _govdeDuzeni->setContentsMargins(0, 0, 0, 0);
    _govdeDuzeni->setSpacing(12);
    auto* sayfa = new Sayfa(u"Ek hizmetler"_s,
                            u"Kasiyer bunları masanın sağ tık menüsünden ya da hesap ekranından ekler."_s, {}, _govde,
                            true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(sayfa);

    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &EkHizmetScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &EkHizmetScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &EkHizmetScreen::planla);
    yenile();
}

void EkHizmetScreen::planla()
{
    _planlayici->start();
}

QWidget* EkHizmetScreen::panel(const QString& ad) const
{
    QWidget* w = _govde->findChild<QWidget*>(ad);
    return w && w->isVisibleTo(_govde) ? w : nullptr;
}

QAbstractButton* EkHizmetScreen::dugme(const QString& ad) const
{
    return _govde->findChild<QAbstractButton*>(ad);
}

QWidget* EkHizmetScreen::_satir(const QString& baslik, const QString& altBaslik, const QList<QWidget*>& eylemler)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 8, 0, 8);
    l->setSpacing(8);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    auto* b = duzYazi(baslik, 14, 700, r.yazi);
    b->setObjectName(u"baslik"_s);
    b->setWordWrap(true);
    auto* a = duzYazi(altBaslik, 12, 400, r.yaziSoluk);
    a->setObjectName(u"altBaslik"_s);
    a->setWordWrap(true);
    yazilar->addWidget(b);
    yazilar->addWidget(a);
    l->addLayout(yazilar, 1);
    for (QWidget* e : eylemler)
        l->addWidget(e, 0, Qt::AlignVCenter);
    return w;
}

QPushButton* EkHizmetScreen::eylem(const QString& metin, const QString& ad, std::function<void()> f, bool ekle)
{
    auto* b = new QPushButton(metin);
    b->setObjectName(ad);
    b->setProperty("duz", true);
    b->setAutoDefault(false);
    if (ekle)
        b->setIcon(simge(Simge::arti, DareRenk::c(renk().ana)));
    // A turn later, and only while the page stands: the answer redraws the
    // panel that holds the button.
    connect(b, &QPushButton::clicked, this, [g = QPointer<EkHizmetScreen>(this), f = std::move(f)] {
        QTimer::singleShot(0, [g, f] {
            if (g)
                f();
        });
    });
    return b;
}

QAbstractButton* EkHizmetScreen::simgeDugmesi(bool sil, const QString& ad, std::function<void()> f)
{
    const DareRenk& r = renk();
    auto* b = new QToolButton;
    b->setObjectName(ad);
    b->setIcon(sil ? simge(Simge::kapat, DareRenk::c(r.yaziSoluk)) : kalemSimgesi(DareRenk::c(r.yaziSoluk), 18));
    b->setIconSize(QSize(18, 18));
    b->setToolTip(sil ? u"Sil"_s : u"Düzenle"_s);
    b->setAccessibleName(sil ? u"Sil"_s : u"Düzenle"_s);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setFixedSize(36, 36);
    b->setCursor(Qt::PointingHandCursor);
    connect(b, &QToolButton::clicked, this, [g = QPointer<EkHizmetScreen>(this), f = std::move(f)] {
        QTimer::singleShot(0, [g, f] {
            if (g)
                f();
        });
    });
    return b;
}

void EkHizmetScreen::yenile()
{
    _planlayici->stop();
    const bool ekipman = _d.modul(Modul::ekipman);
    const bool hizmet = _d.modul(Modul::yaziciTarayici);
    const bool usb = _d.modul(Modul::usbUcret);
    const bool wifi = _d.modul(Modul::wifiSatis);
    QString imza = QString::number(ekipman) + QString::number(hizmet) + QString::number(usb) + QString::number(wifi);
    if (ekipman)
        for (const Ekipman& e : _d.ekipmanlar)
            imza += u'\x1e' + e.id + u'\x1f' + e.ad + u'\x1f' + ekipmanFiyatiEkran(e);
    imza += u'\x1d';
    if (hizmet)
        for (const YaziciHizmeti& h : _d.yaziciHizmetleri)
            imza += u'\x1e' + h.id + u'\x1f' + h.ad + u'\x1f' + hizmetFiyati(h);
    imza += u'\x1d';
    if (wifi)
        for (const WifiPaketi& p : _d.wifiPaketleri)
            imza += u'\x1e' + p.id + u'\x1f' + p.ad + u'\x1f' + money::formatTl(p.fiyat) + u'\x1f'
                    + QString::number(EkHizmetIslemleri::wifiKalan(_d, p.id));
    // Most notifications are sales and sessions: the page stays, and with it
    // the focused button.
    if (imza == _imza)
        return;
    _imza = imza;

    const OdakYeri odak = OdakYeri::al(_govde);
    while (QLayoutItem* o = _govdeDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget(); w && w != _usbPaneli) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete o;
    }
    if (ekipman)
        _govdeDuzeni->addWidget(ekipmanPaneli());
    if (hizmet)
        _govdeDuzeni->addWidget(hizmetPaneli());
    if (usb) {
        if (!_usbPaneli)
            _usbPaneli = new UsbTarifePaneli(_a);
        _govdeDuzeni->addWidget(_usbPaneli);
        _usbPaneli->show();
    } else if (_usbPaneli) {
        _usbPaneli->hide();
    }
    if (wifi)
        _govdeDuzeni->addWidget(wifiPaneli());
    _govdeDuzeni->addStretch(1);
    odak.geriVer(_govde);
}

QWidget* EkHizmetScreen::ekipmanPaneli()
{
    QList<QWidget*> satirlar;
    for (const Ekipman& e : _d.ekipmanlar)
        satirlar << _satir(e.ad, ekipmanFiyatiEkran(e),
                           {simgeDugmesi(false, u"duzenle:"_s + e.id, [this, e] { _ekipmanKayit(e); }),
                            simgeDugmesi(true, u"sil:"_s + e.id, [this, e] { _ekipmanSil(e); })});
    QWidget* govde = satirlar.isEmpty() ? static_cast<QWidget*>(new BosDurum(u"Henüz ekipman yok."_s)) : liste(satirlar);
    auto* p = new Panel(u"Ücretli ekipman"_s, u"PlayStation'a sonradan takılan direksiyon, VR, kulaklık gibi ekipmanlar."_s,
                        eylem(u"Ekipman ekle"_s, u"ekipmanEkle"_s, [this] { _ekipmanKayit(std::nullopt); }, true), govde);
    p->setObjectName(u"ekipmanPaneli"_s);
    return p;
}

QWidget* EkHizmetScreen::hizmetPaneli()
{
    QList<QWidget*> satirlar;
    for (const YaziciHizmeti& h : _d.yaziciHizmetleri)
        satirlar << _satir(h.ad, hizmetFiyati(h),
                           {simgeDugmesi(false, u"duzenle:"_s + h.id, [this, h] { _hizmetKayit(h); }),
                            simgeDugmesi(true, u"sil:"_s + h.id, [this, h] { _hizmetSil(h); })});
    auto* p = new Panel(u"Yazıcı ve tarayıcı"_s,
                        u"İşlemi sen yaparsın, program adedi hesaba yazar. Fiyatı olmayan hizmet satılamaz."_s,
                        eylem(u"Hizmet ekle"_s, u"hizmetEkle"_s, [this] { _hizmetKayit(std::nullopt); }, true),
                        liste(satirlar));
    p->setObjectName(u"hizmetPaneli"_s);
    return p;
}

QWidget* EkHizmetScreen::wifiPaneli()
{
    QList<QWidget*> satirlar;
    for (const WifiPaketi& p : _d.wifiPaketleri)
        satirlar << _satir(p.ad,
                           money::formatTl(p.fiyat) + u" · "_s + QString::number(EkHizmetIslemleri::wifiKalan(_d, p.id))
                               + u" kod kaldı"_s,
                           {eylem(u"Kod ekle"_s, u"kodEkle:"_s + p.id, [this, p] { _kodEkle(p); }),
                            simgeDugmesi(false, u"duzenle:"_s + p.id, [this, p] { _paketKayit(p); }),
                            simgeDugmesi(true, u"sil:"_s + p.id, [this, p] { _paketSil(p); })});
    QWidget* govde = satirlar.isEmpty() ? static_cast<QWidget*>(new BosDurum(u"Henüz paket yok."_s)) : liste(satirlar);
    auto* p = new Panel(u"Wi-Fi satışı"_s,
                        u"Süreli kodları modeminde oluştur, buraya yaz. Program sıradaki kodu satar; modemi kendisi "
                        u"yönetmez."_s,
                        eylem(u"Paket ekle"_s, u"paketEkle"_s, [this] { _paketKayit(std::nullopt); }, true), govde);
    p->setObjectName(u"wifiPaneli"_s);
    return p;
}

void EkHizmetScreen::_ekipmanKayit(const std::optional<Ekipman>& e)
{
    QPointer<EkHizmetScreen> g(this);
    // The window, not the page, holds the dialog: the shell may drop the page
    // while it is open.
    Modal<KayitPenceresi> p(this, e ? u"Ekipmanı düzenle"_s : u"Ekipman ekle"_s, e ? e->ad : QString(),
                            u"Örn. Direksiyon"_s, e ? e->fiyat : 0, e ? e->saatlik : true);
    p.exec();
    const auto sonuc = p ? p->sonuc() : std::nullopt;
    if (!g || !sonuc)
        return;
    EkHizmetIslemleri::ekipmanKaydet(_d, sonuc->ad, sonuc->fiyat, sonuc->saatlik,
                                     e ? std::optional<QString>(e->id) : std::nullopt);
}

void EkHizmetScreen::_ekipmanSil(const Ekipman& e)
{
    QPointer<EkHizmetScreen> g(this);
    const bool evet = widgets::onayIste(window(), e.ad + u" silinsin mi? Masalarda takılı olanlar etkilenmez."_s,
                                        u"Sil"_s);
    if (g && evet)
        EkHizmetIslemleri::ekipmanSil(_d, e.id);
}

void EkHizmetScreen::_hizmetKayit(const std::optional<YaziciHizmeti>& h)
{
    Modal<HizmetPenceresi> p(this, _d, h);
    p.exec();
}

void EkHizmetScreen::_hizmetSil(const YaziciHizmeti& h)
{
    QPointer<EkHizmetScreen> g(this);
    const bool evet = widgets::onayIste(window(), h.ad + u" silinsin mi? Hesaplara yazılmış olanlar kalır."_s, u"Sil"_s);
    if (g && evet)
        EkHizmetIslemleri::yaziciHizmetiSil(_d, h.id);
}

void EkHizmetScreen::_paketKayit(const std::optional<WifiPaketi>& pk)
{
    QPointer<EkHizmetScreen> g(this);
    Modal<KayitPenceresi> p(this, pk ? u"Paketi düzenle"_s : u"Paket ekle"_s, pk ? pk->ad : QString(),
                            u"Örn. 1 saat"_s, pk ? pk->fiyat : 0, std::nullopt);
    p.exec();
    const auto sonuc = p ? p->sonuc() : std::nullopt;
    if (!g || !sonuc)
        return;
    EkHizmetIslemleri::wifiPaketiKaydet(_d, sonuc->ad, sonuc->fiyat, pk ? std::optional<QString>(pk->id) : std::nullopt);
}

void EkHizmetScreen::_paketSil(const WifiPaketi& p)
{
    QPointer<EkHizmetScreen> g(this);
    const int kalan = EkHizmetIslemleri::wifiKalan(_d, p.id);
    // The unsold codes were typed in from the modem; they go with the package.
    QString soru = p.ad + u" silinsin mi?"_s;
    if (kalan > 0)
        soru += u" Satılmamış "_s + QString::number(kalan) + u" kod da silinir."_s;
    const bool evet = widgets::onayIste(window(), soru, u"Sil"_s);
    if (g && evet)
        EkHizmetIslemleri::wifiPaketiSil(_d, p.id);
}

void EkHizmetScreen::_kodEkle(const WifiPaketi& pk)
{
    QPointer<EkHizmetScreen> g(this);
    Modal<KodEklePenceresi> p(this, pk.ad);
    const bool evet = p.exec() == QDialog::Accepted;
    const QString metin = p ? p->kodAlani()->toPlainText() : QString();
    if (!g || !evet)
        return;
    const int n = EkHizmetIslemleri::wifiKodlariEkle(_d, pk.id, metin);
    widgets::bildir(this, QString::number(n) + u" kod eklendi. Aynı olanlar atlandı."_s);
}
