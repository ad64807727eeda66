#include "features/ek_dare/ek_dare_kart.h"

#include "core/money/money.h"
#include "features/dare/cihaz_cercevesi.h"
#include "features/dare/sag_panel_simgeleri.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"

#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ek_dare {

namespace {

QString metin(const json::Object& o, std::string_view k)
{
    return json::jStr(json::Okuyucu(o)[k]);
}

bool bayrak(const json::Object& o, std::string_view k)
{
    return json::jBool(json::Okuyucu(o)[k]);
}

constexpr QRgb mor = 0xFF7C3AED;
constexpr QRgb simZemin = 0xFF161D2E;

QLabel* etiket(const QString& m, int piksel, int kalinlik, QRgb renk)
{
    auto* l = new QLabel(m);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Tema::yazi(piksel, kalinlik));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(renk));
    l->setPalette(p);
    return l;
}

// A label that cuts its one line with an ellipsis instead of growing.
class KesikEtiket final : public QLabel
{
public:
    KesikEtiket(const QString& m, int piksel, int kalinlik, QRgb renk) : _tam(m)
    {
        setTextFormat(Qt::PlainText);
        setFont(Tema::yazi(piksel, kalinlik));
        QPalette p = palette();
        p.setColor(QPalette::WindowText, QColor::fromRgba(renk));
        setPalette(p);
        setMinimumWidth(10);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setToolTip(m);
        // Shortened on purpose where the card is narrow; the whole text is
        // in the tooltip.
        setProperty("kisaltilir", true);
        QLabel::setText(m);
    }
    QString tam() const { return _tam; }
    void metinAyarla(const QString& m)
    {
        _tam = m;
        setToolTip(m);
        kes();
    }

protected:
    void resizeEvent(QResizeEvent* o) override
    {
        QLabel::resizeEvent(o);
        kes();
    }

private:
    void kes() { QLabel::setText(fontMetrics().elidedText(_tam, Qt::ElideRight, std::max(0, width()))); }
    QString _tam;
};

// The face of a busy or free card: the state background with its border,
// or the dark simulator face.
class KartYuzu final : public QWidget
{
public:
    KartYuzu(bool sim, QRgb arka, QRgb kenar) : _sim(sim), _arka(arka), _kenar(kenar) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (_sim) {
            QPainterPath yol;
            yol.addRoundedRect(QRectF(rect()), 6, 6);
            p.fillPath(yol, QColor::fromRgba(simZemin));
            return;
        }
        const QRectF r = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
        p.setBrush(QColor::fromRgba(renk().panel));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(r, 10, 10);
        p.setBrush(QColor::fromRgba(_arka));
        p.setPen(QPen(QColor::fromRgba(_kenar), 5));
        p.drawRoundedRect(r, 10, 10);
    }

private:
    bool _sim;
    QRgb _arka;
    QRgb _kenar;
};

} // namespace

// --- icons ---------------------------------------------------------------------

Simgecik::Simgecik(KartSimgesi tur, QRgb renk, int boyut, QWidget* parent)
    : QWidget(parent), _tur(tur), _renk(renk)
{
    setFixedSize(boyut, boyut);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Simgecik::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = QColor::fromRgba(_renk);
    const QRectF a(0, 0, width(), height());
    const qreal s = width() / 24.0;
    switch (_tur) {
    case KartSimgesi::zil:
        panelSimgesiCiz(p, PanelSimgesi::zil, a, c);
        return;
    case KartSimgesi::sepet:
        panelSimgesiCiz(p, PanelSimgesi::sepet, a, c);
        return;
    case KartSimgesi::fis:
        panelSimgesiCiz(p, PanelSimgesi::fis, a, c);
        return;
    case KartSimgesi::baglanti:
        panelSimgesiCiz(p, PanelSimgesi::baglanti, a, c);
        return;
    case KartSimgesi::kopuk:
        panelSimgesiCiz(p, PanelSimgesi::kopukBaglanti, a, c);
        return;
    default:
        break;
    }
    p.scale(s, s);
    p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (_tur) {
    case KartSimgesi::kol:
        p.drawRoundedRect(QRectF(2, 7, 20, 11), 5, 5);
        p.drawLine(QPointF(6, 12.5), QPointF(10, 12.5));
        p.drawLine(QPointF(8, 10.5), QPointF(8, 14.5));
        p.setBrush(c);
        p.drawEllipse(QPointF(16, 11), 1, 1);
        p.drawEllipse(QPointF(18, 14), 1, 1);
        break;
    case KartSimgesi::masaustu:
        p.drawRoundedRect(QRectF(2, 4, 20, 13), 2, 2);
        p.drawLine(QPointF(12, 17), QPointF(12, 20));
        p.drawLine(QPointF(8, 20.5), QPointF(16, 20.5));
        break;
    case KartSimgesi::yaris:
        p.drawLine(QPointF(5, 3), QPointF(5, 21));
        p.drawRect(QRectF(5, 4, 14, 9));
        p.fillRect(QRectF(5, 4, 3.5, 4.5), c);
        p.fillRect(QRectF(12, 4, 3.5, 4.5), c);
        p.fillRect(QRectF(8.5, 8.5, 3.5, 4.5), c);
        p.fillRect(QRectF(15.5, 8.5, 3.5, 4.5), c);
        break;
    case KartSimgesi::kutu:
        p.drawRect(QRectF(4, 8, 16, 12));
        p.drawLine(QPointF(3, 8), QPointF(21, 8));
        p.drawLine(QPointF(4, 8), QPointF(7, 4));
        p.drawLine(QPointF(20, 8), QPointF(17, 4));
        p.drawLine(QPointF(7, 4), QPointF(17, 4));
        break;
    default:
        break;
    }
}

