#include "features/pc_kontrol/pc_ekran_penceresi.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ajan_sunucusu.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/olay_islemleri.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace ekran_kaydi {

namespace {

QString iki(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

bool izinli(QChar c)
{
    static const QString turkce = u"ÇĞİÖŞÜçğıöşü"_s;
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u' '
           || u == u'_' || u == u'-' || turkce.contains(c);
}

// One thread, so the frames reach the disk in the order they came.
QThreadPool& yaziHavuzu()
{
    static QThreadPool* h = [] {
        auto* p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *h;
}

} // namespace

QString klasorAdi(const QString& istasyonAdi, const Tarih& an)
{
    QString temiz;
    for (const QChar c : istasyonAdi)
        if (izinli(c))
            temiz += c;
    return temiz.trimmed() + u' ' + QString::number(an.yil()) + u'-' + iki(an.ay()) + u'-' + iki(an.gun()) + u' '
           + iki(an.saat()) + u'.' + iki(an.dakika()) + u'.' + iki(an.saniye());
}

QString kareAdi(qint64 sira)
{
    return QString::number(sira).rightJustified(5, u'0') + u".jpg"_s;
}

QByteArray oynatSayfasi(const QString& istasyonAdi, const QStringList& kareler)
{
    // The station's name is the venue's text: it goes in as text, never as
    // markup or script.
    const QString ad = istasyonAdi.toHtmlEscaped();
    QStringList liste;
    for (const QString& k : kareler)
        liste << u'"' + k + u'"';
    const QString sayfa =
        u"<!DOCTYPE html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n<title>"_s + ad
        + u" ekran kaydı</title>\n<style>\nbody { margin: 0; background: #000; color: #ccc; font-family: sans-serif; }\n"
          u"#ust { padding: 8px 12px; font-size: 14px; }\n#kare { display: block; width: 100%; }\n</style>\n</head>\n"
          u"<body>\n<div id=\"ust\">"_s
        + ad + u" · "_s + QString::number(kareler.size())
        + u" görüntü (2 saniyede bir) · <span id=\"sira\"></span></div>\n<img id=\"kare\" alt=\"\">\n<script>\n"
          u"var kareler = ["_s
        + liste.join(u", "_s)
        + u"];\nvar i = 0;\nvar kare = document.getElementById(\"kare\");\n"
          u"var sira = document.getElementById(\"sira\");\n"
          u"function goster() {\n  kare.src = kareler[i];\n  sira.textContent = (i + 1) + \" / \" + kareler.length;\n}\n"
          u"if (kareler.length > 0) {\n  goster();\n  setInterval(function () {\n"
          u"    i = (i + 1) % kareler.length;\n    goster();\n  }, "_s
        + QString::number(kareSuresiMs) + u");\n}\n</script>\n</body>\n</html>\n"_s;
    return sayfa.toUtf8();
}

Platform& platform()
{
    static Platform p{
        [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); },
        [](const QString& klasor) {
#ifdef Q_OS_WIN
            // The path is explorer's only argument; no command interpreter.
            return QProcess::startDetached(u"explorer"_s, {klasor});
#else
            return QDesktopServices::openUrl(QUrl::fromLocalFile(klasor));
#endif
        },
    };
    return p;
}

void sirayaEkle(std::function<void()> is, QObject* baglam, std::function<void()> bitince)
{
    QPointer<QObject> hedef(baglam);
    const bool baglamli = baglam != nullptr;
    yaziHavuzu().start([is = std::move(is), hedef, baglamli, bitince = std::move(bitince)] {
        if (is)
            is();
        if (!bitince)
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [hedef, baglamli, bitince] {
                if (!baglamli || hedef)
                    bitince();
            },
            Qt::QueuedConnection);
    });
}

} // namespace ekran_kaydi

// --- the frame picture -------------------------------------------------------

KareGorunumu::KareGorunumu(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(64, 42);
}

