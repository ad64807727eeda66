#include "features/kollar/kol_testi_penceresi.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/tema.h"
#include "features/shell/whatsapp.h"
#include "features/shell/yapi_taslari.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void kolTestiAc(QWidget* baglam, DareStore& d, const std::optional<Kol>& kol, std::function<void()> bitti)
{
    const QString etiketi = kol ? kol->etiket() + u" · "_s + kol->platform : QString();
    const QString model = KolTestiSunucusu::modelBul(kol ? kol->platform : u"PS5"_s);
    const QString site = d.ayarlar ? d.ayarlar->ureticiSitesi : QString();
    QPointer<QWidget> g(baglam);
    QPointer<DareStore> dp(&d);
    KolTestiSunucusu::ortak().testAc(
        etiketi, model, site, [g, dp, kol, site, bitti = std::move(bitti)](KolTestiSunucusu::Acilis a) {
            if (!a.oturum) {
                // The loopback server could not be started: said, not thrown.
                if (g)
                    widgets::bildir(g, u"Kol testi başlatılamadı: "_s + a.hata, 5000);
                if (bitti)
                    bitti();
                return;
            }
            const KolTestiOturumu o = *a.oturum;
            // The dialog opens from the event loop, never inside the reply
            // or call that delivered the test.
            QTimer::singleShot(0, [g, dp, kol, site, o, bitti] {
                if (g && dp) {
                    Modal<KolTestiDialog> p(g, *dp, kol, o, QUrl::fromUserInput(site).host());
                    p.exec();
                }
                o.iptal();
                if (bitti)
                    bitti();
            });
        });
}