// --- request row ---------------------------------------------------------------

TalepSatiri::TalepSatiri(const QString& m, const QList<Eylem>& eylemler, QRgb zemin, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"talepSatiri"_s);
    // The request on its own line, its answers under it: a narrow card
    // keeps the whole sentence.
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(4);
    const QRgb r = okunur_yazi::yeterli(turuncu, zemin);
    _yazi = etiket(m, 13, 700, r);
    _yazi->setWordWrap(true);
    _solgun = new QGraphicsOpacityEffect(_yazi);
    _solgun->setOpacity(1.0);
    _yazi->setGraphicsEffect(_solgun);
    dikey->addWidget(_yazi);
    auto* l = new QHBoxLayout;
    l->setSpacing(6);
    l->addStretch(1);
    if (!eylemler.isEmpty())
        dikey->addLayout(l);
    for (const auto& [ad, is] : eylemler) {
        auto* b = new QPushButton(ad);
        b->setCursor(Qt::PointingHandCursor);
        b->setFont(Tema::yazi(12, 600));
        b->setStyleSheet(u"QPushButton{color:%1;border:1px solid %1;border-radius:5px;"
                         "padding:1px 7px;background:transparent;min-height:0;}"_s.arg(QColor::fromRgba(r).name()));
        connect(b, &QPushButton::clicked, this, [is] {
            if (is)
                is();
        });
        _dugmeler << b;
        l->addWidget(b);
    }
}

TalepSatiri::~TalepSatiri()
{
    if (_animasyon)
        _animasyon->stop();
}

QString TalepSatiri::metin() const
{
    return _yazi->text();
}

void TalepSatiri::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    if (_animasyon)
        return;
    // Made on first show: a row that never reaches the screen costs nothing.
    _animasyon = new QVariantAnimation(this);
    _animasyon->setStartValue(1.0);
    _animasyon->setKeyValueAt(0.5, enAz);
    _animasyon->setEndValue(1.0);
    _animasyon->setDuration(2 * yarimTurMs);
    _animasyon->setLoopCount(-1);
    connect(_animasyon, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { _solgun->setOpacity(v.toDouble()); });
    _animasyon->start();
}

// --- connection line -------------------------------------------------------------

QString SimBaglanti::metinOf(bool bagli, bool ajan)
{
    if (!bagli)
        return u"QOR bağlı değil"_s;
    return ajan ? u"QOR bağlı"_s : u"Simülatör bağlı"_s;
}

QRgb SimBaglanti::renkOf(bool bagli, bool koyu)
{
    if (koyu)
        return bagli ? 0xFF4ADE80 : 0xFFFFB37A;
    // On the card's panel colour, deepened or lifted until it reads.
    return okunur_yazi::yeterli(bagli ? renk().basari : renk().hata, renk().panel);
}

SimBaglanti::SimBaglanti(bool bagli, bool koyu, bool ajan, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"simBaglanti"_s);
    const QRgb r = renkOf(bagli, koyu);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(5);
    l->addWidget(new Simgecik(bagli ? KartSimgesi::baglanti : KartSimgesi::kopuk, r, 15));
    auto* e = etiket(metinOf(bagli, ajan), 12, 700, r);
    e->setObjectName(u"baglantiMetni"_s);
    l->addWidget(e);
    l->addStretch();
}