void KareGorunumu::kareAyarla(const std::optional<QByteArray>& jpeg)
{
    _resim = jpeg ? QImage::fromData(*jpeg, "JPEG") : QImage();
    update();
}

void KareGorunumu::yaziAyarla(const QString& metin)
{
    _yazi = metin;
    update();
}

void KareGorunumu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!_resim.isNull()) {
        const QSize boyut = _resim.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect hedef(QPoint((width() - boyut.width()) / 2, (height() - boyut.height()) / 2), boyut);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(hedef, _resim);
        return;
    }
    p.setPen(QColor(0xCC, 0xCC, 0xCC));
    p.setFont(Tema::yazi(13, 500));
    p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, _yazi);
}

// --- the viewer --------------------------------------------------------------

namespace {

const QString baglantiKapali = u"zelvanto QOR bağlantısı kapalı."_s;

QSize oraninda(QWidget* baglam, double en, double boy, QSize yedek)
{
    QWidget* w = baglam ? baglam->window() : nullptr;
    if (!w || w->width() < 200)
        return yedek;
    return QSize(int(w->width() * en), int(w->height() * boy));
}

} // namespace

PcEkranPenceresi::PcEkranPenceresi(DareStore& d, JovaSunucu* jova, const QString& masaId, QStringList siralama,
                                     QWidget* parent)
    : QDialog(parent), _d(d), _jova(jova), _id(masaId),
      _siralama(siralama.isEmpty() ? QStringList{masaId} : std::move(siralama)), _zamanlayici(new QTimer(this))
{
    setObjectName(u"pcEkranPenceresi"_s);
    setModal(true);
    resize(oraninda(parent, 0.8, 0.8, QSize(1024, 680)));
    const DareRenk& r = renk();

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(12, 12, 12, 12);
    l->setSpacing(10);
    auto* ust = new QHBoxLayout;
    ust->setSpacing(10);
    const bool adimli = _siralama.size() >= 2;
    _onceki = new QPushButton(u"Önceki PC"_s);
    _onceki->setObjectName(u"oncekiPc"_s);
    _onceki->setVisible(adimli);
    connect(_onceki, &QPushButton::clicked, this, [this] { _gec(-1); });
    ust->addWidget(_onceki);
    _baslik = duzYazi(QString(), 16, 700, r.yazi);
    _baslik->setObjectName(u"ekranBasligi"_s);
    ust->addWidget(_baslik);
    _sonraki = new QPushButton(u"Sonraki PC"_s);
    _sonraki->setObjectName(u"sonrakiPc"_s);
    _sonraki->setVisible(adimli);
    connect(_sonraki, &QPushButton::clicked, this, [this] { _gec(+1); });
    ust->addWidget(_sonraki);
    ust->addWidget(duzYazi(u"Müşteri ekranında izlendiği yazar"_s, 12, 400, r.yaziSoluk));
    ust->addStretch(1);
    _kayitDugme = new QPushButton;
    _kayitDugme->setObjectName(u"kayitDugmesi"_s);
    _kayitDugme->setVisible(_yonetici());
    connect(_kayitDugme, &QPushButton::clicked, this, [this] {
        if (_kayitKlasoru)
            _kayitBitir(true);
        else
            _kayitBaslat();
    });
    ust->addWidget(_kayitDugme);
    auto* kapat = new QPushButton(u"Kapat"_s);
    kapat->setObjectName(u"kapat"_s);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    ust->addWidget(kapat);
    l->addLayout(ust);
    _gorunum = new KareGorunumu;
    _gorunum->setObjectName(u"ekranGorunumu"_s);
    l->addWidget(_gorunum, 1);

    _bagla();
    _zamanlayici->setInterval(5000);
    connect(_zamanlayici, &QTimer::timeout, this, &PcEkranPenceresi::_iste);
    _zamanlayici->start();
}

PcEkranPenceresi::~PcEkranPenceresi()
{
    if (!_kapandi)
        done(QDialog::Rejected);
}

