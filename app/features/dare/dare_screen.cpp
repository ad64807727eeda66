#include "features/dare/dare_screen.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/kroki_islemleri.h"
#include "features/dare/bolumlu_izgara.h"
#include "features/dare/dare_ekleri.h"
#include "features/dare/gorunum_penceresi.h"
#include "features/dare/jeton_dare_karti.h"
#include "features/dare/kart_gorunumu.h"
#include "features/dare/kroki_alani.h"
#include "features/dare/ps_karti.h"
#include "features/dare/sag_panel.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yer_tutucu_ekran.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace dare_screen {

namespace {

// Holds a hand-down as a child of the widget it belongs to, so that it goes
// with it.
class ZeminEkTasiyici final : public QObject
{
public:
    ZeminEkTasiyici(Ekler e, QObject* ust) : QObject(ust), ekler(std::move(e)) {}
    const Ekler ekler;
};

} // namespace

void ekleriTak(QWidget* w, Ekler e)
{
    for (QObject* c : w->children())
        if (auto* t = dynamic_cast<ZeminEkTasiyici*>(c))
            delete t;
    new ZeminEkTasiyici(std::move(e), w);
}

const Ekler& ekler(const QWidget* baglam)
{
    for (const QWidget* w = baglam; w; w = w->parentWidget())
        for (const QObject* c : w->children())
            if (const auto* t = dynamic_cast<const ZeminEkTasiyici*>(c))
                return t->ekler;
    static const Ekler bos;
    return bos;
}

namespace {

// A page over the floor through the page stack the frame handed it, so that
// the idle lock and the job keys close it; a floor without one (the
// secondary register's) shows it as a window of its own.
void sayfaAc(QWidget* baglam, const std::function<QWidget*(std::function<void()> kapat)>& yap,
             std::function<void()> kapaninca)
{
    const SayfaYigini yigin = ekler(baglam).sayfalar;
    auto sayfa = std::make_shared<QPointer<QWidget>>();
    QWidget* w = yap([yigin, sayfa] {
        QWidget* s = *sayfa;
        if (!s)
            return;
        if (yigin)
            yigin.kapat(s);
        else
            s->deleteLater();
    });
    *sayfa = w;
    QObject::connect(w, &QObject::destroyed, [f = std::move(kapaninca)] {
        if (f)
            f();
    });
    if (yigin) {
        yigin.ac(w);
    } else {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->resize(900, 600);
        w->show();
    }
}

QWidget* yerTutucu(const QString& baslik, std::function<void()> kapat)
{
    auto* s = new YerTutucuSayfa(baslik, QString());
    QObject::connect(s, &YerTutucuSayfa::kapat, s, [kapat = std::move(kapat)] { kapat(); });
    return s;
}

} // namespace

void psyeDokun(QWidget* baglam, DareStore& d, const Station& s, std::function<void()> bitti)
{
    QPointer<QWidget> gozcu(baglam);
    auto son = [gozcu, bitti = std::move(bitti)] {
        if (gozcu && bitti)
            bitti();
    };
    if (DareIslemleri::sessionOf(std::as_const(d), s.id)) {
        const QString id = s.id;
        const QString baslik = u"Hesap · "_s + s.name;
        DareStore* dp = &d;
        sayfaAc(
            baglam,
            [dp, id, baslik, yap = ekler(baglam).hesapSayfasi](std::function<void()> kapat) {
                if (yap)
                    return yap(*dp, id, std::move(kapat));
                return yerTutucu(baslik, std::move(kapat));
            },
            son);
        return;
    }
    if (d.modul(Modul::arizaBakim) && d.bakimdakiler().contains(s.id)) {
        widgets::bildir(baglam, s.name + u" bakımda. Kullanıma açmak için sağ tıklayıp \"Bakımı bitir\" deyin."_s);
        son();
        return;
    }
    const std::optional<SimTalep> talep = d.simTalepleri.value(s.id);
    if (const auto ac = ekler(baglam).sureAc) {
        ac(baglam, d, s, talep, son);
        return;
    }
    const QString baslik = u"Süre aç · "_s + s.name;
    sayfaAc(baglam, [baslik](std::function<void()> kapat) { return yerTutucu(baslik, std::move(kapat)); }, son);
}

} // namespace dare_screen

// --- tabs ------------------------------------------------------------------------------

