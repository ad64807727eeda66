#include "features/hesap/hesap_screen.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/hesap/hesap_kalemleri.h"
#include "features/hesap/hizli_ekle_paneli.h"
#include "features/hesap/odeme_paneli.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "data/parcalar/jova_kira_islemleri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

class Serit final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const DareRenk& r = renk();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(DareRenk::c(r.uyariKenar), 1));
        p.setBrush(DareRenk::c(r.uyariAcik));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

QScrollArea* kaydirmaAlani(QWidget* ic)
{
    auto* k = new KesmeyenKaydirma;
    k->setWidgetResizable(true);
    k->setFrameShape(QFrame::NoFrame);
    k->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click on the column's empty space leaves the keyboard where it was
    // (the search field), so the next scan is not lost on the scroll.
    k->setFocusPolicy(Qt::NoFocus);
    k->setWidget(ic);
    return k;
}

} // namespace

HesapScreen::HesapScreen(DareStore& d, AppSettings& a, const QString& stationId, bool hemenUcretsizKapat,
                         bool veresiyeModu, QWidget* parent)
    : QWidget(parent), _d(d), _dGozcu(&d), _a(a), _stationId(stationId), _veresiyeModu(veresiyeModu),
      _sayac(new QTimer(this)), _cizimZamanlayici(new QTimer(this)), _dinlenme(new QTimer(this))
{
    const DareRenk& r = renk();
    setObjectName(u"hesapScreen"_s);
    _dis = new QVBoxLayout(this);
    _dis->setContentsMargins(24, 16, 24, 16);
    _dis->setSpacing(12);

    _ust = new QWidget;
    auto* ust = new QHBoxLayout(_ust);
    ust->setContentsMargins(0, 0, 0, 0);
    ust->setSpacing(10);
    _geri = new QPushButton;
    _geri->setObjectName(u"hesapGeri"_s);
    _geri->setProperty("duz", true);
    _geri->setToolTip(duzIpucu(u"Geri"_s));
    _geri->setAccessibleName(u"Geri"_s);
    connect(_geri, &QPushButton::clicked, this, &HesapScreen::ayril);
    ust->addWidget(_geri);
    _baslik = duzYazi(QString(), 22, 800, r.yazi);
    _baslik->setObjectName(u"hesapBaslik"_s);
    ust->addWidget(_baslik, 1);
    _musteriDugme = new QPushButton;
    _musteriDugme->setObjectName(u"musteriBagla"_s);
    connect(_musteriDugme, &QPushButton::clicked, this, &HesapScreen::musteriBagla);
    ust->addWidget(_musteriDugme);
    _veresiyeYazi = duzYazi(QString(), 13, 700, r.uyari);
    _veresiyeYazi->setObjectName(u"veresiyeYazisi"_s);
    ust->addWidget(_veresiyeYazi);
    _veresiyeEkle = new QPushButton(u"Veresiye ekle"_s);
    _veresiyeEkle->setObjectName(u"veresiyeEkle"_s);
    connect(_veresiyeEkle, &QPushButton::clicked, this, &HesapScreen::veresiyeEkle);
    ust->addWidget(_veresiyeEkle);
    _puan = new QPushButton;
    _puan->setObjectName(u"puanKullan"_s);
    connect(_puan, &QPushButton::clicked, this, &HesapScreen::puanKullan);
    ust->addWidget(_puan);
    _devam = new QPushButton(u"Süreye devam et"_s);
    _devam->setObjectName(u"sureyeDevam"_s);
    connect(_devam, &QPushButton::clicked, this, &HesapScreen::suredenDevam);
    ust->addWidget(_devam);
    _sil = new QPushButton(u"Satışı sil"_s);
    _sil->setObjectName(u"satisiSil"_s);
    connect(_sil, &QPushButton::clicked, this, &HesapScreen::satisiSil);
    ust->addWidget(_sil);
    _dis->addWidget(_ust);

    _emanet = new Serit;
    _emanet->setObjectName(u"emanetSeridi"_s);
    auto* el = new QHBoxLayout(_emanet);
    el->setContentsMargins(12, 8, 12, 8);
    _emanetIkon = new QLabel;
    el->addWidget(_emanetIkon);
    _emanetYazi = duzYazi(QString(), 13, 600, r.yazi);
    _emanetYazi->setWordWrap(true);
    el->addWidget(_emanetYazi, 1);
    _dis->addWidget(_emanet);

    _bos = duzYazi(u"Bu PS'de açık hesap yok."_s, 16, 600, r.yaziSoluk);
    _bos->setAlignment(Qt::AlignCenter);
    _bos->hide();
    _dis->addWidget(_bos, 1);

    _hizliEkle = new HizliEklePaneli(*this);
    _kalemler = new HesapKalemPaneli(*this);
    _odeme = new OdemePaneli(*this);
    // The lines' own scroll takes no focus from a click on its empty space.
    _kalemler->kaydirma()->setFocusPolicy(Qt::NoFocus);
    // A scanner set to send no suffix ends its code by falling silent.
    _dinlenme->setSingleShot(true);
    _dinlenme->setInterval(int(OkutmaIzi::dinlenmeMs));
    connect(_dinlenme, &QTimer::timeout, this, &HesapScreen::dinlendi);
    simgeleriKur();
    _temaIzi = r;
    _govde = new QWidget;
    _dis->addWidget(_govde, 1);
    yerlesimiKur(true);

    // A table stopped before is priced once, as its bill opens: the tariff
    // may have changed since the stop, and what this screen shows is what it
    // takes in full and what a short, credit or free close takes.
    DareIslemleri::acilanHesabiGuncelle(_d, _stationId);

    _sayac->setInterval(1000);
    connect(_sayac, &QTimer::timeout, this, &HesapScreen::tik);
    _sayac->start();
    _cizimZamanlayici->setSingleShot(true);
    _cizimZamanlayici->setInterval(0);
    connect(_cizimZamanlayici, &QTimer::timeout, this, &HesapScreen::ciz);
    _tarifeIzi = _d.engine;
    connect(&_d, &DareStore::degisti, this, &HesapScreen::magazaDegisti);
    connect(&_a, &AppSettings::degisti, this, &HesapScreen::durumDegisti);

    if (_veresiyeModu) {
        if (const Session* s = oturum())
            _durum.odemeMusterisi = s->musteriId;
        if (veresiyeYetkisi()) {
            _durum.odemeYontemi = PayMethod::veresiye;
            _durum.yontemSecildi = true;
        }
    }
    ciz();
    QPointer<HesapScreen> gozcu(this);
    if (_veresiyeModu && !veresiyeYetkisi())
        QTimer::singleShot(0, this, [gozcu] {
            if (gozcu && !gozcu->_ayrildi)
                gozcu->yontemSec(PayMethod::veresiye);
        });
    if (hemenUcretsizKapat)
        QTimer::singleShot(0, this, [gozcu] {
            if (gozcu && !gozcu->_ayrildi)
                gozcu->ucretsizKapat();
        });
}