void PcEkranPenceresi::done(int sonuc)
{
    if (!std::exchange(_kapandi, true)) {
        _zamanlayici->stop();
        if (_kayitKlasoru)
            _kayitBitir(false);
        _birak();
    }
    QDialog::done(sonuc);
}

QString PcEkranPenceresi::_ad(const QString& id) const
{
    const Station* s = _d.stationById(id);
    return s ? s->name : QString();
}

bool PcEkranPenceresi::_yonetici() const
{
    return _d.ayarlar && _d.ayarlar->secili.rol == Rol::yonetici;
}

void PcEkranPenceresi::basligiYenile()
{
    _baslik->setText(_ad(_id) + u" · canlı ekran"_s);
    setWindowTitle(_baslik->text());
    const DareRenk& r = renk();
    if (_kayitKlasoru) {
        _kayitDugme->setText(u"Kaydı bitir · "_s + QString::number(_sayac));
        QPixmap pm(14, 14);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.fillRect(QRect(2, 2, 10, 10), DareRenk::c(r.yazi));
        p.end();
        _kayitDugme->setIcon(QIcon(pm));
    } else {
        _kayitDugme->setText(u"Kaydet"_s);
        QPixmap pm(14, 14);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(DareRenk::hataKirmizi));
        p.drawEllipse(QRectF(2, 2, 10, 10));
        p.end();
        _kayitDugme->setIcon(QIcon(pm));
    }
}

void PcEkranPenceresi::goruntuyuYenile()
{
    if (!_tutucu) {
        _gorunum->kareAyarla(std::nullopt);
        _gorunum->yaziAyarla(baglantiKapali);
        return;
    }
    const std::optional<QByteArray>& kare = _tutucu->deger();
    _gorunum->kareAyarla(kare);
    _gorunum->yaziAyarla(_durum.value_or(u"Görüntü bekleniyor…"_s));
}

void PcEkranPenceresi::_bagla()
{
    _tutucu = _jova ? _jova->ekran(_id) : nullptr;
    if (_tutucu)
        connect(_tutucu, &JovaKareTutucu::degisti, this, [this] {
            _yeniKare();
            goruntuyuYenile();
        });
    OlayIslemleri::olayKaydet(_d, u"ekran_izleme"_s, _ad(_id) + u" ekranı kasadan izlendi ("_s + _d.cashier() + u")"_s);
    _durum.reset();
    basligiYenile();
    goruntuyuYenile();
    _iste();
}

void PcEkranPenceresi::_birak()
{
    if (_tutucu)
        disconnect(_tutucu, nullptr, this, nullptr);
    if (_tutucu && _jova)
        _jova->izlemeBitti(_id);
    _tutucu = nullptr;
}

void PcEkranPenceresi::_iste()
{
    const std::optional<QString> yeni = _jova ? _jova->ekranIste(_id, false) : std::optional<QString>(baglantiKapali);
    if (yeni == _durum)
        return;
    _durum = yeni;
    goruntuyuYenile();
}

void PcEkranPenceresi::_yeniKare()
{
    if (!_kayitKlasoru || !_tutucu || !_tutucu->deger())
        return;
    ++_sayac;
    const QString dosya = QDir::toNativeSeparators(*_kayitKlasoru + u'/' + ekran_kaydi::kareAdi(_sayac));
    ekran_kaydi::sirayaEkle([dosya, veri = *_tutucu->deger()] {
        // A frame that cannot be written is skipped; the page still names it.
        QFile f(dosya);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(veri);
    });
    basligiYenile();
}

void PcEkranPenceresi::bildirHata(const QString& metin)
{
    widgets::bildir(this, metin, 4000);
}