DareSekmesi::DareSekmesi(const Sekme& sekme, bool secili, std::function<void()> sec, QWidget* parent)
    : QWidget(parent), _sekme(sekme), _secili(secili), _sec(std::move(sec))
{
    setObjectName(u"sekme"_s);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(sekme.etiket);
}

QSize DareSekmesi::sizeHint() const
{
    const QFontMetrics fm(Tema::yazi(14, 600));
    const QFontMetrics fr(Tema::yazi(11, 700));
    const int rozet = fr.horizontalAdvance(QString::number(_sekme.sayi)) + 12;
    return {fm.horizontalAdvance(_sekme.etiket) + rozet + 8 + 28, 38};
}

void DareSekmesi::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, 0);
    if (_secili) {
        // Joined to the panel below: open at the bottom.
        QPainterPath y;
        y.moveTo(alan.bottomLeft() + QPointF(0, 1));
        y.lineTo(alan.left(), alan.top() + 8);
        y.quadTo(alan.topLeft(), QPointF(alan.left() + 8, alan.top()));
        y.lineTo(alan.right() - 8, alan.top());
        y.quadTo(alan.topRight(), QPointF(alan.right(), alan.top() + 8));
        y.lineTo(alan.bottomRight() + QPointF(0, 1));
        p.fillPath(y, DareRenk::c(r.panel));
        p.setPen(QPen(DareRenk::c(r.kenar), 1));
        p.drawPath(y);
    }
    const QFont f = Tema::yazi(14, 600);
    const QFontMetricsF fm(f);
    const QFont fr = Tema::yazi(11, 700);
    const QFontMetricsF frm(fr);
    const QString sayi = QString::number(_sekme.sayi);
    const qreal rozetG = frm.horizontalAdvance(sayi) + 12;
    const qreal etiketG = fm.horizontalAdvance(_sekme.etiket);
    const qreal x = 14;
    const qreal orta = height() / 2.0 + 1;
    p.setFont(f);
    p.setPen(DareRenk::c(_secili ? r.yazi : r.yaziSoluk));
    p.drawText(QRectF(x, 0, etiketG + 1, height() + 2), Qt::AlignLeft | Qt::AlignVCenter, _sekme.etiket);
    const QRectF rozet(x + etiketG + 8, orta - 9, rozetG, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(DareRenk::c(_secili ? r.ana : r.dolgu));
    p.drawRoundedRect(rozet, 9, 9);
    p.setFont(fr);
    p.setPen(DareRenk::c(_secili ? 0xFFFFFFFF : r.yaziSoluk));
    p.drawText(rozet, Qt::AlignCenter, sayi);
    if (hasFocus()) {
        p.setPen(QPen(DareRenk::c(r.ana), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(3, 4, -3, -3), 6, 6);
    }
}

void DareSekmesi::mouseReleaseEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && _sec)
        _sec();
}

void DareSekmesi::keyPressEvent(QKeyEvent* olay)
{
    if ((olay->key() == Qt::Key_Space || olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) && _sec) {
        _sec();
        return;
    }
    QWidget::keyPressEvent(olay);
}

// --- the floor ---------------------------------------------------------------------------

namespace {

// The header: tabs over a bottom border.
class BaslikSatiri final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(QRect(0, height() - 1, width(), 1), DareRenk::c(renk().kenar));
    }
};

QWidget* ayracCiz()
{
    auto* w = new QWidget;
    w->setObjectName(u"sekmeAyraci"_s);
    w->setFixedSize(9, 38);
    w->setAttribute(Qt::WA_StyledBackground, false);
    auto* ic = new QWidget(w);
    ic->setGeometry(4, 9, 1, 20);
    ic->setAutoFillBackground(true);
    QPalette pal = ic->palette();
    pal.setColor(QPalette::Window, DareRenk::c(renk().kenar));
    ic->setPalette(pal);
    return w;
}

} // namespace

class DareScreen::Izgara final : public QWidget
{
public:
    explicit Izgara(DareScreen* ekran) : _ekran(ekran) { setObjectName(u"kartIzgarasi"_s); }

protected:
    void resizeEvent(QResizeEvent* olay) override
    {
        QWidget::resizeEvent(olay);
        _ekran->diz();
    }

private:
    DareScreen* _ekran;
};

