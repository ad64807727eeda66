#include "features/ek_hizmet/ek_hizmet_penceresi.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/ayarlar/ayar_bolumu.h"
#include "features/ek_hizmet/hizmet_adet_satiri.h"
#include "features/ek_hizmet/usb_satiri.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A section: its bold heading, then the list it holds.
QWidget* bolum(const QString& baslik, const QString& ad, QVBoxLayout*& liste)
{
    auto* w = new QWidget;
    w->setObjectName(ad);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    l->addWidget(duzYazi(baslik, 15, 700, renk().yazi));
    liste = new QVBoxLayout;
    liste->setContentsMargins(0, 0, 0, 0);
    liste->setSpacing(6);
    l->addLayout(liste);
    return w;
}

void bosaltPencere(QVBoxLayout* l)
{
    while (QLayoutItem* o = l->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete o;
    }
}

QString ekipmanFiyati(const Ekipman& e)
{
    return money::formatTl(e.fiyat) + (e.saatlik ? u" / saat"_s : u" / oturum"_s);
}

} // namespace

QString kademeYazisi(const YaziciHizmeti& h)
{
    QStringList parcalar;
    for (const YaziciKademesi& k : h.kademeler)
        parcalar << QString::number(k.adet) + u"+ adet: "_s + money::formatTl(k.fiyat);
    return parcalar.join(u" · "_s);
}

void ekHizmetPenceresi(QWidget* baglam, DareStore& d, const QString& masaId)
{
    if (!d.oturumlar.find(masaId))
        return;
    Modal<EkHizmetPenceresi> p(baglam, d, masaId);
    p.exec();
}

EkHizmetPenceresi::EkHizmetPenceresi(DareStore& d, const QString& masaId, QWidget* parent)
    : TemelDialog(parent), _d(d), _masaId(masaId), _planlayici(new QTimer(this))
{
    setObjectName(u"ekHizmetPenceresi"_s);
    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 12, 0);
    l->setSpacing(20);
    _ekipman = bolum(u"Ücretli ekipman"_s, u"ekipmanBolumu"_s, _ekipmanListe);
    _hizmet = bolum(u"Yazıcı ve tarayıcı"_s, u"hizmetBolumu"_s, _hizmetListe);
    QVBoxLayout* usbListe = nullptr;
    _usb = bolum(u"USB veri"_s, u"usbBolumu"_s, usbListe);
    _usbSatiri = new UsbSatiri(_d, _masaId);
    usbListe->addWidget(_usbSatiri);
    _wifi = bolum(u"Wi-Fi"_s, u"wifiBolumu"_s, _wifiListe);
    for (QWidget* w : {_ekipman, _hizmet, _usb, _wifi})
        l->addWidget(w);
    l->addStretch(1);

    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setWidget(govde);
    kaydirma->setFixedWidth(560 + 12);
    icerik()->addWidget(kaydirma);

    _kapat = dugmeEkle(u"Kapat"_s, false);
    _kapat->setObjectName(u"kapat"_s);
    connect(_kapat, &QPushButton::clicked, this, &QDialog::accept);

    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &EkHizmetPenceresi::yenile);
    connect(&_d, &DareStore::degisti, this, &EkHizmetPenceresi::planla);
    yenile();
    // As tall as the sections need, within the window that holds it.
    const int enFazla = parent ? qMax(300, parent->window()->height() - 230) : 720;
    kaydirma->setMinimumHeight(qMin(enFazla, govde->sizeHint().height()));
    kaydirma->setMaximumHeight(enFazla);
}

void EkHizmetPenceresi::planla()
{
    _planlayici->start();
}

void EkHizmetPenceresi::yenile()
{
    _planlayici->stop();
    const Session* s = _d.oturumlar.find(_masaId);
    if (!s) {
        // The bill was closed or moved elsewhere: nothing is left to sell here.
        if (isVisible())
            reject();
        for (QWidget* w : {_ekipman, _hizmet, _usb, _wifi})
            w->hide();
        return;
    }
    basligiDegistir(s->station.name + u" · ek hizmet"_s);
    ekipmanCiz(*s, _d.modul(Modul::ekipman) && !s->oyunsuz);
    hizmetCiz(_d.modul(Modul::yaziciTarayici));
    const bool usb = _d.modul(Modul::usbUcret) && s->station.psType == u"PC"_s;
    _usb->setVisible(usb);
    if (usb)
        _usbSatiri->yenile();
    wifiCiz(_d.modul(Modul::wifiSatis));
}