void PcEkranPenceresi::_kayitBaslat()
{
    if (_kayitKlasoru || !_yonetici())
        return;
    const QString belgeler = ekran_kaydi::platform().belgeler ? ekran_kaydi::platform().belgeler() : QString();
    if (belgeler.isEmpty()) {
        bildirHata(u"Kayıt başlatılamadı: belgeler klasörü bulunamadı."_s);
        return;
    }
    const QString klasor = QDir::toNativeSeparators(QDir::cleanPath(
        belgeler + u'/' + QString::fromUtf16(ekran_kaydi::anaKlasorAdi) + u'/'
        + ekran_kaydi::klasorAdi(_ad(_id), saat::simdi())));
    if (!QDir().mkpath(QDir::fromNativeSeparators(klasor))) {
        bildirHata(u"Kayıt başlatılamadı: "_s + klasor + u" klasörü oluşturulamadı."_s);
        return;
    }
    OlayIslemleri::olayKaydet(_d, u"ekran_izleme"_s,
                              _ad(_id) + u" ekranı kaydedilmeye başlandı · bu bilgisayara ("_s + _d.cashier() + u")"_s);
    _kayitKlasoru = klasor;
    _sayac = 0;
    basligiYenile();
    _yeniKare();
}

void PcEkranPenceresi::_kayitBitir(bool klasoruAc, std::function<void()> bitince)
{
    if (!_kayitKlasoru) {
        if (bitince)
            bitince();
        return;
    }
    const QString klasor = *std::exchange(_kayitKlasoru, std::nullopt);
    QStringList kareler;
    for (qint64 i = 1; i <= _sayac; ++i)
        kareler << ekran_kaydi::kareAdi(i);
    _sayac = 0;
    if (!_kapandi)
        basligiYenile();

    // The page is written after every frame before it; the rest goes on
    // even when the viewer has closed in between, as long as the store is
    // still the program's.
    QPointer<DareStore> d(&_d);
    const QString ad = _ad(_id);
    QPointer<PcEkranPenceresi> bekci(this);
    auto yazildi = std::make_shared<bool>(false);
    const QString sayfa = QDir::toNativeSeparators(QDir::fromNativeSeparators(klasor) + u"/oynat.html"_s);
    ekran_kaydi::sirayaEkle(
        [sayfa, ad, kareler, yazildi] {
            QSaveFile f(sayfa);
            if (f.open(QIODevice::WriteOnly) && f.write(ekran_kaydi::oynatSayfasi(ad, kareler)) >= 0)
                *yazildi = f.commit();
        },
        nullptr,
        [d, ad, klasor, kareler, yazildi, klasoruAc, bekci, bitince] {
            if (*yazildi && d) {
                OlayIslemleri::olayKaydet(*d, u"ekran_izleme"_s,
                                          ad + u" ekran kaydı bitti · "_s + QString::number(kareler.size())
                                              + u" görüntü · "_s + klasor);
                if (klasoruAc && ekran_kaydi::platform().klasorAc)
                    (void)ekran_kaydi::platform().klasorAc(klasor);
            }
            if (bekci && !bekci->_kapandi)
                bekci->basligiYenile();
            if (bitince)
                bitince();
        });
}

void PcEkranPenceresi::_gec(int adim)
{
    if (_siralama.size() < 2)
        return;
    QPointer<PcEkranPenceresi> bekci(this);
    auto devam = [bekci, adim] {
        if (!bekci || bekci->_kapandi)
            return;
        const qsizetype n = bekci->_siralama.size();
        const qsizetype yer = std::max<qsizetype>(0, bekci->_siralama.indexOf(bekci->_id));
        const qsizetype yeni = ((yer + adim) % n + n) % n;
        bekci->_birak();
        bekci->_id = bekci->_siralama[yeni];
        bekci->_bagla();
    };
    if (_kayitKlasoru)
        _kayitBitir(false, devam);
    else
        devam();
}

// --- the wall ----------------------------------------------------------------