namespace {

constexpr int kenar = 16;
constexpr int ara = 10;

QPushButton* metinDugmesiDare(const QString& metin, const QString& ad)
{
    auto* b = new QPushButton(metin);
    b->setObjectName(ad);
    b->setProperty("duz", true);
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// A card placed in a grid of the floor, out of any plan it stood in.
void izgarayaKoy(QWidget* kart, QWidget* izgara)
{
    if (kart->parentWidget() != izgara)
        kart->setParent(izgara);
    kart->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    kart->setEnabled(true);
    kart->show();
}

} // namespace

DareScreen::DareScreen(DareStore& d, dare_screen::Ekler ekler, QWidget* parent)
    : QWidget(parent), _d(d), _now(saat::simdi()), _seciliSekme(zemin::tumu), _zamanlayici(new QTimer(this)),
      _planlayici(new QTimer(this))
{
    setObjectName(u"dareScreen"_s);
    dare_screen::ekleriTak(this, std::move(ekler));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    _baslik = new BaslikSatiri;
    auto* bl = new QHBoxLayout(_baslik);
    bl->setContentsMargins(16, 10, 16, 0);
    bl->setSpacing(6);
    auto* sekmeKabi = new QWidget;
    _sekmeDuzeni = new AkisDuzeni(sekmeKabi, 4, 4);
    _sekmeDuzeni->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(sekmeKabi, 1);
    _sifirla = metinDugmesiDare(u"Sıfırla"_s, u"krokiSifirla"_s);
    connect(_sifirla, &QPushButton::clicked, this, &DareScreen::sifirla);
    _duzenle = metinDugmesiDare(u"Yerleşimi düzenle"_s, u"krokiDuzenle"_s);
    connect(_duzenle, &QPushButton::clicked, this, [this] {
        _duzenleme = !_duzenleme;
        yenile();
    });
    _gorunum = new QToolButton;
    _gorunum->setObjectName(u"gorunumAyarlari"_s);
    _gorunum->setToolTip(u"Görünüm ayarları"_s);
    _gorunum->setAccessibleName(u"Görünüm ayarları"_s);
    _gorunum->setAutoRaise(true);
    _gorunum->setCursor(Qt::PointingHandCursor);
    _gorunum->setIconSize(QSize(20, 20));
    connect(_gorunum, &QToolButton::clicked, this, &DareScreen::gorunumAc);
    for (QWidget* w : {static_cast<QWidget*>(_sifirla), static_cast<QWidget*>(_duzenle),
                       static_cast<QWidget*>(_gorunum)})
        bl->addWidget(w, 0, Qt::AlignTop);
    l->addWidget(_baslik);

    _jovaNotu = duzYazi(QString(), 14, 500, renk().yazi);
    _jovaNotu->setObjectName(u"jovaNotu"_s);
    _jovaNotu->setWordWrap(true);
    auto* not_ = new Kutu(_jovaNotu, QMargins(14, 10, 14, 10), renk().anaAcik, renk().ana);
    auto* notKabi = new QWidget;
    auto* nl = new QVBoxLayout(notKabi);
    nl->setContentsMargins(16, 12, 16, 0);
    nl->addWidget(not_);
    notKabi->setObjectName(u"jovaNotKabi"_s);
    notKabi->hide();
    l->addWidget(notKabi);

    _govde = new QHBoxLayout;
    _govde->setContentsMargins(0, 0, 0, 0);
    _govde->setSpacing(0);
    _kaydirma = new QScrollArea;
    _kaydirma->setObjectName(u"kartAlani"_s);
    _kaydirma->setFrameShape(QFrame::NoFrame);
    _kaydirma->setWidgetResizable(true);
    _kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _kaydirma->viewport()->setAutoFillBackground(false);
    _izgara = new Izgara(this);
    _izgara->setAutoFillBackground(false);
    _kaydirma->setWidget(_izgara);
    _govde->addWidget(_kaydirma, 1);
    l->addLayout(_govde, 1);

    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &DareScreen::yenile);
    _zamanlayici->setInterval(yenilemeMs);
    connect(_zamanlayici, &QTimer::timeout, this, &DareScreen::tik);
    _zamanlayici->start();
    connect(&_d, &DareStore::degisti, this, &DareScreen::planla);
    if (_d.ayarlar)
        connect(_d.ayarlar, &AppSettings::degisti, this, &DareScreen::planla);
    // The agent server's own news: the cards' agent line and the panel's
    // dropped agents.
    if (panel_kaynaklari::AjanSunucusu* ajan = dare_screen::ekler(this).panel.ajan)
        connect(ajan, &panel_kaynaklari::AjanSunucusu::degisti, this, &DareScreen::planla);
    yenile();
}

