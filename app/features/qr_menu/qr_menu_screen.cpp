#include "features/qr_menu/qr_menu_screen.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/kalici_kayit.h"
#include "data/net/bulut.h"
#include "data/parcalar/qr_islemleri.h"
#include "features/baslangic/baslangic.h"
#include "features/shell/odak_yeri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/marka.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/zelvanto_isareti.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <qrencode.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kartGen = 300;
constexpr int kartYuk = 420;
// Cards are saved at this many pixels a logical pixel, enough for print.
constexpr int kayitOlcegi = 3;

const QString modulKapali = u"QR menü modülü kapalı. Ayarlar → Modüller bölümünden \"QR menü\"yü aç."_s;
const QString girisYok = u"QR menü bulut üzerinden çalışır. Önce Ayarlar → Bulut hesabı bölümünden giriş yap."_s;

QLabel* yaziQr(const QString& metin, int piksel, int kalinlik, QRgb renk)
{
    return duzYazi(metin, piksel, kalinlik, renk);
}

// A check mark or a pause mark, drawn: not every font has the glyphs.
QPixmap durumIsareti(bool tamam, QRgb renk, qreal oran)
{
    QPixmap pm(QSize(18, 18) * oran);
    pm.setDevicePixelRatio(oran);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = QColor::fromRgba(renk);
    if (tamam) {
        p.setPen(QPen(c, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{QPointF(3.5, 9.5), QPointF(7.5, 13.5), QPointF(14.5, 4.5)});
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(4, 3, 3.5, 12), 1.2, 1.2);
        p.drawRoundedRect(QRectF(10.5, 3, 3.5, 12), 1.2, 1.2);
    }
    return pm;
}

} // namespace

// --- the strip ------------------------------------------------------------------

QrUyarisi::QrUyarisi(const DareRenk& palet, const QString& metin, QWidget* parent) : QWidget(parent), _metin(metin)
{
    setObjectName(u"qrUyari"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#qrUyari { background: %1; border: 1px solid %2; border-radius: 10px; }"_s.arg(
        QColor::fromRgba(palet.uyariAcik).name(QColor::HexArgb), QColor::fromRgba(palet.uyariKenar).name(QColor::HexArgb)));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(14, 10, 14, 10);
    QLabel* y = duzYazi(metin, 13, 600, palet.uyari);
    y->setWordWrap(true);
    l->addWidget(y, 1);
}

// --- the card -------------------------------------------------------------------

QrKarti::QrKarti(const QString& anahtar, DareStore& d, const Station& s, const QString& adres, QWidget* parent)
    : QWidget(parent), _ad(s.name), _alan(s.alan.trimmed()), _adres(adres),
      _isletme(d.ayarlar ? d.ayarlar->isletmeAdi : QString()),
      _markaRengi(marka::markaRengi(d.ayarlar ? json::enumAdi(d.ayarlar->paket) : QString()))
{
    setObjectName(anahtar);
    setFixedSize(kartGen, kartYuk);
    setAccessibleName(_ad + u" QR kodu"_s);
}