void EkHizmetPenceresi::ekipmanCiz(const Session& s, bool acik)
{
    _ekipman->setVisible(acik);
    if (!acik)
        return;
    QString imza = _d.ekipmanlar.isEmpty() ? u"-"_s : QString();
    for (const Ekipman& e : _d.ekipmanlar)
        imza += e.id + u'\x1f' + e.ad + u'\x1f' + ekipmanFiyati(e) + u'\x1e';
    // Definitions change rarely while the dialog is open; the switches stay
    // (and with them the focus) when only the session changed.
    if (imza != _ekipmanImza) {
        _ekipmanImza = imza;
        bosaltPencere(_ekipmanListe);
        _anahtarlar.clear();
        if (_d.ekipmanlar.isEmpty()) {
            auto* bos = duzYazi(u"Ekipman tanımlı değil. Yönetici \"Ek hizmetler\" ekranından ekler."_s, 13, 400,
                                renk().yaziSoluk);
            bos->setWordWrap(true);
            _ekipmanListe->addWidget(bos);
        }
        for (const Ekipman& e : _d.ekipmanlar) {
            const QString id = e.id;
            auto* a = new AyarAnahtari(e.ad, ekipmanFiyati(e), false, [this, id](bool tak) {
                const std::optional<QString> hata = tak ? EkHizmetIslemleri::ekipmanTak(_d, _masaId, id)
                                                        : EkHizmetIslemleri::ekipmanCikar(_d, _masaId, id);
                if (hata) {
                    widgets::bildir(this, *hata);
                    // The store did not change: put the switch back as it holds.
                    yenile();
                }
            });
            a->setObjectName(u"ekipman:"_s + id);
            _anahtarlar.insert(id, a);
            _ekipmanListe->addWidget(a);
        }
    }
    for (auto it = _anahtarlar.cbegin(); it != _anahtarlar.cend(); ++it) {
        bool takili = false;
        for (const OturumEkipmani& oe : s.ekipmanlar)
            if (oe.ekipmanId == it.key() && !oe.bit)
                takili = true;
        it.value()->ayarla(takili);
        it.value()->kutu()->setEnabled(!s.endedAt);
    }
}

void EkHizmetPenceresi::hizmetCiz(bool acik)
{
    _hizmet->setVisible(acik);
    if (!acik)
        return;
    // The rows are kept by the service's id, so a half-typed count survives
    // every sale and every change from elsewhere.
    QMap<QString, HizmetAdetSatiri*> kalan;
    for (const YaziciHizmeti& h : _d.yaziciHizmetleri) {
        const qint64 hesaptaki = EkHizmetIslemleri::hizmetAdedi(_d, _masaId, h.id);
        HizmetAdetSatiri* satir = _satirlar.take(h.id);
        if (satir) {
            satir->guncelle(h, hesaptaki);
        } else {
            const QString id = h.id;
            satir = new HizmetAdetSatiri(
                h, hesaptaki, [this, id](qint64 adet, std::optional<qint64> toplam, std::function<void()> bitti) {
                    // The row's copy names the service should it have gone
                    // meanwhile; the store then says it is not found.
                    YaziciHizmeti x;
                    x.id = id;
                    if (HizmetAdetSatiri* r = _satirlar.value(id))
                        x = r->hizmet();
                    for (const YaziciHizmeti& y : _d.yaziciHizmetleri)
                        if (y.id == id)
                            x = y;
                    hizmetSat(x, adet, toplam);
                    bitti();
                });
        }
        kalan.insert(h.id, satir);
    }
    for (HizmetAdetSatiri* eski : std::as_const(_satirlar)) {
        _hizmetListe->removeWidget(eski);
        eski->hide();
        eski->setParent(nullptr);
        eski->deleteLater();
    }
    _satirlar = kalan;
    // In the order of the list; a row moved in the layout keeps its focus.
    int i = 0;
    for (const YaziciHizmeti& h : _d.yaziciHizmetleri) {
        HizmetAdetSatiri* satir = _satirlar.value(h.id);
        if (_hizmetListe->indexOf(satir) != i) {
            _hizmetListe->removeWidget(satir);
            _hizmetListe->insertWidget(i, satir);
        }
        satir->show();
        ++i;
    }
}

