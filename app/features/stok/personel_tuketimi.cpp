#include "features/stok/personel_tuketimi.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/modal.h"
#include "features/shell/pin_beklemesi.h"
#include "features/shell/pin_kutusu_izi.h"
#include "features/shell/secici_verileri.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/stok/hucre_tablosu.h"
#include "features/stok/stok_ortak.h"

#include <QEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QLabel* yaziTuketim(const QString& metin, int piksel, int kalinlik, QRgb renk_)
{
    auto* l = duzYazi(metin, piksel, kalinlik, renk_);
    l->setWordWrap(true);
    return l;
}

} // namespace

PersonelTuketimiPenceresi::PersonelTuketimiPenceresi(QWidget* parent, DareStore& d, AppSettings& a)
    : TemelDialog(parent, u"Personel tüketimi"_s), _d(d), _a(a), _kim(a.secili)
{
    setObjectName(u"personelTuketimiPenceresi"_s);
    const DareRenk& r = renk();
    // A wait's sentence follows the clock and goes when the wait is over.
    _pinBeklemesi = new PinBeklemesi(_d.pinDenemeleri, _pinHatasi, [this] { pinCiz(); }, this);
    // The stored record, so that a PIN changed since the login is the one asked.
    for (const Kullanici& k : a.kullanicilar)
        if (k.anahtar() == _kim.anahtar())
            _kim = k;

    // The body scrolls, so that a long basket never pushes the buttons
    // off a small window.
    _govde = new QWidget;
    auto* govdeDuzeni = new QVBoxLayout(_govde);
    govdeDuzeni->setContentsMargins(0, 0, 0, 0);
    govdeDuzeni->setSpacing(icerik()->spacing());
    govdeDuzeni->addWidget(yaziTuketim(u"Personelin yediği içtiği ürünler ücretsizdir; stoktan personel adına düşer ve raporda "
                             u"görünür."_s,
                             13, 400, r.yaziSoluk));

    govdeDuzeni->addWidget(new Baslik(u"Kim"_s));
    _kisiKutusu = stok_ortak::akisKutusu();
    govdeDuzeni->addWidget(_kisiKutusu);

    _pinYok = yaziTuketim(QString(), 13, 400, r.yaziSoluk);
    _pinYok->setObjectName(u"pinYok"_s);
    govdeDuzeni->addWidget(_pinYok);
    _pinKutusu = new QWidget;
    auto* pl = new QVBoxLayout(_pinKutusu);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->setSpacing(2);
    _pinEtiketi = duzYazi(QString(), 12, 400, r.yaziSoluk);
    pl->addWidget(_pinEtiketi);
    _pin = new QLineEdit;
    _pin->setObjectName(u"pin"_s);
    _pin->setEchoMode(QLineEdit::Password);
    _pin->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    _pin->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,12}"_s), _pin));
    _pin->setPlaceholderText(u"PIN'ini buraya yaz"_s);
    _pin->addAction(simge(Simge::kilit, DareRenk::c(r.yaziSoluk)), QLineEdit::LeadingPosition);
    _pin->setMaximumWidth(260);
    connect(_pin, &QLineEdit::textEdited, this, [this](const QString& t) {
        _pinMetni = t;
        _pinHatasi.clear();
        mesajAyarla(QString());
        pinCiz();
    });
    // The dialog has no default button, so Enter here only confirms. A
    // scanner types into the PIN box too once a person is chosen: its code
    // is a product's, never a PIN (counted as a wrong try, a few scans would
    // lock the person's PIN). The code's keys leave the box as it was before
    // the first of them and go to the product search, as a scan there does.
    connect(_pin, &QLineEdit::returnPressed, this, [this] { _yaz(); });
    _pinIzi = new PinKutusuIzi(_pin,
                               {.durum = [this] { return PinKutusuIzi::Durum{_pin->text(), _pinHatasi}; },
                                .geriVer =
                                    [this](const PinKutusuIzi::Durum& d) {
                                        _pin->setText(d.kutu);
                                        _pinMetni = d.kutu;
                                        _pinHatasi = d.mesaj;
                                        pinCiz();
                                    },
                                .pinHanesi = [this] { return qsizetype(_kim.pinVar() ? _kim.pinHane : 0); },
                                .uyar =
                                    [this](const QString& m) {
                                        _pinHatasi = m;
                                        pinCiz();
                                    },
                                .okutuldu =
                                    [this](const QString& kod) {
                                        if (kod.isEmpty())
                                            return;
                                        _arama->setText(kod);
                                        aramadaEnter();
                                    }},
                               this);
    _pin->installEventFilter(this);
    pl->addWidget(_pin);
    _pinHata = duzYazi(QString(), 12, 600, r.hata);
    _pinHata->setObjectName(u"pinHatasi"_s);
    pl->addWidget(_pinHata);
    govdeDuzeni->addWidget(_pinKutusu);

    govdeDuzeni->addWidget(new Baslik(u"Ürünler"_s));
    _arama = new QLineEdit;
    _arama->setObjectName(u"arama"_s);
    _arama->setPlaceholderText(u"Ürün ara ya da barkod okut"_s);
    _arama->addAction(cerceveSimgesi(CerceveSimgesi::ara, DareRenk::c(r.yaziSoluk), 18), QLineEdit::LeadingPosition);
    connect(_arama, &QLineEdit::textChanged, this, [this](const QString& t) {
        _aramaMetni = t;
        urunleriCiz();
    });
    govdeDuzeni->addWidget(_arama);
    _liste = new HucreTablosu({u"ÜRÜN"_s, u"STOK"_s, QString()}, {6, 2, 1});
    // The keys of the kit's pickers from the search field: Down and Up move
    // through the list (the table's current row is the highlight), Enter
    // adds. A scanner ends with Enter too: it adds what it read, it never
    // books.
    new SeciciTuslari(_arama, {.sayi = [this] { return int(_urunler.size()); },
                               .vurgula =
                                   [this](int sira) {
                                       if (sira < 0) {
                                           _liste->setCurrentIndex(QModelIndex());
                                           return;
                                       }
                                       const QModelIndex i = _liste->model()->index(sira, 0);
                                       _liste->setCurrentIndex(i);
                                       _liste->scrollTo(i);
                                   },
                               .sec = {},
                               .enterOnce =
                                   [this] {
                                       aramadaEnter();
                                       return true;
                                   },
                               .simdiki = [this] {
                                   const QModelIndex i = _liste->currentIndex();
                                   return i.isValid() ? i.row() : -1;
                               }});
    _liste->setObjectName(u"urunListesi"_s);
    _liste->horizontalHeader()->hide();
    _liste->setFixedHeight(HucreTablosu::satirYuksekligi * 5 + 2);
    _liste->satiraDokununca = [this](int satir) {
        if (satir >= 0 && satir < _urunler.size())
            _ekle(_urunler[satir].id, 1);
    };
    _liste->simgeyeDokununca = [this](int satir, int) { _liste->satiraDokununca(satir); };
    govdeDuzeni->addWidget(new Kutu(_liste, QMargins(0, 0, 0, 0)));
    _urunYok = new BosDurum(u"Ürün yok."_s);
    _urunYok->setObjectName(u"urunYok"_s);
    govdeDuzeni->addWidget(_urunYok);

    _sepetKutusu = new QWidget;
    _sepetKutusu->setObjectName(u"sepet"_s);
    auto* sl = new QVBoxLayout(_sepetKutusu);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(4);
    sl->addWidget(ayrac(r.kenar));
    _sepetDuzeni = new QVBoxLayout;
    _sepetDuzeni->setSpacing(2);
    sl->addLayout(_sepetDuzeni);
    _maliyet = duzYazi(QString(), 13, 700, r.yaziSoluk);
    _maliyet->setObjectName(u"maliyet"_s);
    sl->addWidget(_maliyet);
    govdeDuzeni->addWidget(_sepetKutusu);

    _mesajYazisi = yaziTuketim(QString(), 13, 700, r.uyari);
    _mesajYazisi->setObjectName(u"mesaj"_s);
    govdeDuzeni->addWidget(_mesajYazisi);

    _kaydirma = new QScrollArea;
    _kaydirma->setObjectName(u"tuketimKaydirma"_s);
    _kaydirma->setFrameShape(QFrame::NoFrame);
    _kaydirma->setWidgetResizable(true);
    _kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _kaydirma->viewport()->setAutoFillBackground(false);
    _govde->setAutoFillBackground(false);
    _kaydirma->setWidget(_govde);
    icerik()->addWidget(_kaydirma, 1);
    _govde->installEventFilter(this);

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _yazDugmesi = dugmeEkle(QString(), true);
    _yazDugmesi->setObjectName(u"yaz"_s);
    // Enter books only from the PIN field.
    _yazDugmesi->setDefault(false);
    connect(_yazDugmesi, &QPushButton::clicked, this, [this] { _yaz(); });

    setMinimumWidth(520);
    kisileriCiz();
    pinCiz();
    urunleriCiz();
    sepetiCiz();
    mesajAyarla(QString());
    // The products come first: a scan made at once lands in the search.
    // The PIN box takes the keyboard when a person is chosen or asked for.
    QTimer::singleShot(0, _arama, [s = _arama] { s->setFocus(); });
}