HesapScreen::~HesapScreen()
{
    _sayac->stop();
    // An empty quick sale never stays open, however the page was left (the
    // store may be gone first when the program ends).
    if (!_dGozcu)
        return;
    const Session* s = DareIslemleri::sessionOf(std::as_const(_d), _stationId);
    if (s && s->oyunsuz && s->bill.lines().isEmpty())
        DareIslemleri::hizliSatisIptal(_d, _stationId);
}

const Session* HesapScreen::oturum() const
{
    return DareIslemleri::sessionOf(std::as_const(_d), _stationId);
}

std::optional<Musteri> HesapScreen::musteri() const
{
    const Session* s = oturum();
    return s && s->musteriId ? MusteriIslemleri::musteri(_d, s->musteriId) : std::nullopt;
}

QString HesapScreen::masaAdi() const
{
    const Session* s = oturum();
    return s ? s->station.name : u"Hesap"_s;
}

bool HesapScreen::fisTakibi() const
{
    return _a.fisTakibi;
}

bool HesapScreen::fisEksik() const
{
    const Session* s = oturum();
    const qint64 toplam = s ? s->bill.total() : 0;
    return fisTakibi() && _a.fisZorunlu && !_durum.fisKesildi && toplam > 0;
}

bool HesapScreen::veresiyeYetkisi() const
{
    return _a.secili.yapabilir(Yetki::veresiye);
}

bool HesapScreen::modulAcik(Modul m) const
{
    return _d.modul(m);
}