namespace {

// One PC's tile: its picture and a caption strip; a tap opens its viewer.
class Karo final : public QWidget
{
public:
    Karo(const QString& id, std::function<void()> dokununca) : _dokununca(std::move(dokununca))
    {
        setObjectName(u"ekranKarosu"_s);
        setProperty("masa", id);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(1, 1, 1, 1);
        l->setSpacing(0);
        gorunum = new KareGorunumu;
        l->addWidget(gorunum, 1);
        alt = duzYazi(QString(), 12, 600, 0xFFEEEEEE);
        alt->setObjectName(u"karoAlti"_s);
        alt->setContentsMargins(8, 3, 8, 3);
        alt->setAutoFillBackground(true);
        alt->setStyleSheet(u"background: rgba(0,0,0,180); color: #eee;"_s);
        l->addWidget(alt);
        if (_dokununca)
            setCursor(Qt::PointingHandCursor);
    }
    KareGorunumu* gorunum;
    QLabel* alt;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(DareRenk::c(renk().kenar), 1));
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && _dokununca)
            _dokununca();
    }

private:
    std::function<void()> _dokununca;
};

} // namespace

TopluEkran::TopluEkran(DareStore& d, JovaSunucu* jova, QWidget* parent)
    : QDialog(parent), _d(d), _jova(jova), _zamanlayici(new QTimer(this))
{
    setObjectName(u"topluEkran"_s);
    setModal(true);
    resize(oraninda(parent, 0.94, 0.92, QSize(1200, 760)));
    const DareRenk& r = renk();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(12, 12, 12, 12);
    l->setSpacing(10);
    auto* ust = new QHBoxLayout;
    ust->setSpacing(12);
    _baslik = duzYazi(QString(), 16, 700, r.yazi);
    _baslik->setObjectName(u"duvarBasligi"_s);
    ust->addWidget(_baslik);
    ust->addWidget(duzYazi(u"Büyütmek için ekrana tıkla"_s, 12, 400, r.yaziSoluk));
    ust->addStretch(1);
    auto* kapat = new QPushButton(u"Kapat"_s);
    kapat->setObjectName(u"kapat"_s);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    ust->addWidget(kapat);
    l->addLayout(ust);
    _govde = new QWidget;
    l->addWidget(_govde, 1);
    new QVBoxLayout(_govde);
    _govde->layout()->setContentsMargins(0, 0, 0, 0);

    _iste();
    _zamanlayici->setInterval(5000);
    connect(_zamanlayici, &QTimer::timeout, this, &TopluEkran::_iste);
    _zamanlayici->start();
}

TopluEkran::~TopluEkran()
{
    birak();
}

void TopluEkran::done(int sonuc)
{
    birak();
    QDialog::done(sonuc);
}

void TopluEkran::birak()
{
    if (std::exchange(_birakildi, true))
        return;
    _zamanlayici->stop();
    for (auto it = _tutucular.cbegin(); it != _tutucular.cend(); ++it) {
        if (it.value())
            disconnect(it.value(), nullptr, this, nullptr);
        if (_jova)
            _jova->izlemeBitti(it.key());
    }
}

QStringList TopluEkran::_pcler() const
{
    QStringList l;
    for (const Station& s : _d.gorunenMasalar())
        if (s.psType == u"PC"_s)
            l << s.id;
    return l;
}

QStringList TopluEkran::_bagli() const
{
    QStringList l;
    if (_jova)
        for (const QString& id : _pcler())
            if (_jova->bagli(id))
                l << id;
    return l;
}

void TopluEkran::_iste()
{
    if (_birakildi)
        return;
    // Without a server nothing is asked; the wall still shows the PCs.
    for (const QString& id : _jova ? _bagli() : QStringList()) {
        if (!_tutucular.contains(id)) {
            JovaKareTutucu* t = _jova->ekran(id);
            _tutucular.insert(id, t);
            if (t)
                connect(t, &JovaKareTutucu::degisti, this, [this, id] {
                    for (Karo* k : _govde->findChildren<Karo*>())
                        if (k->property("masa").toString() == id && _tutucular.value(id))
                            k->gorunum->kareAyarla(_tutucular.value(id)->deger());
                });
        }
        (void)_jova->ekranIste(id, true);
    }
    yenile();
}