void QrKarti::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF alan(0, 0, kartGen, kartYuk);
    QPainterPath kenar;
    kenar.addRoundedRect(alan, 14, 14);
    p.setClipPath(kenar);
    p.fillPath(kenar, QColor(0x1E, 0x1B, 0x4B));

    // A few rings and dots at the edges.
    p.setBrush(Qt::NoBrush);
    const struct { QPointF m; qreal r; QColor c; } halkalar[] = {
        {{-20, 60}, 70, QColor(0x60, 0xA5, 0xFA, 70)},
        {{kartGen + 30, kartYuk - 40}, 90, QColor(0xF4, 0x72, 0xB6, 70)},
        {{kartGen - 40, -30}, 60, QColor(0xA7, 0x8B, 0xFA, 60)},
    };
    for (const auto& h : halkalar) {
        p.setPen(QPen(h.c, 6));
        p.drawEllipse(h.m, h.r, h.r);
    }
    p.setPen(Qt::NoPen);
    const struct { QPointF m; qreal r; QColor c; } noktalar[] = {
        {{24, kartYuk - 70}, 4, QColor(0xFB, 0xBF, 0x24, 160)},
        {{kartGen - 22, 150}, 3, QColor(0x34, 0xD3, 0x99, 160)},
        {{40, 24}, 3, QColor(0xF4, 0x72, 0xB6, 160)},
    };
    for (const auto& n : noktalar) {
        p.setBrush(n.c);
        p.drawEllipse(n.m, n.r, n.r);
    }

    // The brand at the top right.
    QFont marka = Tema::yazi(10, 800);
    p.setFont(marka);
    const QString markaYazisi = u"zelvanto"_s;
    const qreal markaGen = QFontMetricsF(marka).horizontalAdvance(markaYazisi);
    const QRectF isaret(kartGen - 18 - markaGen - 22, 16, 18, 18);
    ZelvantoIsareti::ciz(p, isaret, Qt::white, QColor::fromRgba(_markaRengi));
    p.setPen(Qt::white);
    p.drawText(QRectF(isaret.right() + 4, 16, markaGen + 4, 18), Qt::AlignLeft | Qt::AlignVCenter, markaYazisi);

    // The table's name, scaled down to the width.
    int boyut = 34;
    QFont ad = Tema::yazi(boyut, 900);
    while (boyut > 10 && QFontMetricsF(ad).horizontalAdvance(_ad) > kartGen - 36)
        ad = Tema::yazi(--boyut, 900);
    p.setFont(ad);
    p.drawText(QRectF(18, 44, kartGen - 36, 46), Qt::AlignCenter, _ad);
    qreal y = 94;
    if (!_alan.isEmpty()) {
        const QFont f = Tema::yazi(10, 700, 1.5);
        p.setFont(f);
        const QString metin = QLocale(QLocale::Turkish).toUpper(_alan);
        const qreal g = QFontMetricsF(f).horizontalAdvance(metin) + 20;
        const QRectF hap((kartGen - g) / 2, y, g, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(hap, 10, 10);
        p.setPen(Qt::white);
        p.drawText(hap, Qt::AlignCenter, metin);
    }
    y = 122;

    // The white square and the code, level H so that the mark in its
    // centre leaves it readable.
    const QRectF kare((kartGen - 176) / 2.0, y, 176, 176);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(kare, 16, 16);
    const QByteArray metin = _adres.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> kod(
        QRcode_encodeString(metin.constData(), 0, QR_ECLEVEL_H, QR_MODE_8, 1), &QRcode_free);
    if (kod && kod->width > 0) {
        const QRectF qr = kare.adjusted(11, 11, -11, -11);
        const qreal m = qr.width() / kod->width;
        QLinearGradient renk(qr.topLeft(), qr.bottomRight());
        renk.setColorAt(0, QColor(0x1D, 0x4E, 0xD8));
        renk.setColorAt(0.5, QColor(0x6D, 0x28, 0xD9));
        renk.setColorAt(1, QColor(0xBE, 0x18, 0x5D));
        QPainterPath moduller;
        for (int i = 0; i < kod->width; ++i)
            for (int j = 0; j < kod->width; ++j)
                if (kod->data[i * kod->width + j] & 1)
                    moduller.addRect(QRectF(qr.left() + j * m, qr.top() + i * m, m, m));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillPath(moduller, renk);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF merkez = qr.center();
        p.setBrush(Qt::white);
        p.drawEllipse(merkez, 18, 18);
        ZelvantoIsareti::ciz(p, QRectF(merkez.x() - 13, merkez.y() - 13, 26, 26), QColor::fromRgba(_markaRengi),
                             QColor::fromRgba(_markaRengi));
    }
    y = kare.bottom() + 16;

    // What a guest can do.
    const struct { QString metin; QColor renk; } etiketler[] = {
        {u"Sipariş ver"_s, QColor(0x34, 0xD3, 0x99)},
        {u"Personel çağır"_s, QColor(0xFB, 0xBF, 0x24)},
        {u"Süre iste"_s, QColor(0x60, 0xA5, 0xFA)},
    };
    const QFont kucuk = Tema::yazi(10, 700);
    p.setFont(kucuk);
    qreal toplam = 0;
    for (const auto& e : etiketler)
        toplam += QFontMetricsF(kucuk).horizontalAdvance(e.metin) + 16;
    toplam += 2 * 6;
    qreal x = (kartGen - toplam) / 2;
    for (const auto& e : etiketler) {
        const qreal g = QFontMetricsF(kucuk).horizontalAdvance(e.metin) + 16;
        QColor zemin = e.renk;
        zemin.setAlpha(60);
        p.setPen(Qt::NoPen);
        p.setBrush(zemin);
        p.drawRoundedRect(QRectF(x, y, g, 22), 11, 11);
        p.setPen(e.renk);
        p.drawText(QRectF(x, y, g, 22), Qt::AlignCenter, e.metin);
        x += g + 6;
    }

    const QString alt = _isletme.trimmed().isEmpty() ? u"Telefonunla okut"_s : _isletme + u" · Telefonunla okut"_s;
    p.setPen(QColor(255, 255, 255, 200));
    p.setFont(Tema::yazi(11, 600));
    p.drawText(QRectF(12, kartYuk - 44, kartGen - 24, 28), Qt::AlignCenter,
               QFontMetrics(p.font()).elidedText(alt, Qt::ElideRight, kartGen - 24));
}