// Enter in the search field: the product whose barcode was read, else the
// row Down and Up reached, else the only one listed. What was typed then
// goes, for the next product; a text that finds nothing stands selected,
// so that the next scan replaces it.
void PersonelTuketimiPenceresi::aramadaEnter()
{
    std::optional<QString> id;
    if (const std::optional<Product> p = DareIslemleri::barkodlaBul(_d, _arama->text()))
        id = p->id;
    const QModelIndex vurgu = _liste->currentIndex();
    if (!id && vurgu.isValid() && vurgu.row() < _urunler.size())
        id = _urunler[vurgu.row()].id;
    if (!id && _urunler.size() == 1)
        id = _urunler.first().id;
    if (!id) {
        _arama->selectAll();
        return;
    }
    _ekle(*id, 1);
    _arama->clear();
}

void PersonelTuketimiPenceresi::kisileriCiz()
{
    for (Secim* c : std::as_const(_kisiCipleri))
        c->deleteLater();
    _kisiCipleri.clear();
    for (const Kullanici& k : _a.kullanicilar) {
        if (!k.aktif)
            continue;
        auto* c = new Secim(k.ad, k.anahtar() == _kim.anahtar(), [this, k] { _kimSec(k); });
        c->setProperty("anahtar", k.anahtar());
        _kisiCipleri.append(c);
        _kisiKutusu->layout()->addWidget(c);
    }
}