DareScreen::~DareScreen()
{
    _zamanlayici->stop();
}

void DareScreen::planla()
{
    _planlayici->start();
}

void DareScreen::tik()
{
    _now = saat::simdi();
    yenile();
}

bool DareScreen::krokiSurukleniyor() const
{
    for (int i = 0; i < _krokiSayisi; ++i)
        if (_krokiler.at(i)->surukleniyor())
            return true;
    return false;
}

void DareScreen::yenile()
{
    _planlayici->stop();
    // While a card is carried over the plan nothing is laid out again: the
    // cells under the pointer stay until the drop, then the floor catches up.
    if (krokiSurukleniyor()) {
        _bekleyenYenileme = true;
        return;
    }
    _bekleyenYenileme = false;
    ++_yenileme;
    const ZeminAyarlari ayar = ZeminAyarlari::of(_d);
    _plan = zemin::planla(_d, ayar, _seciliSekme, _duzenleme, _now);
    // A tab that is gone falls back to "Tümü" without a further redraw.
    _seciliSekme = _plan.secili;
    sekmeleriKur();
    dugmeleriKur();

    const bool jovaBos = ayar.paket == Paket::jova && _plan.gorunen.isEmpty();
    if (jovaBos)
        _jovaNotu->setText(_d.jovaBitenler.isEmpty()
                               ? u"Henüz kiralık makine yok. Salon kodunuzu \"Kiralık makineler\" ekranından "
                                 u"kiralama firmasına verin; firmanın isteğini kabul edince makine burada masa "
                                 u"olarak görünür."_s
                               : u"Şu an kirada makine yok. Geçmiş kayıtlar Simülatör gelir-gider ve İstatistik "
                                 u"ekranlarında duruyor."_s);
    if (QWidget* kap = findChild<QWidget*>(u"jovaNotKabi"_s))
        kap->setVisible(jovaBos);

    kartlariKur();
    panelKur();
    diz();
}