QString SimBaglanti::metin() const
{
    auto* e = findChild<QLabel*>(u"baglantiMetni"_s);
    return e ? e->text() : QString();
}

// --- chequered strip -------------------------------------------------------------

DamaBoya::DamaBoya(QRgb renk, QWidget* parent) : QWidget(parent), _renk(renk)
{
    setFixedWidth(genislik);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DamaBoya::renkAyarla(QRgb r)
{
    if (r == _renk)
        return;
    _renk = r;
    update();
}

QRgb DamaBoya::kareRengi(int satir, int sutun) const
{
    return (satir + sutun) % 2 == 0 ? _renk : 0xFFFFFFFF;
}

void DamaBoya::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int r = 0; r * kare < height(); ++r)
        for (int c = 0; c * kare < width(); ++c)
            p.fillRect(c * kare, r * kare, kare, kare, QColor::fromRgba(kareRengi(r, c)));
}

// --- the card --------------------------------------------------------------------

MasaKarti::MasaKarti(const json::Object& masa, const Tarih& simdi, const Tarih& belgeSaati, bool odaGoster,
                       Eylem dokun, Eylem menu, KomutEylemi komut, QWidget* parent)
    : QWidget(parent), _masa(masa), _belgeSaati(belgeSaati), _odaGoster(odaGoster), _dokun(std::move(dokun)),
      _menu(std::move(menu)), _komut(std::move(komut))
{
    setObjectName(u"masaKarti"_s);
    setCursor(Qt::PointingHandCursor);
    _gorunum = durumGorunumu(_masa);
    _sim = bayrak(_masa, "sim");
    _bos = metin(_masa, "durum") == u"bos"_s;
    const bool pc = bayrak(_masa, "pc");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* cerceve = new CihazCercevesi(_sim || pc, pc, QColor::fromRgba(_gorunum.renk), kart());
    l->addWidget(cerceve);
    _uzunBasma = new QTimer(this);
    _uzunBasma->setSingleShot(true);
    _uzunBasma->setInterval(500);
    connect(_uzunBasma, &QTimer::timeout, this, [this] {
        _uzunBasildi = true;
        if (_menu)
            _menu();
    });
    tazele(simdi);
}

// The colour the card's face shows under its text: the dark simulator
// face, or the state's tint over the panel.
static QRgb kartZemini(bool sim, std::optional<QRgb> arka)
{
    if (sim)
        return simZemin;
    const QRgb alt = renk().panel;
    if (!arka)
        return alt;
    const int a = qAlpha(*arka);
    const auto kat = [a](int u, int l) { return (u * a + l * (255 - a)) / 255; };
    return qRgb(kat(qRed(*arka), qRed(alt)), kat(qGreen(*arka), qGreen(alt)), kat(qBlue(*arka), qBlue(alt)));
}