KolTestiDialog::KolTestiDialog(QWidget* parent, DareStore& d, const std::optional<Kol>& kol,
                                 const KolTestiOturumu& oturum, const QString& siteAdi)
    : TemelDialog(parent, u"Kol testi · "_s + (kol ? kol->etiket() : u"Kayıtlı olmayan kol"_s)), _d(d), _kol(kol),
      _oturum(oturum), _siteAdi(siteAdi)
{
    setObjectName(u"kolTestiDialog"_s);
    // A fixed width lets the wrapped steps take the height they need.
    setFixedWidth(560);
    _govde = new QWidget;
    auto* l = new QVBoxLayout(_govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    icerik()->addWidget(_govde);

    _yenidenAc = dugmeEkle(u"Sayfayı yeniden aç"_s, false);
    _yenidenAc->setObjectName(u"yenidenAc"_s);
    connect(_yenidenAc, &QPushButton::clicked, this, &KolTestiDialog::_ac);
    _vazgec = dugmeEkle(u"Vazgeç"_s, false);
    _vazgec->setObjectName(u"vazgec"_s);
    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _ariza = dugmeEkle(u"Arıza kaydı aç"_s, true);
    _ariza->setObjectName(u"arizaKaydiAc"_s);
    connect(_ariza, &QPushButton::clicked, this, &KolTestiDialog::arizaKaydiAc);
    _kapat = dugmeEkle(u"Kapat"_s, false);
    _kapat->setObjectName(u"kapat"_s);
    connect(_kapat, &QPushButton::clicked, this, &QDialog::accept);

    QPointer<KolTestiDialog> g(this);
    if (_oturum.sonuc)
        _oturum.sonuc->bekle([g](const json::Object& sonuc) {
            if (!g || g->_kayit)
                return;
            g->_kayit = SalonIslemleri::kolTestiKaydet(g->_d, g->_kol ? std::optional(g->_kol->id) : std::nullopt,
                                                       sonuc);
            g->ciz();
        });
    ciz();
    // The page opens once the dialog is on screen.
    QTimer::singleShot(0, this, &KolTestiDialog::_ac);
}

void KolTestiDialog::_ac()
{
    QPointer<KolTestiDialog> g(this);
    const bool acildi = whatsapp::baglantiAc(_oturum.uri.toString(QUrl::FullyEncoded));
    if (!acildi && g && !_acilamadi) {
        _acilamadi = true;
        ciz();
    }
}

void KolTestiDialog::ciz()
{
    const DareRenk& r = renk();
    auto* l = static_cast<QVBoxLayout*>(_govde->layout());
    while (QLayoutItem* o = l->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    auto satir = [&](const QString& metin, QRgb renk, int kalinlik = 500, int piksel = 14) {
        QLabel* e = duzYazi(metin, piksel, kalinlik, renk);
        e->setWordWrap(true);
        // The dialog's width is fixed: a wrapped line asks for its height
        // at that width, so the steps never run into each other.
        e->setMinimumHeight(e->heightForWidth(width() - 48));
        l->addWidget(e);
        return e;
    };

    if (!_kayit) {
        satir(u"1. Kolu USB kablosuyla bu bilgisayara tak."_s, r.yazi);
        if (_oturum.uzak)
            satir(u"2. Tarayıcıda açılan "_s + _siteAdi
                      + u" kol testi sayfasında tuşları, tetikleri, stickleri ve titreşimi dene."_s,
                  r.yazi);
        else
            satir(u"2. İnternet yok; test bu bilgisayarda açıldı. Tarayıcıdaki sayfada tuşları, tetikleri, "
                  u"stickleri ve titreşimi dene."_s,
                  r.yazi);
        satir(u"3. Bitince sayfadaki \"Kasaya kaydet\"e bas. Sonuç burada görünür ve kolun geçmişine yazılır."_s,
              r.yazi);
        auto* bekleme = new QWidget;
        auto* bl = new QHBoxLayout(bekleme);
        bl->setContentsMargins(0, 6, 0, 0);
        bl->setSpacing(10);
        auto* cubuk = new QProgressBar;
        cubuk->setRange(0, 0);
        cubuk->setTextVisible(false);
        cubuk->setFixedSize(48, 6);
        bl->addWidget(cubuk, 0, Qt::AlignVCenter);
        QLabel* bekliyor = duzYazi(u"Test sonucu bekleniyor…"_s, 13, 500, r.yaziSoluk);
        bekliyor->setObjectName(u"bekliyor"_s);
        bl->addWidget(bekliyor, 1);
        l->addWidget(bekleme);
        if (_acilamadi) {
            satir(u"Tarayıcı açılamadı. Bu adresi Chrome ya da Edge'de aç:"_s, r.uyari, 600)
                ->setObjectName(u"acilamadi"_s);
            QLabel* adres = satir(_oturum.uri.toString(QUrl::FullyEncoded), r.yazi, 500, 13);
            adres->setObjectName(u"adres"_s);
            adres->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        }
    } else {
        const bool sorunlu = _kayit->sorunVar();
        QLabel* baslik = satir(sorunlu ? u"Kontrol edilmeli: "_s + _kayit->sorunlar.join(u", "_s)
                                       : u"Sorun bulunmadı."_s,
                               sorunlu ? r.uyari : r.basari, 800, 16);
        baslik->setObjectName(u"sonucBasligi"_s);
        auto* rapor = new QPlainTextEdit(_kayit->rapor);
        rapor->setObjectName(u"rapor"_s);
        rapor->setReadOnly(true);
        rapor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPixelSize(13);
        rapor->setFont(f);
        // Tall enough for the whole report when it is short, with a line to
        // spare: measured with the font the box really draws in (the
        // program's style sheet sets the size of every text box) and with its
        // frame, padding and page margin, so no scroll bar shows over text
        // that fits.
        rapor->ensurePolished();
        const int satirlar = int(_kayit->rapor.count(u'\n')) + 2;
        const int pay = 2 * rapor->frameWidth() + int(2 * rapor->document()->documentMargin()) + 2;
        rapor->setFixedHeight(std::min(280, satirlar * rapor->fontMetrics().lineSpacing() + pay));
        l->addWidget(rapor);
    }

    const bool bekliyor = !_kayit;
    _yenidenAc->setVisible(bekliyor);
    _vazgec->setVisible(bekliyor);
    // A fault is offered for a registered controller that was sound when
    // the test began.
    _ariza->setVisible(!bekliyor && _kayit->sorunVar() && _kol && _kol->durum == KolDurumu::saglam);
    _kapat->setVisible(!bekliyor);
    _ariza->setDefault(_ariza->isVisible());
    _kapat->setDefault(!_ariza->isVisible() && _kapat->isVisible());
    if (!bekliyor)
        (_ariza->isVisible() ? _ariza : _kapat)->setFocus();
    adjustSize();
}

void KolTestiDialog::arizaKaydiAc()
{
    if (!_kayit || !_kol)
        return;
    SalonIslemleri::arizaBildir(_d, _kol->id, u"Kol testi: "_s + _kayit->sorunlar.join(u", "_s));
    widgets::bildir(parentWidget() ? parentWidget() : this, _kol->etiket() + u" arızalı olarak işaretlendi."_s);
    accept();
}