// --- the screen -------------------------------------------------------------------

QrMenuScreen::QrMenuScreen(DareStore& d, AppSettings& a, QWidget* parent) : QWidget(parent), _d(d), _a(a)
{
    setObjectName(u"qrMenuScreen"_s);
    bulut = program::bulut();
    if (KaliciKayit* k = program::kaliciKayit())
        veriKlasoru = k->klasor();
    klasoruAc = [](const QString& klasor) { QDesktopServices::openUrl(QUrl::fromLocalFile(klasor)); };

    _kaydetDugmesi = new QPushButton(cerceveSimgesi(CerceveSimgesi::aktar, Qt::white, 18), u"QR kodlarını kaydet"_s);
    _kaydetDugmesi->setObjectName(u"qrKaydet"_s);
    _kaydetDugmesi->setProperty("dolu", true);
    connect(_kaydetDugmesi, &QPushButton::clicked, this, [this] {
        if (!_kaydediliyor)
            _kaydet();
    });

    auto* tasiyici = new QWidget;
    _govde = new QVBoxLayout(tasiyici);
    _govde->setContentsMargins(0, 0, 0, 0);
    _govde->setSpacing(16);
    auto* sayfa = new Sayfa(u"QR Menü"_s,
                            u"Müşteri masadaki QR kodu telefonuyla okutur; sipariş verir, garson çağırır ya da hesap "
                            u"ister. İstekler Dare ekranının sağ panelinde görünür, siparişler onaylayınca masanın "
                            u"hesabına eklenir."_s,
                            {_kaydetDugmesi}, tasiyici, true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(sayfa);

    connect(&_d, &DareStore::degisti, this, &QrMenuScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &QrMenuScreen::planla);
    if (bulut)
        connect(bulut.data(), &Bulut::durumDegisti, this, &QrMenuScreen::planla);
    yenile();
}

void QrMenuScreen::planla()
{
    if (_planli)
        return;
    _planli = true;
    QTimer::singleShot(0, this, [this] {
        _planli = false;
        yenile();
    });
}

QString QrMenuScreen::adres(const Station& s) const
{
    const QString site = bulut ? bulut->adresler().menuSitesi : BulutAdresleri::varsayilan().menuSitesi;
    return QrIslemleri::qrAdresi(_d, s, site);
}

QString QrMenuScreen::uyariMetni() const
{
    return _uyari ? _uyari->metin() : QString();
}

QString QrMenuScreen::durumMetni() const
{
    return _durum;
}

QrKarti* QrMenuScreen::kart(const QString& masaId) const
{
    const QString anahtar = _kartAnahtarlari.value(masaId);
    return anahtar.isEmpty() ? nullptr : findChild<QrKarti*>(anahtar);
}

void QrMenuScreen::yenile()
{
    // A button of the old content that has the keyboard's focus hands it
    // to its namesake in the new one: a request arriving from a table must
    // not throw a cashier's Tab position back to the start.
    const OdakYeri odak = OdakYeri::al(_govde->parentWidget());
    // The old content goes; a new one is built from the store.
    while (QLayoutItem* o = _govde->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            // Out of the tree at once, so that a card's key names the new one.
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete o;
    }
    const DareRenk& r = renk();
    const bool modul = _a.modulAcik(Modul::qrMenu);
    const bool giris = bulut && bulut->girisYapildi();
    const std::optional<QString> hata = bulut ? bulut->qrHatasi : std::nullopt;
    _kaydetDugmesi->setEnabled(!_kaydediliyor);

    std::optional<QString> uyari;
    if (!modul)
        uyari = modulKapali;
    else if (!giris)
        uyari = girisYok;
    else if (hata)
        uyari = *hata;
    if (uyari) {
        _uyari = new QrUyarisi(r, *uyari);
        _govde->addWidget(_uyari);
    } else {
        _uyari = nullptr;
    }

    // State.
    auto* durum = new QWidget;
    auto* akis = new AkisDuzeni(durum, 14, 8);
    const bool yayinda = modul && giris;
    const bool iyi = yayinda && !hata;
    _durum = yayinda ? u"Menü yayında"_s : u"Menü yayında değil"_s;
    auto* isaret = new QLabel;
    isaret->setPixmap(durumIsareti(iyi, iyi ? r.basari : r.uyari, devicePixelRatioF()));
    isaret->setObjectName(iyi ? u"durumTamam"_s : u"durumBekle"_s);
    auto* satir = new QWidget;
    auto* sl = new QHBoxLayout(satir);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(6);
    sl->addWidget(isaret);
    sl->addWidget(yaziQr(_durum, 14, 700, r.yazi));
    akis->addWidget(satir);
    const json::Object menu = QrIslemleri::qrMenuVerisi(_d);
    akis->addWidget(yaziQr(QString::number(json::jList(json::Okuyucu(menu)["urunler"]).size()) + u" ürün · "_s
                             + QString::number(_d.masalar.size()) + u" masa"_s,
                         13, 500, r.yaziSoluk));
    if (bulut && bulut->sonQrKontrol)
        akis->addWidget(yaziQr(u"Son kontrol: "_s + bulut->sonQrKontrol->toQDateTime().toString(u"HH:mm"_s), 13, 500,
                             r.yaziSoluk));
    if (!_d.qrIstekleri.empty()) {
        QLabel* b = yaziQr(QString::number(_d.qrIstekleri.size()) + u" istek bekliyor (Dare ekranında)"_s, 13, 700,
                         r.uyari);
        b->setObjectName(u"qrBekleyen"_s);
        akis->addWidget(b);
    }
    _yenileDugmesi = new QPushButton(u"Kodları yenile"_s);
    _yenileDugmesi->setObjectName(u"qrYenile"_s);
    _yenileDugmesi->setFlat(true);
    connect(_yenileDugmesi, &QPushButton::clicked, this, [g = QPointer<QrMenuScreen>(this)] {
        QTimer::singleShot(0, g, [g] {
            if (g)
                g->kodlariYenile();
        });
    });
    akis->addWidget(_yenileDugmesi);
    _govde->addWidget(new Panel(u"Durum"_s, QString(), nullptr, durum));

    // Cards.
    auto* kartlar = new QWidget;
    auto* ka = new AkisDuzeni(kartlar, 16, 16);
    for (const Station& s : _d.masalar) {
        QString& anahtar = _kartAnahtarlari[s.id];
        if (anahtar.isEmpty())
            anahtar = u"qrKarti_"_s + QString::number(_kartAnahtarlari.size());
        auto* kutu = new QWidget;
        auto* kl = new QVBoxLayout(kutu);
        kl->setContentsMargins(0, 0, 0, 0);
        kl->setSpacing(6);
        const QString a = adres(s);
        kl->addWidget(new QrKarti(anahtar, _d, s, a));
        auto* kopyala = new QPushButton(u"Adresi kopyala"_s);
        kopyala->setObjectName(u"kopyala_"_s + s.id);
        kopyala->setFlat(true);
        connect(kopyala, &QPushButton::clicked, this, [this, a, ad = s.name] {
            QApplication::clipboard()->setText(a);
            widgets::bildir(this, ad + u" menü adresi kopyalandı"_s);
        });
        kl->addWidget(kopyala, 0, Qt::AlignHCenter);
        ka->addWidget(kutu);
    }
    QWidget* panelIcerigi = kartlar;
    if (_d.masalar.empty()) {
        // Nothing to print yet: the panel says so instead of standing empty.
        delete kartlar;
        auto* bos = new BosDurum(u"Henüz masa yok. Masa ekleyince her masanın QR kartı burada çıkar."_s);
        bos->setObjectName(u"qrMasaYok"_s);
        panelIcerigi = bos;
    }
    _govde->addWidget(new Panel(u"Masaların QR kodları"_s,
                                u"\"QR kodlarını kaydet\" her masanın kartını resim olarak kaydeder; yazdırıp masalara "
                                u"koyabilirsin. Ürün ve fiyat değişince kodu değiştirmen gerekmez, menü kendiliğinden "
                                u"güncellenir."_s,
                                nullptr, panelIcerigi));
    _govde->addStretch(1);
    odak.geriVer(_govde->parentWidget());
}

void QrMenuScreen::kodlariYenile()
{
    QPointer<QrMenuScreen> g(this);
    if (!widgets::onayIste(this, u"Yeni QR kodu üretilsin mi? Masalardaki eski QR kodları çalışmaz olur; yenilerini "
                                 u"yazdırıp koyman gerekir."_s))
        return;
    if (!g)
        return;
    // Every printed code stops working: only a manager may do it.
    if (!onay_penceresi::yetkiOnayi(this, &_a, u"QR kodlarını yenile"_s, _d, Yetki::fiyatDegistirme,
                                    u"Masalardaki QR kodları yenilenecek"_s, true))
        return;
    if (!g)
        return;
    QrIslemleri::qrKoduYenile(_d);
    if (!g)
        return;
    if (bulut) {
        bulut->sonQrMenu.reset();
        bulut->canliGonder();
    }
    yenile();
}

QString QrMenuScreen::dosyaAdi(const QString& masaAdi)
{
    static const QString turkce = u"ÇĞİÖŞÜçğıöşü"_s;
    QString temiz;
    for (QChar c : masaAdi)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || turkce.contains(c)
            || c == u' ' || c == u'_' || c == u'-')
            temiz += c;
    return u"QR "_s + temiz.trimmed() + u".png"_s;
}