QWidget* MasaKarti::kart()
{
    const auto zemin = [this] { return kartZemini(_sim, _gorunum.arka); };
    const bool pc = bayrak(_masa, "pc");
    const bool istemci = _sim || bayrak(_masa, "ist");
    const QString durum = metin(_masa, "durum");
    const QRgb yazi = _sim ? 0xFFF1F5F9 : renk().yazi;
    const QRgb soluk = _sim ? 0xFF94A3B8 : renk().yaziSoluk;
    auto* yuz = new KartYuzu(_sim, _gorunum.arka.value_or(renk().panel), _gorunum.renk);
    yuz->setObjectName(u"kartYuzu"_s);
    auto* dis = new QHBoxLayout(yuz);
    dis->setContentsMargins(_sim ? 0 : 12, _sim ? 0 : 10, _sim ? 10 : 12, _sim ? 8 : 10);
    dis->setSpacing(8);
    if (_sim) {
        _dama = new DamaBoya(_gorunum.renk);
        dis->addWidget(_dama);
    }
    auto* l = new QVBoxLayout;
    l->setContentsMargins(0, _sim ? 8 : 0, 0, 0);
    l->setSpacing(4);
    dis->addLayout(l, 1);

    // Head line.
    auto* bas = new QHBoxLayout;
    bas->setSpacing(4);
    QRgb simgeRengi = _gorunum.koyu;
    KartSimgesi tur = KartSimgesi::kol;
    if (_sim) {
        tur = KartSimgesi::yaris;
        simgeRengi = _bos ? 0xFF4ADE80 : (durum == u"acik"_s || durum == u"doldu"_s) ? 0xFFF87171 : 0xFFFACC15;
    } else if (pc) {
        tur = KartSimgesi::masaustu;
    }
    bas->addWidget(new Simgecik(tur, simgeRengi, 18));
    auto* ad = new KesikEtiket(metin(_masa, "ad"), 14, 700, yazi);
    ad->setObjectName(u"masaAdi"_s);
    bas->addWidget(ad, 1);
    if (!_sim) {
        auto* t = etiket(metin(_masa, "tur"), 10, 600, soluk);
        t->setObjectName(u"masaTuru"_s);
        t->setStyleSheet(u"QLabel{border:1px solid %1;border-radius:4px;padding:0 3px;}"_s.arg(
            QColor::fromRgba(renk().kenar).name()));
        bas->addWidget(t);
    }
    const auto ipucuSimge = [&](KartSimgesi s, QRgb r, const QString& ipucu) {
        auto* w = new Simgecik(s, r, 17);
        w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        w->setToolTip(ipucu);
        bas->addWidget(w);
    };
    if (istemci && bayrak(_masa, "simCagri"))
        ipucuSimge(KartSimgesi::zil, 0xFFFB923C, u"Yetkili çağırıyor"_s);
    if (istemci && bayrak(_masa, "simSiparis"))
        ipucuSimge(KartSimgesi::sepet, 0xFFFB923C, u"Onay bekleyen sipariş"_s);
    if (json::Okuyucu(_masa).varMi("emanet") && !json::Okuyucu(_masa)["emanet"].is_null())
        ipucuSimge(KartSimgesi::kutu, soluk, u"Emanet: "_s + metin(_masa, "emanet"));
    auto* cip = etiket(_gorunum.cip, 10, 700, okunur_yazi::uzerinde(_gorunum.koyu));
    cip->setObjectName(u"durumCipi"_s);
    cip->setStyleSheet(
        u"QLabel{background:%1;border-radius:8px;padding:1px 6px;}"_s.arg(QColor::fromRgba(_gorunum.koyu).name()));
    l->addLayout(bas);
    if (_odaGoster) {
        // The state chip rides on the room's line, so that the head line
        // keeps its room for the table's name.
        auto* odaSatiri = new QHBoxLayout;
        odaSatiri->setSpacing(4);
        auto* oda = new KesikEtiket(metin(_masa, "alan"), 12, 400, soluk);
        oda->setObjectName(u"masaAlani"_s);
        odaSatiri->addWidget(oda, 1);
        odaSatiri->addWidget(cip);
        l->addLayout(odaSatiri);
    } else {
        bas->addWidget(cip);
    }

    const auto komutla = [this](const QString& k) -> std::function<void()> {
        return [this, k] {
            if (_komut)
                _komut(k);
        };
    };

    if (_bos) {
        if (istemci) {
            _baglanti = new SimBaglanti(bayrak(_masa, "simBagli"), _sim, !_sim);
            l->addWidget(_baglanti);
        }
        l->addStretch(1);
        const json::Object talep = json::jMap(json::Okuyucu(_masa)["simTalep"]);
        if (istemci && json::Okuyucu(_masa)["simTalep"].is_object()) {
            _talep = new TalepSatiri(u"Süre istiyor · "_s + metin(talep, "yazi"),
                                      {{u"Reddet"_s, komutla(u"simTalepReddet"_s)}}, zemin());
            l->addWidget(_talep);
        } else {
            auto* ip = etiket(u"Süre açmak için tıkla"_s, 13, 500, soluk);
            ip->setObjectName(u"bosIpucu"_s);
            l->addWidget(ip);
        }
        return yuz;
    }

    if (istemci && durum == u"duraklatildi"_s && bayrak(_masa, "simDevam")) {
        _talep = new TalepSatiri(u"Devam etmek istiyor"_s,
                                  {{u"Devam ettir"_s, komutla(u"devam"_s)}, {u"Reddet"_s, komutla(u"simDevamReddet"_s)}},
                                  zemin());
        l->addWidget(_talep);
    } else if (_sim) {
        _baglanti = new SimBaglanti(bayrak(_masa, "simBagli"), true, false);
        l->addWidget(_baglanti);
    } else if (!pc) {
        const qint64 kol = json::jInt(json::Okuyucu(_masa)["kol"], 1);
        auto* kollar = new QHBoxLayout;
        kollar->setSpacing(2);
        for (qint64 i = 0; i < std::min<qint64>(kol, 8); ++i)
            kollar->addWidget(new Simgecik(KartSimgesi::kol, _gorunum.koyu, 18));
        _kolSimgeleri = int(std::clamp<qint64>(kol, 0, 8));
        kollar->addStretch();
        l->addLayout(kollar);
    }
    l->addStretch(1);
    auto* alt = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    sol->setSpacing(0);
    const bool hesapIsteyen = durum == u"hesapta"_s && !metin(_masa, "hesapIsteyen").isEmpty();
    const QRgb ustRenk = hesapIsteyen ? (_sim ? 0xFFC4B5FD : okunur_yazi::yeterli(mor, zemin())) : soluk;
    auto* ust = new KesikEtiket(QString(), 12, 600, ustRenk);
    ust->setObjectName(u"ustSatir"_s);
    _ust = ust;
    sol->addWidget(_ust);
    _buyuk = etiket(QString(), 22, 800, durum == u"doldu"_s ? renk().hata : yazi);
    _buyuk->setObjectName(u"buyukSayi"_s);
    // Figures of equal width, so that the seconds do not make the line jump.
    QFont f = _buyuk->font();
    f.setStyleHint(QFont::Monospace);
    f.setFamilies(QStringList{u"DejaVu Sans Mono"_s} + Tema::yaziAileleri());
    _buyuk->setFont(f);
    sol->addWidget(_buyuk);
    alt->addLayout(sol, 1);
    _tutar = etiket(money::formatTl(json::jInt(json::Okuyucu(_masa)["tutar"])), 20, 800, yazi);
    _tutar->setObjectName(u"tutar"_s);
    alt->addWidget(_tutar, 0, Qt::AlignBottom);
    l->addLayout(alt);
    _cubuk = new QProgressBar;
    _cubuk->setObjectName(u"ilerleme"_s);
    _cubuk->setRange(0, 1000);
    _cubuk->setTextVisible(false);
    _cubuk->setFixedHeight(4);
    _cubuk->setStyleSheet(u"QProgressBar{border:none;background:%1;border-radius:2px;}"
                          "QProgressBar::chunk{background:%2;border-radius:2px;}"_s.arg(
                              QColor::fromRgba(_sim ? 0xFF334155 : renk().kenar).name(),
                              QColor::fromRgba(_gorunum.renk).name()));
    l->addWidget(_cubuk);
    return yuz;
}

