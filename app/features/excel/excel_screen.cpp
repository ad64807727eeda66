#include "features/excel/excel_screen.h"

#include "core/gunluk.h"
#include "data/dare_store.h"
#include "features/excel/dosya_penceresi.h"
#include "features/excel/excel_aktarimi.h"
#include "features/excel/onizleme_penceresi.h"
#include "features/shell/aralik_secici.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;
using namespace excel_aktarim;

namespace {

// An arrow into a tray, on the shell's 24 × 24 grid.
QIcon indirmeSimgesi(const QColor& renk_, int boyut = 18)
{
    QIcon ikon;
    for (const qreal oran : {1.0, 2.0}) {
        QPixmap pm(QSize(boyut, boyut) * oran);
        pm.setDevicePixelRatio(oran);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(boyut / 24.0, boyut / 24.0);
        p.setPen(QPen(renk_, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(12, 4), QPointF(12, 15));
        p.drawPolyline(QPolygonF({QPointF(7, 10.5), QPointF(12, 15.5), QPointF(17, 10.5)}));
        p.drawPolyline(QPolygonF({QPointF(4, 15), QPointF(4, 20), QPointF(20, 20), QPointF(20, 15)}));
        p.end();
        ikon.addPixmap(pm);
    }
    return ikon;
}

QString turAdi(ExcelTuru t) { return adi(t); }

} // namespace

ExcelScreen::ExcelScreen(DareStore& d, std::shared_ptr<DosyaPenceresi> dosya, QWidget* parent)
    : QWidget(parent), _d(d), _dosya(dosya ? std::move(dosya) : std::make_shared<SistemDosyaPenceresi>())
{
    setObjectName(u"excelScreen"_s);
    const DareRenk& r = renk();

    // Export: the period and the button.
    auto* disIci = new QWidget;
    auto* disDuzen = new QVBoxLayout(disIci);
    disDuzen->setContentsMargins(0, 0, 0, 0);
    disDuzen->setSpacing(12);
    _aralikYeri = new QVBoxLayout;
    _aralikYeri->setContentsMargins(0, 0, 0, 0);
    disDuzen->addLayout(_aralikYeri);
    _kaydetDugmesi = new QPushButton(u"Excel dosyasını kaydet"_s);
    _kaydetDugmesi->setObjectName(u"excelKaydet"_s);
    _kaydetDugmesi->setProperty("dolu", true);
    _kaydetDugmesi->setIcon(indirmeSimgesi(Qt::white));
    connect(_kaydetDugmesi, &QPushButton::clicked, this, [this] {
        // A turn later: the save dialog is not opened from inside the click.
        QTimer::singleShot(0, this, [this] { _kaydet(QString::fromUtf16(raporDosyasi), excelSayfalari(_d, _aralik.bas, _aralik.son)); });
    });
    auto* dugmeSatiri = new QHBoxLayout;
    dugmeSatiri->addWidget(_kaydetDugmesi);
    dugmeSatiri->addStretch(1);
    disDuzen->addLayout(dugmeSatiri);
    auto* disPanel = new Panel(u"Dışa aktar"_s, QString(), nullptr, disIci);
    auto* disAciklama = duzYazi(u"Hesaplar, masa geliri ve giderler seçilen döneme göre; ürün, müşteri ve masa listeleri tamamıyla aktarılır."_s,
                                12, 400, r.yaziSoluk);
    disAciklama->setWordWrap(true);
    disDuzen->insertWidget(0, disAciklama);

    // Import: one row per kind.
    auto* icIci = new QWidget;
    auto* icDuzen = new QVBoxLayout(icIci);
    icDuzen->setContentsMargins(0, 0, 0, 0);
    icDuzen->setSpacing(12);
    auto* icAciklama = duzYazi(u"Dosyanın ilk sayfası okunur, ilk satır başlıktır. Önce önizleme gösterilir, onaylamadan hiçbir şey değişmez."_s,
                               12, 400, r.yaziSoluk);
    icAciklama->setWordWrap(true);
    icDuzen->addWidget(icAciklama);
    for (const ExcelTuru t : excelTurleri) {
        icDuzen->addWidget(ayrac(r.kenar));
        auto* satir = new QHBoxLayout;
        satir->setSpacing(8);
        auto* yazilar = new QVBoxLayout;
        yazilar->setSpacing(2);
        yazilar->addWidget(duzYazi(etiket(t), 14, 700, r.yazi));
        auto* sutunYazisi = duzYazi(u"Sütunlar: "_s + sutunlar(t).join(u", "_s), 12, 400, r.yaziSoluk);
        sutunYazisi->setWordWrap(true);
        yazilar->addWidget(sutunYazisi);
        satir->addLayout(yazilar, 1);
        auto* sablonD = new QPushButton(u"Boş şablon"_s);
        sablonD->setObjectName(u"sablon_"_s + turAdi(t));
        connect(sablonD, &QPushButton::clicked, this, [this, t] {
            QTimer::singleShot(0, this, [this, t] { _kaydet(sablonDosyasi(t), sablon(t)); });
        });
        auto* secD = new QPushButton(u"Dosya seç"_s);
        secD->setObjectName(u"sec_"_s + turAdi(t));
        secD->setProperty("dolu", true);
        connect(secD, &QPushButton::clicked, this, [this, t] { QTimer::singleShot(0, this, [this, t] { _ice(t); }); });
        satir->addWidget(sablonD, 0, Qt::AlignVCenter);
        satir->addWidget(secD, 0, Qt::AlignVCenter);
        icDuzen->addLayout(satir);
    }
    _aktarimCubugu = new QProgressBar;
    _aktarimCubugu->setObjectName(u"aktarimCubugu"_s);
    _aktarimCubugu->hide();
    icDuzen->addWidget(_aktarimCubugu);
    auto* icPanel = new Panel(u"İçe aktar"_s, QString(), nullptr, icIci);

    auto* govde = new QWidget;
    auto* g = new QVBoxLayout(govde);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(16);
    g->addWidget(disPanel);
    g->addWidget(icPanel);
    g->addStretch(1);
    auto* sayfa = new Sayfa(u"Excel"_s, u"Raporları Excel'e al, ürün, müşteri ve masa listelerini Excel'den yükle."_s,
                            {}, govde, true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(sayfa);

    connect(&_d, &DareStore::degisti, this, &ExcelScreen::yenile);
    seciciyiKur();
    yenile();
    // An import accepted on an earlier page is still being saved.
    if (ExcelAktarimi* a = ExcelAktarimi::suren())
        aktarimiIzle(a);
}

ExcelScreen::~ExcelScreen() = default;

void ExcelScreen::yenile()
{
    _aralik = ortak::aralikHesapla(_hazir, _hazir == HazirAralik::ozel ? _ozel : std::nullopt);
}

void ExcelScreen::seciciyiKur()
{
    if (_secici) {
        _aralikYeri->removeWidget(_secici);
        _secici->hide();
        _secici->deleteLater();
    }
    _secici = new AralikSecici(_hazir, _ozel, [this](HazirAralik a, std::optional<ortak::Aralik> o) {
        // The chooser is replaced by one that shows the pick: not from
        // inside its own callback.
        QTimer::singleShot(0, this, [this, a, o] { aralikSec(a, o); });
    });
    _aralikYeri->addWidget(_secici);
}

void ExcelScreen::aralikSec(HazirAralik a, const std::optional<ortak::Aralik>& ozel)
{
    // The page's own period: not the report screens' shared one.
    _hazir = a;
    if (a == HazirAralik::ozel)
        _ozel = ozel;
    seciciyiKur();
    yenile();
}

QPushButton* ExcelScreen::sablonDugmesi(ExcelTuru t) const
{
    return findChild<QPushButton*>(u"sablon_"_s + turAdi(t));
}

QPushButton* ExcelScreen::secDugmesi(ExcelTuru t) const
{
    return findChild<QPushButton*>(u"sec_"_s + turAdi(t));
}

void ExcelScreen::_kaydet(const QString& onerilenAd, const Sayfalar& sayfalar)
{
    QPointer<ExcelScreen> gozcu(this);
    const std::shared_ptr<DosyaPenceresi> dosya = _dosya;
    QString yol = dosya->kaydedilecek(window(), onerilenAd);
    if (!gozcu || yol.isEmpty())
        return;
    const std::optional<QByteArray> bayt = excelYaz(sayfalar);
    if (!bayt) {
        widgets::bildir(this, u"Dosya kaydedilemedi: Dosya oluşturulamadı."_s);
        return;
    }
    if (!yol.toLower().endsWith(u".xlsx"_s))
        yol += u".xlsx"_s;
    if (const std::optional<QString> hata = dosyayaYaz(yol, *bayt)) {
        widgets::bildir(this, u"Dosya kaydedilemedi: "_s + *hata);
        return;
    }
    widgets::bildir(this, u"Excel dosyası kaydedildi."_s);
}

std::optional<QString> ExcelScreen::dosyayaYaz(const QString& yol, const QByteArray& bayt)
{
    // Written beside the target and put in its place only once whole, so a
    // failed write leaves the file that was there untouched.
    // The bytes are flushed before the commit: a commit does not see a
    // write that fails in its own final flush, and would put the cut file
    // in place.
    QSaveFile f(yol);
    if (f.open(QIODevice::WriteOnly) && f.write(bayt) == bayt.size() && f.flush() && f.commit())
        return std::nullopt;
    const QString neden = f.errorString();
    f.cancelWriting();
    return neden;
}

void ExcelScreen::dugmeleriAc()
{
    const bool acik = !_okuyor && !_aktarim;
    for (const ExcelTuru t : excelTurleri)
        secDugmesi(t)->setEnabled(acik);
}

void ExcelScreen::_ice(ExcelTuru tur)
{
    if (_okuyor || _aktarim)
        return;
    if (ExcelAktarimi::kapaniyor()) {
        baslamadi();
        return;
    }
    QPointer<ExcelScreen> gozcu(this);
    const std::shared_ptr<DosyaPenceresi> dosya = _dosya;
    const QString yol = dosya->acilacak(window());
    if (!gozcu || yol.isEmpty())
        return;
    // Read and previewed on a worker: a large file must not stop the
    // window. The worker touches the file and the lists taken of the store
    // now, never the store; what it previews is applied to the store as it
    // stands once accepted.
    struct Okunan
    {
        std::optional<QString> hata;
        ExcelOnizleme onizleme;
    };
    auto okunan = std::make_shared<Okunan>();
    QThread* isci = QThread::create([yol, tur, okunan, kaynak = excelKaynagi(_d, tur)] {
        OkunanSatirlar satirlar;
        okunan->hata = excelDosyasiOku(yol, satirlar);
        if (!okunan->hata)
            okunan->onizleme = excelOnizle(kaynak, tur, satirlar);
    });
    // The thread goes when it is done, whether the page is still there or
    // not; the page hears of it only while it lives.
    connect(isci, &QThread::finished, isci, &QObject::deleteLater);
    connect(isci, &QThread::finished, this, [this, tur, okunan] { okundu(tur, okunan->hata, std::move(okunan->onizleme)); });
    // The program does not end under a reading worker: its code and the
    // objects it uses go when the program ends. A bounded file is read in
    // moments.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, isci, [isci] { isci->wait(); });
    _okuyor = true;
    dugmeleriAc();
    isci->start();
}

void ExcelScreen::okundu(ExcelTuru tur, const std::optional<QString>& hata, ExcelOnizleme onizleme)
{
    _okuyor = false;
    dugmeleriAc();
    if (hata) {
        widgets::bildir(this, u"Dosya okunamadı. Dosyanın .xlsx olduğundan emin ol. ("_s + *hata + u")"_s);
        return;
    }
    // A close has begun while the file was read: nothing is asked.
    if (ExcelAktarimi::kapaniyor()) {
        baslamadi();
        isciyeBirak(std::move(onizleme));
        return;
    }
    QPointer<ExcelScreen> gozcu(this);

    // The window, not the page, holds the dialog: the shell may drop the
    // page while it is open.
    Modal<OnizlemePenceresi> p(this, tur, onizleme);
    const bool evet = p.exec() == QDialog::Accepted;
    if (gozcu && evet && ExcelAktarimi::kapaniyor()) {
        // The close began while the dialog was open, in the very turn of
        // the answer too: its save is under way or done, and rows saved
        // now would never reach the disk.
        baslamadi();
    } else if (gozcu && evet && !ExcelAktarimi::suren()) {
        // Another page's import may have started while the dialog was open.
        if (_adimBoyu > 0)
            aktarimiIzle(new ExcelAktarimi(_d, std::move(onizleme), window(), _adimBoyu, -1));
        else
            aktarimiIzle(new ExcelAktarimi(_d, std::move(onizleme), window()));
    }
    // What the import did not take (all of it when declined): the rows, the
    // errors and the keys met, given back off the window's thread.
    isciyeBirak(std::move(onizleme));
}

void ExcelScreen::baslamadi()
{
    gunluk::yaz(u"excel", u"kapanış başladığı için içe aktarma başlatılmadı"_s);
    widgets::bildir(this, ExcelAktarimi::baslamadiMetni());
}

void ExcelScreen::aktarimiIzle(ExcelAktarimi* a)
{
    _aktarim = a;
    dugmeleriAc();
    _aktarimCubugu->setRange(0, int(std::min<qsizetype>(a->toplam(), std::numeric_limits<int>::max())));
    _aktarimCubugu->setValue(int(std::min<qsizetype>(a->yapilan(), _aktarimCubugu->maximum())));
    _aktarimCubugu->show();
    connect(a, &ExcelAktarimi::ilerledi, this, [this](qsizetype yapilan, qsizetype) {
        _aktarimCubugu->setValue(int(std::min<qsizetype>(yapilan, _aktarimCubugu->maximum())));
    });
    connect(a, &ExcelAktarimi::bitti, this, [this](const ExcelOnizleme::Sonuc& s) {
        _aktarim = nullptr;
        _aktarimCubugu->hide();
        dugmeleriAc();
        QString bildiri = s.kalan > 0 ? ExcelAktarimi::durdurmaMetni(s) : QString::number(s.alinan) + u" kayıt alındı."_s;
        if (!s.reddedilen.isEmpty()) {
            // The store refused these after all: they are said, not counted.
            bildiri += u" "_s + QString::number(s.reddedilen.size()) + u" satır alınamadı:"_s;
            for (const auto& [n, neden] : s.reddedilen)
                bildiri += u" Satır "_s + QString::number(n) + u": "_s + neden;
        }
        widgets::bildir(this, bildiri, s.reddedilen.isEmpty() ? BildirimKutusu::sureMs : 6000);
    });
}