void HesapScreen::run(const std::function<void()>& islem)
{
    // The store's operations announce what they changed; a refusal changed
    // nothing and announces nothing.
    try {
        islem();
    } catch (const BillException& e) {
        widgets::bildir(this, e.metin(), uyariMs);
    }
}

void HesapScreen::durumDegisti()
{
    if (!_ayrildi)
        _cizimZamanlayici->start();
}

void HesapScreen::magazaDegisti()
{
    // The tariff changed while the bill is on the screen: a stopped table's
    // lines are written again at once, before the redraw, as when the bill
    // opened. What the screen shows, what "Ödeme al" takes and what a short,
    // credit or free close takes stay one figure. The operation tells the
    // store only when a line came out different (this slot then hears it
    // once more, with the tariff already seen).
    if (!_ayrildi && _d.engine != _tarifeIzi) {
        _tarifeIzi = _d.engine;
        DareIslemleri::acilanHesabiGuncelle(_d, _stationId);
    }
    durumDegisti();
}

void HesapScreen::ayril()
{
    if (_ayrildi)
        return;
    _ayrildi = true;
    _sayac->stop();
    _cizimZamanlayici->stop();
    Q_EMIT kapat();
}

void HesapScreen::tik()
{
    // The store may go first when the program ends.
    if (!_dGozcu) {
        _sayac->stop();
        return;
    }
    const Session* s = oturum();
    if (_ayrildi || !s || s->endedAt || s->oyunsuz || !isVisible())
        return;
    // Only the running figures change with the clock; the lines stay.
    _odeme->sureyiGuncelle(*s);
}

void HesapScreen::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    const bool genis = width() >= genisEsik;
    if (genis != _genis)
        yerlesimiKur(genis);
}

void HesapScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), DareRenk::c(renk().arka));
}

void HesapScreen::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    // Focus events go only to the widget itself: the screen watches them
    // for its children at the application, and only while it is shown.
    qApp->installEventFilter(this);
    if (_ilkOdakVerildi)
        return;
    _ilkOdakVerildi = true;
    // A scanner's code and Enter go to the search field from the start, not
    // to the back arrow.
    QPointer<HesapScreen> gozcu(this);
    QTimer::singleShot(0, this, [gozcu] {
        if (!gozcu || gozcu->_ayrildi)
            return;
        gozcu->ciz();
        gozcu->aramayaOdaklan();
    });
}

void HesapScreen::changeEvent(QEvent* olay)
{
    QWidget::changeEvent(olay);
    // A theme switch reaches the page as a new palette and a new style
    // sheet; it is drawn again once, after both.
    const QEvent::Type t = olay->type();
    if ((t == QEvent::PaletteChange || t == QEvent::StyleChange) && renk() != _temaIzi) {
        _temaIzi = renk();
        QPointer<HesapScreen> gozcu(this);
        QTimer::singleShot(0, this, [gozcu] {
            if (gozcu)
                gozcu->temaDegisti();
        });
    }
}

void HesapScreen::simgeleriKur()
{
    const DareRenk& r = renk();
    _geri->setIcon(geriOku(DareRenk::c(r.yazi)));
    _musteriDugme->setIcon(cerceveSimgesi(CerceveSimgesi::kisi, DareRenk::c(r.yazi), 18));
    _veresiyeEkle->setIcon(cerceveSimgesi(CerceveSimgesi::defter, DareRenk::c(r.yazi), 18));
    _puan->setIcon(cerceveSimgesi(CerceveSimgesi::kupa, DareRenk::c(r.uyari), 18));
    _devam->setIcon(cerceveSimgesi(CerceveSimgesi::oynat, DareRenk::c(r.yazi), 18));
    _sil->setIcon(simge(Simge::cikar, DareRenk::c(r.hata), 18));
    _emanetIkon->setPixmap(cerceveSimgesi(CerceveSimgesi::kutu, DareRenk::c(r.uyari), 18).pixmap(18, 18));
}

void HesapScreen::temaDegisti()
{
    if (_ayrildi)
        return;
    simgeleriKur();
    _hizliEkle->temaDegisti();
    _kalemler->temaDegisti();
    _odeme->temaDegisti();
    ciz();
    update();
}

void HesapScreen::hideEvent(QHideEvent* olay)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(olay);
}

void HesapScreen::aramayaOdaklan()
{
    QLineEdit* arama = _hizliEkle->aramaKutusu();
    if (arama->isVisible() && arama->isEnabled())
        arama->setFocus(Qt::OtherFocusReason);
}