void DareScreen::sekmeleriKur()
{
    QString imza = _plan.secili + (_plan.odaAdi ? u"|o"_s : u"|-"_s);
    for (const Sekme& s : std::as_const(_plan.sekmeler))
        imza += u'|' + s.anahtar + u'=' + QString::number(s.sayi);
    if (imza == _sekmeImzasi)
        return;
    _sekmeImzasi = imza;
    const bool odak = _baslik->isAncestorOf(focusWidget());
    while (QLayoutItem* o = _sekmeDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    DareSekmesi* seciliSekme = nullptr;
    for (qsizetype i = 0; i < _plan.sekmeler.size(); ++i) {
        const Sekme& s = _plan.sekmeler.at(i);
        // With room names on the cards, the kinds stand apart from the rooms.
        if (_plan.odaAdi && s.tur == Sekme::Tur::tur && i > 0 && _plan.sekmeler.at(i - 1).tur != Sekme::Tur::tur)
            _sekmeDuzeni->addWidget(ayracCiz());
        const QString anahtar = s.anahtar;
        QPointer<DareScreen> ben(this);
        auto* w = new DareSekmesi(s, s.anahtar == _plan.secili, [ben, anahtar] {
            if (!ben)
                return;
            ben->_seciliSekme = anahtar;
            ben->yenile();
        });
        if (w->secili())
            seciliSekme = w;
        _sekmeDuzeni->addWidget(w);
    }
    if (odak && seciliSekme)
        seciliSekme->setFocus();
    _baslik->updateGeometry();
}

void DareScreen::dugmeleriKur()
{
    const DareRenk& r = renk();
    _sifirla->setVisible(_plan.duzenleme);
    _duzenle->setVisible(_plan.duzenlemeIzni);
    _duzenle->setText(_plan.duzenleme ? u"Bitti"_s : u"Yerleşimi düzenle"_s);
    _duzenle->setIcon(_plan.duzenleme ? simge(Simge::onay, DareRenk::c(r.ana), 18)
                                      : cerceveSimgesi(CerceveSimgesi::izgara, DareRenk::c(r.ana), 18));
    _gorunum->setVisible(_d.ayarlar != nullptr);
    _gorunum->setIcon(cerceveSimgesi(CerceveSimgesi::ayar, DareRenk::c(r.yaziSoluk), 20));
}

void DareScreen::sifirla()
{
    QPointer<DareScreen> ben(this);
    if (!widgets::onayIste(this, u"Bütün kartlar yeniden sırayla dizilsin mi? Yerleşimin silinir."_s, u"Sıfırla"_s)
        || !ben)
        return;
    KrokiIslemleri::krokiSifirla(_d);
}

void DareScreen::gorunumAc()
{
    if (!_d.ayarlar)
        return;
    Modal<GorunumPenceresi> p(this, *_d.ayarlar);
    p.exec();
}

void DareScreen::kartlariKur()
{
    // Editing the plan shows every station and machine whatever the tab.
    const bool hepsi = _plan.duzen == ZeminDuzeni::kroki && _plan.duzenleme;
    const QList<Station>& masalar = hepsi ? _plan.gorunen : _plan.masalar;
    const QList<JetonMakine> makineler = hepsi ? zemin::gosterilenMakineler(_d) : _plan.makineler;

    QSet<QString> kalan;
    _sira.clear();
    for (const Station& s : masalar) {
        SuruklenenKart* k = _kartlar.value(s.id);
        if (!k) {
            k = new SuruklenenKart(_d, s, _izgara);
            _kartlar.insert(s.id, k);
        }
        _sira.append(k);
        kalan.insert(s.id);
    }
    for (auto it = _kartlar.begin(); it != _kartlar.end();) {
        if (kalan.contains(it.key())) {
            ++it;
            continue;
        }
        it.value()->hide();
        // A card whose drag still runs goes at a later redraw; any other
        // later, not now, as it may be inside its own click.
        if (it.value()->surukleniyor()) {
            ++it;
            continue;
        }
        it.value()->deleteLater();
        it = _kartlar.erase(it);
    }

    QSet<QString> kalanMakine;
    _jetonSira.clear();
    for (const JetonMakine& m : makineler) {
        JetonDareKarti* k = _jetonlar.value(m.id);
        if (!k) {
            k = new JetonDareKarti(_d, m, _izgara);
            _jetonlar.insert(m.id, k);
        }
        k->yenile(_now);
        _jetonSira.append(k);
        kalanMakine.insert(m.id);
    }
    for (auto it = _jetonlar.begin(); it != _jetonlar.end();) {
        if (kalanMakine.contains(it.key())) {
            ++it;
            continue;
        }
        it.value()->hide();
        it.value()->deleteLater();
        it = _jetonlar.erase(it);
    }
    // The cards' views follow at the size the layout settles on.
    _gorunumBoyutu.reset();
}

void DareScreen::gorunumleriKur(std::optional<KartBoyutu> boyut)
{
    const std::pair<bool, KartBoyutu> anahtar{boyut.has_value(), boyut.value_or(_boyut)};
    if (_gorunumBoyutu == anahtar)
        return;
    _gorunumBoyutu = anahtar;
    const KartOrtami o = KartOrtami::of(_d);
    const DareRenk& r = renk();
    for (SuruklenenKart* k : std::as_const(_sira)) {
        const Station* s = _d.stationById(k->masaId());
        if (s)
            k->guncelle(*s, kartGorunumu(_d, o, r, *s, _now, _plan.odaAdi, boyut));
    }
}

void DareScreen::panelKur()
{
    const ZeminAyarlari ayar = ZeminAyarlari::of(_d);
    // The request panel, unless another one was put in its place.
    const dare_screen::Ekler& ekler = dare_screen::ekler(this);
    const bool goster = ayar.sagPanel && width() >= panelSiniri;
    if (goster && !_panel) {
        _panel = ekler.sagPanel ? ekler.sagPanel(_d) : new SagPanel(_d, ekler.panel);
        _panel->setFixedWidth(panelGenisligi);
        _govde->addWidget(_panel);
    }
    if (_panel) {
        _panel->setVisible(goster);
        if (goster)
            _panel->yenile(_now);
    }
}

QWidget* DareScreen::sagPanel() const
{
    return _panel && _panel->isVisible() ? _panel.data() : nullptr;
}

void DareScreen::diz()
{
    if (krokiSurukleniyor()) {
        _bekleyenYenileme = true;
        return;
    }
    const int genislik = std::max(0, _izgara->width() - 2 * kenar);
    const int yukseklik = std::max(0, _kaydirma->viewport()->height() - 2 * kenar);
    _krokiSayisi = 0;
    switch (_plan.duzen) {
    case ZeminDuzeni::duz: duzIzgara(genislik); break;
    case ZeminDuzeni::bolumlu: _multiBolumler(genislik, yukseklik); break;
    case ZeminDuzeni::kroki: kroki(genislik, yukseklik); break;
    }
    // Plans of another layout go; the cards they held have moved on.
    while (_krokiler.size() > _krokiSayisi) {
        KrokiAlani* a = _krokiler.takeLast();
        for (SuruklenenKart* k : std::as_const(_sira))
            if (a->isAncestorOf(k))
                kartiGeriAl(k);
        for (JetonDareKarti* k : std::as_const(_jetonSira))
            if (a->isAncestorOf(k))
                kartiGeriAl(k);
        a->hide();
        a->deleteLater();
    }
    // Tab order follows the cards' order on screen.
    QWidget* onceki = nullptr;
    for (SuruklenenKart* k : std::as_const(_sira)) {
        if (onceki)
            setTabOrder(onceki, k);
        onceki = k;
    }
}

void DareScreen::duzIzgara(int genislik)
{
    const ZeminAyarlari ayar = ZeminAyarlari::of(_d);
    _boyut = ayar.boyut;
    gorunumleriKur(std::nullopt);
    for (BolumBasligi* b : std::as_const(_basliklar))
        b->hide();
    QList<QWidget*> kartlar;
    for (SuruklenenKart* k : std::as_const(_sira))
        kartlar << k;
    for (JetonDareKarti* k : std::as_const(_jetonSira))
        kartlar << k;
    const int son = _multiIzgara(kartlar, kenar, genislik);
    _izgara->setMinimumHeight(kartlar.isEmpty() ? 0 : son - ara + kenar);
}

int DareScreen::_multiIzgara(const QList<QWidget*>& kartlar, int y, int genislik)
{
    _sutun = zemin::sutunSayisi(genislik, _boyut);
    const int g = std::max(1, (genislik - (_sutun - 1) * ara) / _sutun);
    const int h = ::yukseklik(_boyut);
    for (qsizetype i = 0; i < kartlar.size(); ++i) {
        QWidget* w = kartlar.at(i);
        izgarayaKoy(w, _izgara);
        const int sira = int(i / _sutun);
        const int sutun = int(i % _sutun);
        w->setGeometry(kenar + sutun * (g + ara), y + sira * (h + ara), g, h);
    }
    const int satir = int((kartlar.size() + _sutun - 1) / _sutun);
    return y + satir * (h + ara);
}

int DareScreen::_bolumBaslik(int sira, const Bolum& b, bool ilk, int y, int genislik)
{
    while (_basliklar.size() <= sira) {
        auto* w = new BolumBasligi(_izgara);
        _basliklar << w;
    }
    BolumBasligi* w = _basliklar.at(sira);
    int dolu = 0;
    for (const Station& s : b.masalar)
        if (DareIslemleri::sessionOf(_d, s.id))
            ++dolu;
    w->ayarla(b.tur, b.baslik, dolu, int(b.masalar.size()) - dolu);
    if (!ilk)
        y += BolumBasligi::ustBosluk;
    w->setGeometry(kenar, y, genislik, BolumBasligi::yukseklik);
    w->show();
    return y + BolumBasligi::yukseklik + BolumBasligi::altBosluk;
}

void DareScreen::_multiBolumler(int genislik, int yukseklik)
{
    const ZeminAyarlari ayar = ZeminAyarlari::of(_d);
    int sayilar[3] = {0, 0, 0};
    for (qsizetype i = 0; i < _plan.bolumler.size() && i < 3; ++i)
        sayilar[i] = int(_plan.bolumler.at(i).masalar.size());
    _boyut = ayar.otomatik ? dare_screen::multiKartBoyutu(sayilar[0] + int(_plan.makineler.size()), sayilar[1],
                                                          sayilar[2], genislik, yukseklik)
                           : ayar.boyut;
    gorunumleriKur(_boyut);
    int y = kenar;
    for (qsizetype i = 0; i < _plan.bolumler.size(); ++i) {
        const Bolum& b = _plan.bolumler.at(i);
        y = _bolumBaslik(int(i), b, i == 0, y, genislik);
        QList<QWidget*> kartlar;
        for (const Station& s : b.masalar)
            if (SuruklenenKart* k = _kartlar.value(s.id))
                kartlar << k;
        // Token machines join the first section.
        if (i == 0)
            for (JetonDareKarti* k : std::as_const(_jetonSira))
                kartlar << k;
        y = _multiIzgara(kartlar, y, genislik);
    }
    for (qsizetype i = _plan.bolumler.size(); i < _basliklar.size(); ++i)
        _basliklar.at(i)->hide();
    _izgara->setMinimumHeight(y - ara + kenar);
}

KrokiAlani* DareScreen::krokiAlani(int sira)
{
    while (_krokiler.size() <= sira) {
        QPointer<DareScreen> ben(this);
        auto* a = new KrokiAlani(
            {}, [this](const QString& id) { return kartOf(id); }, 1, 1, false,
            [this](const QString& id, qint64 sutun, qint64 satir) {
                KrokiIslemleri::krokiTasi(_d, id, sutun, satir, _plan.yerlesimIdleri, _krokiSutun);
            },
            _izgara);
        a->kartiBirak = [this](QWidget* k) { kartiGeriAl(k); };
        a->suruklemeBitti = [ben] {
            if (ben && ben->_bekleyenYenileme)
                ben->planla();
        };
        a->show();
        _krokiler << a;
    }
    return _krokiler.at(sira);
}

void DareScreen::kartiGeriAl(QWidget* kart)
{
    kart->hide();
    kart->setParent(_izgara);
}

namespace {

// The card look for a plan shrunk to the width: the largest size whose
// height the shrunk cell still has, so that the cards' rows do not run into
// each other.
std::optional<KartBoyutu> kucukGorunum(KartBoyutu boyut, double olcek)
{
    if (olcek >= 1.0)
        return std::nullopt;
    const double h = ::yukseklik(boyut) * olcek;
    for (KartBoyutu b : {KartBoyutu::buyuk, KartBoyutu::orta})
        if (b <= boyut && ::yukseklik(b) <= h + 0.5)
            return b;
    return KartBoyutu::kucuk;
}

double olcekOf(const KrokiAlani* a, int genislik)
{
    const int dogal = a->dogalBoyut().width();
    return dogal > genislik && dogal > 0 ? double(genislik) / dogal : 1.0;
}

} // namespace

void DareScreen::kroki(int genislik, int yukseklik)
{
    const ZeminAyarlari ayar = ZeminAyarlari::of(_d);
    int y = kenar;
    if (_plan.bolumluKroki) {
        const BolumluKroki bk = zemin::bolumluKroki(_d, _plan, ayar, genislik, yukseklik);
        _boyut = bk.boyut;
        const int g = ::genislik(_boyut), h = ::yukseklik(_boyut);
        double olcek = 1.0;
        for (qsizetype i = 0; i < bk.bolumler.size(); ++i) {
            const KrokiBolumu& kb = bk.bolumler.at(i);
            y = _bolumBaslik(int(i), kb.bolum, i == 0, y, genislik);
            KrokiAlani* a = krokiAlani(int(i));
            a->ayarla(kb.yerler, g, h, false);
            olcek = std::min(olcek, olcekOf(a, genislik));
            const int ah = a->heightForWidth(genislik);
            a->setGeometry(kenar, y, genislik, ah);
            a->show();
            y += ah + ara;
        }
        gorunumleriKur(kucukGorunum(_boyut, olcek).value_or(_boyut));
        for (qsizetype i = bk.bolumler.size(); i < _basliklar.size(); ++i)
            _basliklar.at(i)->hide();
        _krokiSayisi = int(bk.bolumler.size());
    } else {
        _boyut = ayar.boyut;
        for (BolumBasligi* b : std::as_const(_basliklar))
            b->hide();
        _krokiSutun = zemin::krokiSutunu(genislik, _boyut);
        KrokiAlani* a = krokiAlani(0);
        a->ayarla(zemin::tekKroki(_d, _plan, _boyut, genislik), ::genislik(_boyut), ::yukseklik(_boyut),
                  _plan.duzenleme);
        // The cards follow the set size, unless the plan had to shrink.
        gorunumleriKur(kucukGorunum(_boyut, olcekOf(a, genislik)));
        const int ah = a->heightForWidth(genislik);
        a->setGeometry(kenar, y, genislik, ah);
        a->show();
        y += ah + ara;
        _krokiSayisi = 1;
    }
    _sutun = zemin::krokiSutunu(genislik, _boyut);
    // Cards the plans left out stay hidden.
    for (SuruklenenKart* k : std::as_const(_sira))
        if (k->parentWidget() == _izgara)
            k->hide();
    for (JetonDareKarti* k : std::as_const(_jetonSira))
        if (k->parentWidget() == _izgara)
            k->hide();
    _izgara->setMinimumHeight(y - ara + kenar);
}

void DareScreen::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    panelKur();
}