void PersonelTuketimiPenceresi::_kimSec(const Kullanici& k)
{
    _kim = k;
    _pinMetni.clear();
    _pin->clear();
    _pinIzi->sifirla();
    _pinHatasi.clear();
    mesajAyarla(QString());
    for (Secim* c : std::as_const(_kisiCipleri))
        c->seciliAyarla(c->property("anahtar").toString() == _kim.anahtar());
    pinCiz();
    if (_kim.pinVar())
        _pin->setFocus();
}

void PersonelTuketimiPenceresi::pinCiz()
{
    const bool pinVar = _kim.pinVar();
    _pinYok->setVisible(!pinVar);
    _pinYok->setText(_kim.ad + u" için PIN tanımlı değil; PIN sorulmaz."_s);
    _pinKutusu->setVisible(pinVar);
    _pinEtiketi->setText(_kim.ad + u" PIN"_s);
    _pinHata->setText(_pinHatasi);
    _pinHata->setVisible(!_pinHatasi.isEmpty());
    _yazDugmesi->setText(_kim.ad + u" adına düş"_s);
}

void PersonelTuketimiPenceresi::urunleriCiz()
{
    const QString aranan = _aramaMetni.trimmed().toLower();
    _urunler.clear();
    for (const Product& p : _d.urunler) {
        if (!p.aktif)
            continue;
        if (!aranan.isEmpty() && !p.name.toLower().contains(aranan)) {
            const QStringList b = p.barkodlar();
            if (std::none_of(b.begin(), b.end(), [&](const QString& k) { return k.contains(aranan); }))
                continue;
        }
        _urunler.append(p);
    }
    std::stable_sort(_urunler.begin(), _urunler.end(), [](const Product& a, const Product& b) { return a.name < b.name; });
    _liste->doldur(
        int(_urunler.size()),
        [this](int satir, int sutun) {
            const Product& p = _urunler[satir];
            Hucre h;
            if (sutun == 0) {
                h.metin = p.name;
                h.kalinlik = 600;
            } else if (sutun == 1) {
                if (p.stokTakibi)
                    h.metin = u"Stok "_s + QString::number(p.stok);
                h.renk = renk().yaziSoluk;
                h.piksel = 12;
            } else {
                h.simgeler = {StokSimgesi::kutuEkle};
                h.ipuclari = {u"Ekle"_s};
            }
            return h;
        },
        [this](int satir) { return _urunler[satir].id; });
    _liste->parentWidget()->setVisible(!_urunler.isEmpty());
    _urunYok->setVisible(_urunler.isEmpty());
}