bool HesapScreen::kendiliginden(const QWidget* w) const
{
    if (w == _geri)
        return true;
    if (!qobject_cast<const QAbstractButton*>(w))
        return false;
    return w->objectName().startsWith(u"karo:"_s) || _kalemler->isAncestorOf(w);
}

bool HesapScreen::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        _tabla = tus->key() == Qt::Key_Tab || tus->key() == Qt::Key_Backtab;
        // Only where the key lands first: the focused control, not the
        // parents it climbs to.
        if (nesne->isWidgetType()) {
            auto* w = static_cast<QWidget*>(nesne);
            if (w->window()->focusWidget() == w && isAncestorOf(w) && tusGeldi(w, *tus))
                return true;
        }
    } else if (olay->type() == QEvent::MouseButtonPress && nesne->isWidgetType()
               && isAncestorOf(static_cast<QWidget*>(nesne))) {
        // A click is the cashier's hand: the keys before it are no part of
        // what is typed after it.
        adetBirakildi();
        _okutma.sifirla();
        _dinlenme->stop();
    } else if (olay->type() == QEvent::Show && nesne->isWidgetType()) {
        const auto* w = static_cast<QWidget*>(nesne);
        if (w->isWindow() && w->isModal())
            ++_diyalogSayisi;
    } else if (olay->type() == QEvent::FocusIn && nesne->isWidgetType()) {
        auto* w = static_cast<QWidget*>(nesne);
        if (isAncestorOf(w))
            odakGeldi(w, static_cast<QFocusEvent*>(olay)->reason());
    }
    return false;
}

void HesapScreen::adetBirakildi()
{
    // Keys in "Adet" that the cashier leaves (a click, the keyboard
    // elsewhere, a rest) read as a run of their own: one a scanner could
    // have sent too does not set what the next scan sells until Enter
    // confirms it. Read from the keys' stamps alone, whenever it is asked.
    QLineEdit* adet = _hizliEkle->adetKutusu();
    if (_okutma.hedef() != adet)
        return;
    const std::optional<OkutmaIzi::Sonuc> s = _okutma.simdi(adet);
    if (s && s->karar == OkutmaIzi::Karar::belirsiz)
        _hizliEkle->adetBelirsiz(s->oncesi);
}

bool HesapScreen::tusGeldi(QWidget* w, const QKeyEvent& olay)
{
    if (w != _okutma.hedef())
        adetBirakildi();
    _okutma.tus(w, olay);
    if (_ayrildi)
        return false;
    const bool enter = OkutmaIzi::enterMi(olay);
    if (!enter && !OkutmaIzi::tabMi(olay)) {
        // A key of a run under way: the rest is counted from it. In "Adet"
        // the run is judged again when it is left.
        if (_okutma.simdi(w)) {
            if (w == _hizliEkle->adetKutusu())
                _hizliEkle->adetOnayla();
            _dinlenen = w;
            _dinlenme->start();
        } else {
            _dinlenme->stop();
        }
        return false;
    }
    _dinlenme->stop();
    if (olay.isAutoRepeat())
        return false;
    if (const std::optional<OkutmaIzi::Sonuc> s = _okutma.bitti(w))
        return karar(w, *s);
    if (!enter)
        return false;
    // A lone Return: the search field sends what it holds, a button is
    // pressed, an amount is paid; in "Adet" it confirms the quantity.
    auto* alan = qobject_cast<QLineEdit*>(w);
    if (alan && alan == _hizliEkle->adetKutusu()) {
        _hizliEkle->adetOnayla();
        return false;
    }
    return alan && _odeme->alanEnter(alan);
}

void HesapScreen::dinlendi()
{
    _dinlenme->stop();
    QWidget* w = _dinlenen;
    if (_ayrildi || !w)
        return;
    // Only a scan is taken at the rest. Keys a person could have typed stay
    // as they are; the next key's stamp tells how long they rested, and
    // the run is judged whole then.
    const std::optional<OkutmaIzi::Sonuc> simdi = _okutma.simdi(w);
    if (!simdi || simdi->karar != OkutmaIzi::Karar::okutma) {
        adetBirakildi();
        return;
    }
    if (const std::optional<OkutmaIzi::Sonuc> s = _okutma.dinlenince(w))
        karar(w, *s);
}

