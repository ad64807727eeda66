#include "features/pool/qor_pool_paneli.h"

#include "data/dare_store.h"
#include "data/net/servisler.h"
#include "features/shell/modal.h"
#include "features/shell/odak_yeri.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <qrencode.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

} // namespace

// --- the QR picture ----------------------------------------------------------

QrResmi::QrResmi(const QString& metin, int kenar, int bosluk, QWidget* parent)
    : QWidget(parent), _metin(metin), _kenar(kenar), _bosluk(bosluk)
{
    setFixedSize(kenar + 2 * bosluk, kenar + 2 * bosluk);
}

void QrResmi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // White whatever the theme: a camera needs dark modules on light.
    p.fillRect(rect(), Qt::white);
    const QByteArray utf8 = _metin.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> kod(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!kod || kod->width <= 0)
        return;
    const qreal m = qreal(_kenar) / kod->width;
    QPainterPath moduller;
    for (int i = 0; i < kod->width; ++i)
        for (int j = 0; j < kod->width; ++j)
            if (kod->data[i * kod->width + j] & 1)
                moduller.addRect(QRectF(_bosluk + j * m, _bosluk + i * m, m, m));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(moduller, Qt::black);
}

QrPenceresi::QrPenceresi(const QString& masaAdi, const QString& adres, QWidget* parent)
    : TemelDialog(parent, masaAdi + u" · masa tableti"_s)
{
    setObjectName(u"qrPenceresi"_s);
    setFixedWidth(320);
    const DareRenk& r = renk();
    _resim = new QrResmi(adres, 240, 12);
    icerik()->addWidget(_resim, 0, Qt::AlignHCenter);
    auto* a = duzYazi(adres, 13, 600, r.yazi);
    a->setObjectName(u"qrAdres"_s);
    a->setAlignment(Qt::AlignHCenter);
    a->setWordWrap(true);
    a->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    icerik()->addWidget(a);
    auto* ipucu = duzYazi(u"Tabletin kamerasıyla okut; sayfa açılınca masa kendiliğinden eşleşir."_s, 12, 400,
                          r.yaziSoluk);
    ipucu->setAlignment(Qt::AlignHCenter);
    ipucu->setWordWrap(true);
    icerik()->addWidget(ipucu);
    QPushButton* kapat = dugmeEkle(u"Kapat"_s, true);
    kapat->setObjectName(u"kapat"_s);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
}

// --- the panel ---------------------------------------------------------------

QorPoolPaneli::QorPoolPaneli(DareStore& d, QorPool* pool, QWidget* parent) : QWidget(parent), _d(d), _pool(pool)
{
    setObjectName(u"qorPoolPaneli"_s);
    auto* govde = new QWidget;
    _govdeDuzeni = new QVBoxLayout(govde);
    _govdeDuzeni->setContentsMargins(0, 0, 0, 0);
    _govdeDuzeni->setSpacing(10);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new Panel(u"zelvanto QOR-POOL (masa tableti)"_s,
                           u"Masadaki tablete (Android, iPad, Windows) mağazadan zelvanto QOR-POOL uygulamasını kur "
                           u"ve masanın QR kodunu okut ya da kodunu yaz. Uygulama kurmadan da olur: tabletin "
                           u"tarayıcısında aşağıdaki adresi aç. Tablet ve kasa aynı ağda olmalı."_s,
                           nullptr, govde));
    l->addStretch(1);
    connect(&_d, &DareStore::degisti, this, &QorPoolPaneli::planla);
    if (_pool) {
        connect(_pool, &QorPool::degisti, this, &QorPoolPaneli::planla);
        // The interfaces are read once per opening, after the panel is up.
        QPointer<QorPoolPaneli> bekci(this);
        QTimer::singleShot(0, this, [bekci] {
            if (bekci && bekci->_pool)
                bekci->adreslerGeldi(bekci->_pool->adresler());
        });
    }
    yenile();
}

void QorPoolPaneli::adreslerGeldi(QStringList adresler)
{
    _adresler = std::move(adresler);
    yenile();
}

void QorPoolPaneli::planla()
{
    if (std::exchange(_planli, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (_planli)
            yenile();
    });
}