void TopluEkran::yenile()
{
    const QStringList pcler = _pcler();
    _sonBagli = _bagli();
    _baslik->setText(u"Bütün PC ekranları · "_s + QString::number(_sonBagli.size()) + u" / "_s
                     + QString::number(pcler.size()) + u" bağlı"_s);
    setWindowTitle(_baslik->text());
    QLayout* l = _govde->layout();
    while (QLayoutItem* o = l->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    if (pcler.isEmpty()) {
        auto* bos = new BosDurum(u"PC yok."_s);
        bos->setObjectName(u"pcYok"_s);
        l->addWidget(bos);
        return;
    }
    auto* izgara = new QWidget;
    auto* g = new QGridLayout(izgara);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(10);
    // Every tile on screen at once, as large as the dialog allows.
    const int genislik = std::max(400, width() - 24);
    const int yukseklik = std::max(260, height() - 24 - _baslik->sizeHint().height() - 10 - 24);
    const int n = int(pcler.size());
    const int sutun = std::max(1, int(std::ceil(std::sqrt(double(n)))));
    const int satir = (n + sutun - 1) / sutun;
    const int karoEni = std::max(
        120, std::min((genislik - (sutun - 1) * 10) / sutun, ((yukseklik - (satir - 1) * 10) / satir) * 32 / 21));
    const int karoBoyu = karoEni * 21 / 32;
    int i = 0;
    for (const QString& id : pcler) {
        const bool bagli = _sonBagli.contains(id);
        // The viewer opens from the loop: the wall redraws its tiles while it is open.
        auto* k = new Karo(id, bagli ? std::function<void()>([this, id] {
            QTimer::singleShot(0, this, [this, id] { _dokun(id); });
        })
                                     : std::function<void()>());
        k->setFixedSize(karoEni, karoBoyu);
        const JovaKareTutucu* t = _tutucular.value(id);
        if (!_tutucular.contains(id)) {
            k->gorunum->yaziAyarla(u"Bağlı değil"_s);
        } else {
            k->gorunum->yaziAyarla(u"Görüntü bekleniyor…"_s);
            k->gorunum->kareAyarla(t ? t->deger() : std::nullopt);
        }
        const Station* s = _d.stationById(id);
        k->alt->setText((s ? s->name : QString()) + u" · "_s
                        + (DareIslemleri::sessionOf(_d, id) ? u"dolu"_s : u"boş"_s));
        g->addWidget(k, i / sutun, i % sutun);
        ++i;
    }
    g->setRowStretch(g->rowCount(), 1);
    g->setColumnStretch(sutun, 1);
    l->addWidget(izgara);
}

void TopluEkran::resizeEvent(QResizeEvent* olay)
{
    QDialog::resizeEvent(olay);
    if (!_birakildi)
        yenile();
}

void TopluEkran::_dokun(const QString& id)
{
    if (!_sonBagli.contains(id))
        return;
    pcEkraniniIzle(this, _d, _jova, id, _sonBagli);
}

// --- the entry points --------------------------------------------------------

void pcEkraniniIzle(QWidget* baglam, DareStore& d, JovaSunucu* jova, const QString& masaId,
                    const QStringList& siralama)
{
    Modal<PcEkranPenceresi> p(baglam, d, jova, masaId, siralama);
    p.exec();
}

void topluEkranIzle(QWidget* baglam, DareStore& d, JovaSunucu* jova)
{
    OlayIslemleri::olayKaydet(d, u"ekran_izleme"_s, u"Bütün PC ekranları kasadan izlendi ("_s + d.cashier() + u")"_s);
    Modal<TopluEkran> p(baglam, d, jova);
    p.exec();
}