namespace {

bool rakamlarMi(const QString& t)
{
    return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

bool HesapScreen::karar(QWidget* w, const OkutmaIzi::Sonuc& s)
{
    using K = OkutmaIzi::Karar;
    const bool enter = s.son == OkutmaIzi::Son::enter;
    QLineEdit* arama = _hizliEkle->aramaKutusu();
    QLineEdit* adetAlani = _hizliEkle->adetKutusu();
    auto* alan = qobject_cast<QLineEdit*>(w);
    if (s.karar == K::okutma) {
        okutmayiAl(w, s);
        return true;
    }
    if (qobject_cast<QAbstractButton*>(w)) {
        // A button takes no text: what was typed on it before Return is a
        // scanner's code (or a slip of the fingers), never a press.
        const QString kod = s.yazilan.trimmed();
        if (!enter || kod.isEmpty())
            return false;
        okut(kod);
        return true;
    }
    if (!alan)
        return false;
    // A text of so many digits is no amount a person means: a code,
    // whatever its pace (typed off a damaged label).
    const QString metin = s.yazilan.trimmed();
    if (_odeme->paraAlani(alan) && metin.size() >= OkutmaIzi::enAzBarkodHanesi && rakamlarMi(metin)) {
        OkutmaIzi::Sonuc kod = s;
        kod.adaylar = {{metin, s.oncesi, s.tuslar, {}, K::kisi}};
        okutmayiAl(w, kod);
        return true;
    }
    if (alan == arama)
        return false;
    if (alan == adetAlani) {
        if (s.karar == K::belirsiz) {
            // A quantity a scanner could have typed (a short code with no
            // Return of a person's) never sets what the next scan sells
            // unseen: it stays, and Enter confirms it.
            _hizliEkle->adetBelirsiz(s.oncesi);
            return enter;
        }
        _hizliEkle->adetOnayla();
        return false;
    }
    if (!enter)
        return false;
    if (s.karar == K::belirsiz && _odeme->paraAlani(alan)) {
        // Either typist's keys in an amount: nothing paid, nothing sold;
        // the amount stays and a second Return, which no scanner sends,
        // pays it.
        _odeme->ikinciEnterIste();
        return true;
    }
    return _odeme->alanEnter(alan);
}

void HesapScreen::okutmayiAl(QWidget* w, const OkutmaIzi::Sonuc& s)
{
    using K = OkutmaIzi::Karar;
    if (s.adaylar.isEmpty())
        return;
    // The first reading that is a product; else the code after a person's
    // keys (the person's keys stay theirs); else the whole run.
    const OkutmaIzi::Aday* secilen = nullptr;
    for (const OkutmaIzi::Aday& a : s.adaylar)
        if (_hizliEkle->urunBul(a.kod)) {
            secilen = &a;
            break;
        }
    for (const OkutmaIzi::Aday& a : s.adaylar)
        if (!secilen && !a.onceki.isEmpty() && a.oncekiKarar == K::kisi)
            secilen = &a;
    if (!secilen)
        secilen = &s.adaylar.first();
    auto* alan = qobject_cast<QLineEdit*>(w);
    QLineEdit* adetAlani = _hizliEkle->adetKutusu();
    QString geri = secilen->oncesi;
    QStringList kodlar{secilen->kod};
    bool adetOnaysiz = false;
    if (!secilen->onceki.isEmpty()) {
        switch (secilen->oncekiKarar) {
        case K::okutma:
            // Two scans back to back: each is sold.
            geri = s.oncesi;
            kodlar.prepend(secilen->onceki);
            break;
        case K::belirsiz:
            // Keys before the code that a scanner could have sent too: in
            // "Adet" they do not set the quantity the code sells.
            if (alan == adetAlani) {
                geri = s.oncesi;
                adetOnaysiz = true;
            }
            break;
        case K::kisi:
            break;
        }
    }
    if (alan && alan != _hizliEkle->aramaKutusu() && alan->text() != geri) {
        alan->setText(geri);
        Q_EMIT alan->textEdited(geri);
    }
    if (adetOnaysiz)
        widgets::bildir(this, u"Adet "_s + secilen->onceki + u" okutmayla birlikte geldi; "_s
                                  + QString::number(_hizliEkle->adet()) + u" adet satıldı."_s);
    for (const QString& kod : std::as_const(kodlar)) {
        QPointer<HesapScreen> gozcu(this);
        okut(kod);
        if (!gozcu || _ayrildi)
            return;
    }
}

void HesapScreen::okut(const QString& kod)
{
    QPointer<HesapScreen> gozcu(this);
    _hizliEkle->okut(kod);
    // A product on a bill that was paid opens the search field again with
    // the redraw that follows: it takes the keyboard after that.
    QTimer::singleShot(0, this, [gozcu] {
        if (!gozcu || gozcu->_ayrildi)
            return;
        gozcu->ciz();
        gozcu->aramayaOdaklan();
    });
}

void HesapScreen::odakGeldi(QWidget* w, Qt::FocusReason neden)
{
    // The cashier's own choice: a click, Tab or a shortcut.
    const bool tab = neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason;
    const bool istendi = neden == Qt::MouseFocusReason || neden == Qt::ShortcutFocusReason || (tab && _tabla);
    _tabla = false;
    // Qt hands the focus on to the next control when the focused one is
    // hidden or disabled (the time stopped, a payment taken), and back to
    // the window's last one when a dialog closes.
    const bool kendi = (tab && !istendi) || (neden == Qt::ActiveWindowFocusReason && kendiliginden(w));
    if (istendi || !kendi) {
        if (!kendiliginden(w) || istendi)
            _sonOdak = w;
        return;
    }
    // Given back on the next turn, when the redraw is over.
    QPointer<HesapScreen> gozcu(this);
    QPointer<QWidget> alan(w);
    QTimer::singleShot(0, this, [gozcu, alan] {
        if (gozcu && !gozcu->_ayrildi && alan && QApplication::focusWidget() == alan)
            gozcu->odagiGeriVer();
    });
}

HesapScreen::DiyalogOdagi::DiyalogOdagi(HesapScreen* ekran, bool odemeye)
    : _ekran(ekran), _sayac(ekran->_diyalogSayisi), _odemeye(odemeye)
{
}

HesapScreen::DiyalogOdagi::~DiyalogOdagi()
{
    if (_ekran && _ekran->_diyalogSayisi != _sayac)
        _ekran->diyalogdanSonra(_odemeye);
}

void HesapScreen::diyalogdanSonra(bool odemeye)
{
    if (_ayrildi)
        return;
    // What the dialog changed is drawn now: the scan field and the payment's
    // steps stand as the cashier will find them.
    ciz();
    const auto hazir = [](QWidget* w) { return w && w->isVisible() && w->isEnabled(); };
    QWidget* hedef = odemeye ? _odeme->siradakiAdim() : nullptr;
    if (!hazir(hedef))
        hedef = _hizliEkle->aramaKutusu();
    if (!hazir(hedef))
        hedef = _odeme->siradakiAdim();
    if (!hazir(hedef))
        return;
    for (QScrollArea* k : {_sagKaydirma, _tekKaydirma})
        if (k && k->isAncestorOf(hedef))
            k->ensureWidgetVisible(hedef, 0, 16);
    // Taken by the window even while the dialog's window is still the
    // active one: the window gives it the focus when it is active again.
    _sonOdak = hedef;
    hedef->setFocus(Qt::OtherFocusReason);
}

void HesapScreen::odagiGeriVer()
{
    QWidget* simdiki = QApplication::focusWidget();
    QWidget* hedef = _sonOdak;
    if (hedef && (!hedef->isVisible() || !hedef->isEnabled() || hedef->focusPolicy() == Qt::NoFocus
                  || kendiliginden(hedef) || !isAncestorOf(hedef)))
        hedef = nullptr;
    QLineEdit* arama = _hizliEkle->aramaKutusu();
    if (!hedef && arama->isVisible() && arama->isEnabled())
        hedef = arama;
    for (QPushButton* b : {_odeme->odeDugmesi(), _odeme->kapatDugmesi()})
        if (!hedef && b->isVisible() && b->isEnabled())
            hedef = b;
    if (hedef && hedef != simdiki)
        hedef->setFocus(Qt::OtherFocusReason);
    else if (!hedef && simdiki && kendiliginden(simdiki))
        simdiki->clearFocus();
}

namespace {

// The box layout under `l` that holds `w`, and where.
QBoxLayout* kutusu(QLayout* l, const QWidget* w, int& sira)
{
    if (!l)
        return nullptr;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* o = l->itemAt(i);
        if (o->widget() == w) {
            sira = i;
            return qobject_cast<QBoxLayout*>(l);
        }
        if (QBoxLayout* b = kutusu(o->layout(), w, sira))
            return b;
    }
    return nullptr;
}

} // namespace

void HesapScreen::eylemleriYerlestir(bool altta)
{
    QPushButton* ode = _odeme->odeDugmesi();
    QPushButton* kapat = _odeme->kapatDugmesi();
    if (!_odeYeri.duzen) {
        // Their places in the panel, once.
        _odeYeri.duzen = kutusu(_odeme->panel()->layout(), ode, _odeYeri.sira);
        _kapatYeri.duzen = kutusu(_odeme->panel()->layout(), kapat, _kapatYeri.sira);
    }
    if (!_odeYeri.duzen || !_kapatYeri.duzen)
        return;
    if (altta) {
        _kapatYeri.duzen->removeWidget(kapat);
        _odeYeri.duzen->removeWidget(ode);
        _sagAlt->layout()->addWidget(ode);
        _sagAlt->layout()->addWidget(kapat);
    } else if (ode->parentWidget() != _odeme->panel()) {
        // Back in the order they were taken, the lower place last.
        _odeYeri.duzen->insertWidget(_odeYeri.sira, ode);
        _kapatYeri.duzen->insertWidget(_kapatYeri.sira, kapat);
    }
}

void HesapScreen::yerlesimiKur(bool genis)
{
    _genis = genis;
    // The actions go back into the panel before the old columns go.
    if (_sagAlt)
        eylemleriYerlestir(false);
    // The panels move between the layouts; their state goes with them.
    for (QWidget* w : {static_cast<QWidget*>(_hizliEkle), static_cast<QWidget*>(_kalemler),
                       static_cast<QWidget*>(_odeme)})
        w->setParent(nullptr);
    if (_sagKaydirma)
        _sagKaydirma->takeWidget();
    if (_tekKaydirma)
        _tekKaydirma->takeWidget();
    delete _govde->layout();
    qDeleteAll(_govde->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    _sagKaydirma = _tekKaydirma = nullptr;
    _solSutun = nullptr;
    _sagAlt = nullptr;

    auto* l = new QHBoxLayout(_govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(20);
    if (genis) {
        _solSutun = new QWidget;
        auto* sl = new QVBoxLayout(_solSutun);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(14);
        sl->addWidget(_hizliEkle);
        sl->addWidget(_kalemler, 1);
        l->addWidget(_solSutun, 3);
        auto* sag = new QWidget;
        auto* rl = new QVBoxLayout(sag);
        rl->setContentsMargins(0, 0, 10, 0);
        rl->addWidget(_odeme);
        _sagKaydirma = kaydirmaAlani(sag);
        auto* sagSutun = new QWidget;
        auto* ssl = new QVBoxLayout(sagSutun);
        ssl->setContentsMargins(0, 0, 0, 0);
        ssl->setSpacing(10);
        ssl->addWidget(_sagKaydirma, 1);
        _sagAlt = new QWidget;
        _sagAlt->setObjectName(u"odemeEylemleri"_s);
        auto* al = new QVBoxLayout(_sagAlt);
        al->setContentsMargins(0, 0, 10, 0);
        al->setSpacing(10);
        ssl->addWidget(_sagAlt);
        l->addWidget(sagSutun, 2);
        eylemleriYerlestir(true);
        _kalemler->kendiKaydirmasi(true);
    } else {
        auto* tek = new QWidget;
        auto* tl = new QVBoxLayout(tek);
        tl->setContentsMargins(0, 0, 10, 0);
        tl->setSpacing(16);
        tl->addWidget(_hizliEkle);
        tl->addWidget(_kalemler);
        tl->addWidget(_odeme);
        tl->addStretch(1);
        _tekKaydirma = kaydirmaAlani(tek);
        l->addWidget(_tekKaydirma, 1);
        _kalemler->kendiKaydirmasi(false);
    }
    _hizliEkle->show();
    _kalemler->show();
    _odeme->show();
    if (_yerlesimKuruldu)
        ciz();
    _yerlesimKuruldu = true;
}

void HesapScreen::ciz()
{
    if (_ayrildi)
        return;
    ++_cizimSayisi;
    const Session* s = oturum();
    if (!s) {
        _ust->hide();
        _emanet->hide();
        _govde->hide();
        _bos->show();
        // The bill was closed or moved elsewhere.
        QPointer<HesapScreen> gozcu(this);
        QTimer::singleShot(0, this, [gozcu] {
            if (gozcu)
                gozcu->ayril();
        });
        return;
    }
    _ust->show();
    _govde->show();
    _bos->hide();
    const Bill& b = s->bill;
    for (auto it = _durum.seciliKalemler.begin(); it != _durum.seciliKalemler.end();) {
        const QString id = *it;
        const bool var = std::any_of(b.lines().cbegin(), b.lines().cend(),
                                     [&](const BillLine& l) { return l.id == id; });
        if (!var || b.isLinePaid(id))
            it = _durum.seciliKalemler.erase(it);
        else
            ++it;
    }
    _kalemler->enAltaKaydir(b);
    basligiCiz(*s);

    _emanet->setVisible(!s->emanetler.isEmpty());
    if (!s->emanetler.isEmpty())
        _emanetYazi->setText(u"Emanet: "_s + s->emanetler.join(u", "_s) + u" · hesap kapanınca iade et"_s);

    const bool urunSatisi = _d.urunSatisi();
    _hizliEkle->setVisible(urunSatisi);
    if (urunSatisi)
        _hizliEkle->ciz(b.odemesiTamam());
    _kalemler->ciz(b);
    _odeme->ciz(*s);
    // The actions under the scroll show while the panel does (not while the
    // time runs).
    if (_sagAlt)
        _sagAlt->setVisible(_odeme->panel()->isVisibleTo(_odeme));
}

void HesapScreen::basligiCiz(const Session& s)
{
    const DareRenk& r = renk();
    const Bill& b = s.bill;
    _baslik->setText(s.oyunsuz ? b.title() : s.station.name + u" · Adisyon"_s);

    const std::optional<Musteri> m = musteri();
    _musteriDugme->setVisible(_d.modul(Modul::musteriKaydi) || m);
    _musteriDugme->setText(m ? m->ad : u"Müşteri bağla"_s);

    const bool veresiyeModulu = _d.modul(Modul::veresiye);
    _veresiyeYazi->setVisible(m && veresiyeModulu);
    if (m && veresiyeModulu) {
        // The debt on the account, as the payment's customer box shows it;
        // credit written on open bills (this one too) is not booked until
        // they close, and is named apart.
        const qint64 kayitli = MusteriIslemleri::bakiye(_d, m->id);
        const qint64 borc = MusteriIslemleri::toplamVeresiye(_d, m->id);
        const bool dolu = MusteriIslemleri::veresiyeLimitDolu(_d, m->id);
        QString metin = u"Veresiye "_s + money::formatTl(kayitli);
        if (borc != kayitli)
            metin += u" · açık hesaplarla "_s + money::formatTl(borc);
        _veresiyeYazi->setText(metin + (dolu ? u" · limit doldu"_s : QString()));
        yaziRengiAyarla(_veresiyeYazi, dolu ? DareRenk::hataKirmizi : borc < 1 ? r.yaziSoluk : r.uyari);
    }
    const qint64 kalan = b.total() - b.paidTotal();
    _veresiyeEkle->setVisible(m && veresiyeModulu && !JovaKiraIslemleri::jovaYasak(_d, _stationId, u"veresiye"_s)
                              && m->aktif && kalan > 0 && (s.oyunsuz || s.endedAt));

    const bool sadakat = m && _d.modul(Modul::sadakat);
    _puan->setVisible(sadakat);
    if (sadakat) {
        const qint64 puan = MusteriIslemleri::puan(_d, m->id);
        const qint64 bakiye = puan - MusteriIslemleri::acikHesaplardaKullanilanPuan(_d, m->id);
        const qint64 kullanilir = MusteriIslemleri::kullanilabilirPuan(_d, _stationId);
        _puan->setText(u"Puan "_s + money::formatTl(std::max<qint64>(0, bakiye))
                       + (puan < 5000 ? u" · 50 puan birikince açılır"_s : QString()));
        _puan->setEnabled(kullanilir > 0);
    }
    _devam->setVisible(b.payments().isEmpty() && !s.oyunsuz && s.endedAt);
    _sil->setVisible(b.payments().isEmpty() && s.oyunsuz);
}