void MasaKarti::tazele(const Tarih& simdi)
{
    if (_bos || !_ust)
        return;
    const CanliFigur f = canliFigur(_masa, simdi, _belgeSaati);
    static_cast<KesikEtiket*>(_ust)->metinAyarla(f.ust);
    _buyuk->setText(f.buyuk);
    _cubuk->setValue(int(std::lround(f.ilerleme * 1000)));
}

void MasaKarti::belgeAyarla(const json::Object& masa, const Tarih& belgeSaati, const Tarih& simdi)
{
    _masa = masa;
    _belgeSaati = belgeSaati;
    if (_tutar)
        _tutar->setText(money::formatTl(json::jInt(json::Okuyucu(_masa)["tutar"])));
    tazele(simdi);
}

QString MasaKarti::ustSatir() const
{
    return _ust ? static_cast<KesikEtiket*>(_ust)->tam() : QString();
}

QString MasaKarti::buyukSayi() const
{
    return _buyuk ? _buyuk->text() : QString();
}

double MasaKarti::ilerleme() const
{
    return _cubuk ? _cubuk->value() / 1000.0 : 0;
}

QString MasaKarti::tutarMetni() const
{
    return _tutar ? _tutar->text() : QString();
}

QStringList MasaKarti::ipuclari() const
{
    QStringList l;
    for (auto* s : findChildren<Simgecik*>())
        if (!s->toolTip().isEmpty())
            l << s->toolTip();
    return l;
}

void MasaKarti::mousePressEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton) {
        _uzunBasildi = false;
        _uzunBasma->start();
    }
    QWidget::mousePressEvent(olay);
}

void MasaKarti::mouseReleaseEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton) {
        const bool uzun = _uzunBasildi || !_uzunBasma->isActive();
        _uzunBasma->stop();
        if (!uzun && rect().contains(olay->position().toPoint()) && _dokun)
            _dokun();
        _uzunBasildi = false;
    }
    QWidget::mouseReleaseEvent(olay);
}

void MasaKarti::contextMenuEvent(QContextMenuEvent* olay)
{
    olay->accept();
    if (_menu)
        _menu();
}

} // namespace ek_dare