QList<DareSekmesi*> DareScreen::sekmeler() const
{
    QList<DareSekmesi*> l;
    for (int i = 0; i < _sekmeDuzeni->count(); ++i)
        if (auto* s = qobject_cast<DareSekmesi*>(_sekmeDuzeni->itemAt(i)->widget()))
            l.append(s);
    return l;
}

QList<SuruklenenKart*> DareScreen::kartlar() const
{
    return _sira;
}

SuruklenenKart* DareScreen::kart(const QString& masaId) const
{
    return _kartlar.value(masaId);
}

QList<JetonDareKarti*> DareScreen::jetonKartlari() const
{
    return _jetonSira;
}

JetonDareKarti* DareScreen::jetonKarti(const QString& makineId) const
{
    return _jetonlar.value(makineId);
}

namespace {

// Whether a card can take the keyboard now: shown on this floor and not
// greyed out.
bool odakAlir(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

} // namespace

bool DareScreen::kartaOdaklan(const QString& masaId)
{
    QWidget* hedef = masaId.isEmpty() ? nullptr : kartOf(masaId);
    if (!odakAlir(hedef)) {
        hedef = nullptr;
        for (SuruklenenKart* k : std::as_const(_sira))
            if (odakAlir(k)) {
                hedef = k;
                break;
            }
    }
    if (!hedef)
        return false;
    hedef->setFocus(Qt::OtherFocusReason);
    _kaydirma->ensureWidgetVisible(hedef, 8, 8);
    return true;
}

bool DareScreen::hesaptanDonuldu(const QString& masaId)
{
    if (!odakAlir(kartOf(masaId)) || !DareIslemleri::sessionOf(std::as_const(_d), masaId))
        return false;
    return kartaOdaklan(masaId);
}

bool DareScreen::komsuKartaGec(const QWidget* kart, int tus)
{
    if (!kart)
        return false;
    // Centres in the floor's coordinates; the card counts as lying in a
    // direction once it starts past the focused one's centre, and the one
    // nearest along the key's line wins, a step aside weighing double.
    const QPoint merkez = kart->mapTo(this, kart->rect().center());
    QWidget* enIyi = nullptr;
    qint64 enIyiPuan = 0;
    for (SuruklenenKart* w : std::as_const(_sira)) {
        if (w == kart || !odakAlir(w))
            continue;
        const QRect r(w->mapTo(this, QPoint(0, 0)), w->size());
        const QPoint c = r.center();
        qint64 ileri = 0;
        qint64 yana = 0;
        switch (tus) {
        case Qt::Key_Right: ileri = r.left() - merkez.x(); yana = c.y() - merkez.y(); break;
        case Qt::Key_Left: ileri = merkez.x() - r.right(); yana = c.y() - merkez.y(); break;
        case Qt::Key_Down: ileri = r.top() - merkez.y(); yana = c.x() - merkez.x(); break;
        case Qt::Key_Up: ileri = merkez.y() - r.bottom(); yana = c.x() - merkez.x(); break;
        default: return false;
        }
        if (ileri <= 0)
            continue;
        const qint64 puan = ileri + 2 * std::abs(yana);
        if (!enIyi || puan < enIyiPuan) {
            enIyi = w;
            enIyiPuan = puan;
        }
    }
    if (!enIyi)
        return false;
    enIyi->setFocus(Qt::OtherFocusReason);
    _kaydirma->ensureWidgetVisible(enIyi, 8, 8);
    return true;
}

QWidget* DareScreen::kartOf(const QString& id) const
{
    if (SuruklenenKart* k = _kartlar.value(id))
        return k;
    return _jetonlar.value(id);
}

QList<BolumBasligi*> DareScreen::bolumBasliklari() const
{
    QList<BolumBasligi*> l;
    for (BolumBasligi* b : _basliklar)
        if (!b->isHidden())
            l << b;
    return l;
}

QList<KrokiAlani*> DareScreen::krokiler() const
{
    return _krokiler.mid(0, _krokiSayisi);
}