void QrMenuScreen::_kaydet()
{
    if (veriKlasoru.isEmpty())
        return;
    _kaydediliyor = true;
    _kaydetDugmesi->setEnabled(false);
    QPointer<QrMenuScreen> g(this);
    const QString klasor = QDir(veriKlasoru).filePath(u"qr_kodlari"_s);
    int sayi = 0;
    std::optional<QString> hata;
    if (!QDir().mkpath(klasor)) {
        hata = u"klasör oluşturulamadı: "_s + klasor;
    } else {
        for (const Station& s : _d.masalar) {
            QrKarti* k = kart(s.id);
            if (!k || !k->isVisible())
                continue;
            QImage resim(k->size() * kayitOlcegi, QImage::Format_ARGB32_Premultiplied);
            resim.setDevicePixelRatio(kayitOlcegi);
            resim.fill(Qt::transparent);
            k->render(&resim);
            if (resim.isNull())
                continue;
            const QString yol = QDir(klasor).filePath(dosyaAdi(s.name));
            if (!resim.save(yol, "PNG")) {
                hata = u"yazılamadı: "_s + yol;
                break;
            }
            ++sayi;
        }
        if (!hata && klasoruAc)
            klasoruAc(klasor);
    }
    if (!g)
        return;
    widgets::bildir(this, hata ? u"QR kodları kaydedilemedi: "_s + *hata
                      : QString::number(sayi) + u" QR kodu kaydedildi: "_s + QDir::toNativeSeparators(klasor));
    _kaydediliyor = false;
    _kaydetDugmesi->setEnabled(true);
}