void EkHizmetPenceresi::hizmetSat(const YaziciHizmeti& h, qint64 adet, std::optional<qint64> toplam)
{
    QPointer<EkHizmetPenceresi> g(this);
    const Session* s = _d.oturumlar.find(_masaId);
    const QString masa = s ? s->station.name : _masaId;
    std::optional<QString> onaylayan;
    if (toplam) {
        const QString islem = masa + u" hesabında "_s + QString::number(adet) + u" × "_s + h.ad + u" tutarını "_s
                              + money::formatTl(*toplam) + u" yazmak"_s;
        onaylayan = onay_penceresi::yetkiOnayi(this, _d.ayarlar, islem, _d, Yetki::fiyatDegistirme);
        // Nobody approved: nothing is sold, and there is nothing to say.
        if (!onaylayan || !g)
            return;
    }
    EkHizmetIslemleri::HizmetSatisi satis;
    satis.adet = adet;
    satis.toplam = toplam;
    satis.onaylayan = onaylayan;
    const std::optional<QString> hata = EkHizmetIslemleri::hizmetSat(_d, _masaId, h.id, satis);
    if (g)
        widgets::bildir(this, hata ? *hata : QString::number(adet) + u" × "_s + h.ad + u" hesaba eklendi."_s);
}

void EkHizmetPenceresi::wifiCiz(bool acik)
{
    _wifi->setVisible(acik);
    if (!acik)
        return;
    QString imza = _d.wifiPaketleri.isEmpty() ? u"-"_s : QString();
    for (const WifiPaketi& p : _d.wifiPaketleri)
        imza += p.id + u'\x1e';
    if (imza != _wifiImza) {
        _wifiImza = imza;
        bosaltPencere(_wifiListe);
        _wifiDugmeleri.clear();
        if (_d.wifiPaketleri.isEmpty()) {
            auto* bos = duzYazi(u"Wi-Fi paketi tanımlı değil. Yönetici \"Ek hizmetler\" ekranından ekler."_s, 13, 400,
                                renk().yaziSoluk);
            bos->setWordWrap(true);
            _wifiListe->addWidget(bos);
        }
        for (const WifiPaketi& p : _d.wifiPaketleri) {
            auto* b = new QPushButton;
            b->setObjectName(u"wifi:"_s + p.id);
            b->setAutoDefault(false);
            const QString id = p.id;
            connect(b, &QPushButton::clicked, this, [this, id] {
                for (const WifiPaketi& x : _d.wifiPaketleri)
                    if (x.id == id) {
                        const WifiPaketi kopya = x;
                        _wifiSat(kopya);
                        return;
                    }
            });
            _wifiDugmeleri.insert(p.id, b);
            _wifiListe->addWidget(b);
        }
    }
    for (const WifiPaketi& p : _d.wifiPaketleri) {
        QPushButton* b = _wifiDugmeleri.value(p.id);
        const int kalan = EkHizmetIslemleri::wifiKalan(_d, p.id);
        b->setText(p.ad + u" · "_s + money::formatTl(p.fiyat) + u" · "_s + QString::number(kalan) + u" kod"_s);
        b->setEnabled(kalan > 0);
    }
}

void EkHizmetPenceresi::_wifiSat(const WifiPaketi& paket)
{
    QPointer<EkHizmetPenceresi> g(this);
    const auto [hata, kod] = EkHizmetIslemleri::wifiSat(_d, _masaId, paket.id);
    if (hata) {
        widgets::bildir(this, *hata);
        return;
    }
    if (!g || !kod)
        return;
    Modal<WifiKoduPenceresi> p(this, paket.ad, *kod);
    p.exec();
}

WifiKoduPenceresi::WifiKoduPenceresi(const QString& paketAdi, const QString& kod, QWidget* parent)
    : TemelDialog(parent, u"Wi-Fi · "_s + paketAdi)
{
    setObjectName(u"wifiKoduPenceresi"_s);
    const DareRenk& r = renk();
    auto* bilgi = duzYazi(u"Bu kodu müşteriye ver. Hesaba eklendi."_s, 14, 400, r.yazi);
    bilgi->setWordWrap(true);
    icerik()->addWidget(bilgi);
    _kod = duzYazi(kod, 32, 800, r.yazi);
    _kod->setObjectName(u"kod"_s);
    _kod->setAlignment(Qt::AlignCenter);
    _kod->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    _kod->setMinimumWidth(320);
    icerik()->addWidget(_kod);
    _tamam = dugmeEkle(u"Tamam"_s, true);
    _tamam->setObjectName(u"tamam"_s);
    connect(_tamam, &QPushButton::clicked, this, &QDialog::accept);
}