void QorPoolPaneli::yenile()
{
    _planli = false;
    const DareRenk& r = renk();
    // A row's button that has the keyboard's focus hands it to the same
    // button of the same table once the rows are built anew: a tablet
    // connecting must not throw a cashier's Tab position away.
    QWidget* govde = _govdeDuzeni->parentWidget();
    const OdakYeri odak = OdakYeri::al(govde, {"masa"});
    while (QLayoutItem* o = _govdeDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }

    QLabel* ilk = nullptr;
    if (_pool && _pool->hata()) {
        ilk = duzYazi(*_pool->hata(), 13, 700, r.uyari);
    } else {
        ilk = duzYazi(u"Tabletin açacağı adres: "_s
                          + (_adresler.isEmpty() ? u"bulunamadı"_s : _adresler.join(u"  ·  "_s)),
                      13, 700, r.yazi);
        ilk->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    ilk->setObjectName(u"poolAdres"_s);
    ilk->setWordWrap(true);
    _govdeDuzeni->addWidget(ilk);

    // Listing a table gives it a code when it has none; collect the tables
    // first, since making a code may notify the store.
    QList<Station> bilardolar;
    for (const Station& s : _d.masalar)
        if (s.bilardo())
            bilardolar << s;
    if (bilardolar.isEmpty()) {
        auto* bos = new BosDurum(u"Henüz bilardo masası yok. Bilardo masası ekleyince tablet kodu burada çıkar."_s);
        bos->setObjectName(u"poolMasaYok"_s);
        _govdeDuzeni->addWidget(bos);
    }
    for (const Station& s : bilardolar) {
        const QString kodMetni = _d.poolKodu(s.id);
        auto* ad = duzYazi(s.name, 14, 700, r.yazi);

        auto* kod = new QLabel(kodMetni);
        kod->setObjectName(u"poolKodu"_s);
        kod->setTextFormat(Qt::PlainText);
        QFont kf = Tema::yazi(22, 800, 2);
        kod->setFont(kf);
        kod->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

        const bool bagli = _pool && !_pool->soketler().value(s.id).empty();
        const QRgb durumRengi = bagli ? r.basari : r.yaziSoluk;
        auto* durumKutusu = new QWidget;
        auto* dl = new QHBoxLayout(durumKutusu);
        dl->setContentsMargins(0, 0, 0, 0);
        dl->setSpacing(6);
        dl->addWidget(new DurumNoktasi(durumRengi));
        auto* durum = duzYazi(bagli ? u"Tablet bağlı"_s : u"Bağlı değil"_s, 13, 600, durumRengi);
        durum->setObjectName(u"poolDurumu"_s);
        dl->addWidget(durum);
        dl->addStretch(1);

        auto* qr = new QPushButton(u"QR göster"_s);
        qr->setObjectName(u"qrGoster"_s);
        qr->setEnabled(!_adresler.isEmpty());
        // The dialogs open from the loop, not inside the click: a redraw
        // while one is open replaces the buttons.
        connect(qr, &QPushButton::clicked, this, [this, id = s.id] {
            QTimer::singleShot(0, this, [this, id] {
                if (!_adresler.isEmpty())
                    _qrGoster(id, _adresler.first() + u"/?kod="_s + _d.poolKodu(id));
            });
        });
        auto* yenileDugme = new QPushButton(u"Kodu yenile"_s);
        yenileDugme->setObjectName(u"poolKoduYenile"_s);
        connect(yenileDugme, &QPushButton::clicked, this, [this, id = s.id, ad = s.name] {
            QTimer::singleShot(0, this, [this, id, ad] {
                DareStore& d = _d;
                if (widgets::onayIste(window(), ad + u" için yeni tablet kodu üretilsin mi? Masadaki tablet yeni "
                                                       u"kodla yeniden eşleşmeli."_s))
                    d.poolKoduYenile(id);
            });
        });

        auto* satir = new TabloSatiri({ad, kod, durumKutusu, qr, yenileDugme}, {3, 2, 3, 2, 2});
        satir->setObjectName(u"poolSatiri"_s);
        satir->setProperty("masa", s.id);
        _govdeDuzeni->addWidget(satir);
    }
    odak.geriVer(govde);
}

void QorPoolPaneli::_qrGoster(const QString& masaId, const QString& adres)
{
    const Station* s = _d.stationById(masaId);
    Modal<QrPenceresi> p(this, s ? s->name : QString(), adres);
    p.exec();
}