void PersonelTuketimiPenceresi::sepetiCiz()
{
    const DareRenk& r = renk();
    while (QLayoutItem* o = _sepetDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    qint64 maliyet = 0;
    for (const auto& [id, adet] : std::as_const(_sepet)) {
        const Product* p = DareIslemleri::urun(_d, id);
        if (p)
            maliyet += adet * p->maliyet;
        auto* satir = new QWidget;
        satir->setObjectName(u"sepetSatiri"_s);
        auto* l = new QHBoxLayout(satir);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(6);
        auto* ad = duzYazi(p ? p->name : QString(), 14, 600, r.yazi);
        ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->addWidget(ad, 1);
        auto* eksi = new QPushButton;
        eksi->setObjectName(u"eksi"_s);
        eksi->setIcon(simge(Simge::eksi, DareRenk::c(r.yazi)));
        eksi->setToolTip(u"Bir azalt"_s);
        eksi->setFixedWidth(44);
        connect(eksi, &QPushButton::clicked, this, [this, id] { _ekle(id, -1); });
        l->addWidget(eksi);
        auto* sayi = duzYazi(QString::number(adet), 15, 800, r.yazi);
        sayi->setObjectName(u"adet"_s);
        sayi->setMinimumWidth(28);
        sayi->setAlignment(Qt::AlignCenter);
        l->addWidget(sayi);
        auto* arti = new QPushButton;
        arti->setObjectName(u"arti"_s);
        arti->setIcon(simge(Simge::arti, DareRenk::c(r.yazi)));
        arti->setToolTip(u"Bir artır"_s);
        arti->setFixedWidth(44);
        connect(arti, &QPushButton::clicked, this, [this, id] { _ekle(id, 1); });
        l->addWidget(arti);
        _sepetDuzeni->addWidget(satir);
    }
    _maliyet->setText(u"Alış maliyeti: "_s + money::formatTl(maliyet));
    _sepetKutusu->setVisible(!_sepet.isEmpty());
}

bool PersonelTuketimiPenceresi::eventFilter(QObject* nesne, QEvent* olay)
{
    // The body's content changed (a basket line, a message, the PIN row).
    if (nesne == _govde && olay->type() == QEvent::LayoutRequest)
        boyAyarla();
    if (nesne == _pin && olay->type() == QEvent::KeyPress && _pinIzi->tus(*static_cast<QKeyEvent*>(olay)))
        return true;
    return TemelDialog::eventFilter(nesne, olay);
}

// As tall as the body, within the window the dialog opens over (the title,
// the buttons and the margins take about 200 px); the body scrolls beyond.
void PersonelTuketimiPenceresi::boyAyarla()
{
    const QWidget* ust = parentWidget() ? parentWidget()->window() : nullptr;
    const int alan = ust ? ust->height() : (screen() ? screen()->availableGeometry().height() : 640);
    _kaydirma->setMinimumHeight(std::min(_govde->sizeHint().height(), std::max(200, alan - 220)));
    if (isVisible())
        adjustSize();
}

void PersonelTuketimiPenceresi::mesajAyarla(const QString& m)
{
    _mesaj = m;
    _mesajYazisi->setText(m);
    _mesajYazisi->setVisible(!m.isEmpty());
}

void PersonelTuketimiPenceresi::_ekle(const QString& urunId, int degisim)
{
    mesajAyarla(QString());
    auto it = std::find_if(_sepet.begin(), _sepet.end(), [&](const auto& e) { return e.first == urunId; });
    const qint64 yeni = (it == _sepet.end() ? 0 : it->second) + degisim;
    if (yeni > 0) {
        if (it == _sepet.end())
            _sepet.append({urunId, yeni});
        else
            it->second = yeni;
    } else if (it != _sepet.end()) {
        _sepet.erase(it);
    }
    sepetiCiz();
}

void PersonelTuketimiPenceresi::_yaz()
{
    const QString ad = _kim.ad;
    if (_sepet.isEmpty()) {
        mesajAyarla(u"Önce ürün seç: listeden ürüne dokun."_s);
        return;
    }
    if (!_kim.pinVar()) {
        if (_kim.anahtar() != _a.secili.anahtar()) {
            mesajAyarla(ad + u" için PIN tanımlı değil. Kullanıcılar ekranından PIN ver ya da "_s + ad
                        + u" kasaya kendi girişiyle girsin."_s);
            return;
        }
    } else {
        if (_pinMetni.isEmpty()) {
            mesajAyarla(ad + u" PIN'ini yukarıdaki PIN kutusuna yaz."_s);
            _pin->setFocus();
            return;
        }
        // Wrong PINs count here as at the lock screen, so the dialog cannot
        // be used to walk through a colleague's PIN.
        const PinAnahtari anahtar{PinKaynagi::personelPenceresi, _kim.anahtar()};
        const Kullanici kim = _kim;
        const QString girilen = _pinMetni;
        // A try ends what was typed: the next keys are judged afresh.
        _pinIzi->sifirla();
        switch (_d.pinDenemeleri.dene(_d, anahtar, ad, [&] { return kim.pinDogru(girilen); })) {
        case PinDenemeSiniri::Sonuc::dogru:
            break;
        case PinDenemeSiniri::Sonuc::yanlis:
        case PinDenemeSiniri::Sonuc::beklemede:
            _pinHatasi = _d.pinDenemeleri.beklemeMetni(anahtar).value_or(u"PIN yanlış"_s);
            _pinBeklemesi->izle(anahtar);
            pinCiz();
            return;
        }
    }
    _sonuc = PersonelTuketimiSonucu{ad, _sepet};
    accept();
}

namespace personel_tuketimi {

void personelTuketimiAc(QWidget* baglam, DareStore& d, AppSettings& a)
{
    QPointer<QWidget> gozcu(baglam);
    Modal<PersonelTuketimiPenceresi> p(baglam, d, a);
    p.exec();
    const std::optional<PersonelTuketimiSonucu> sonuc = p ? p->sonuc() : std::nullopt;
    if (!gozcu || !sonuc || sonuc->sepet.isEmpty())
        return;
    // Only what was booked: a product deleted while the dialog was open
    // is skipped by the booking and is not counted either.
    const qint64 dusen = StokIslemleri::personelTuketimiYaz(d, sonuc->kisi, sonuc->sepet);
    widgets::bildir(baglam, sonuc->kisi + u" adına "_s + QString::number(dusen)
                                + u" ürün stoktan düşüldü (ücretsiz)."_s);
}

} // namespace personel_tuketimi
