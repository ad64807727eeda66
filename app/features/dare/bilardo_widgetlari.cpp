#include "features/dare/bilardo_widgetlari.h"

#include "data/bilardo.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/modal.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

// --- the light-cloth test ------------------------------------------------------

bool acikCuha(const QColor& renk)
{
    const auto dogrusal = [](int kanal) {
        const double c = kanal / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * dogrusal(renk.red()) + 0.7152 * dogrusal(renk.green()) + 0.0722 * dogrusal(renk.blue());
    return l > 0.4;
}

// --- the frame -------------------------------------------------------------------

// The pockets lie over the cloth's corners, so they are painted above the
// card by a layer of their own that lets the pointer through.
class BilardoCercevesi::Cepler final : public QWidget
{
public:
    explicit Cepler(BilardoCercevesi* ust) : QWidget(ust), _ust(ust)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!_ust->_cepli)
            return;
        const Olculer o = olculer(_ust->height());
        const QRectF ray = QRectF(rect()).adjusted(5, 5, -5, -5);
        const qreal c = o.cep;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(0xFF050807));
        p.drawEllipse(QRectF(ray.left() + 2, ray.top() + 2, c, c));
        p.drawEllipse(QRectF(ray.right() - 2 - c, ray.top() + 2, c, c));
        p.drawEllipse(QRectF(ray.left() + 2, ray.bottom() - 2 - c, c, c));
        p.drawEllipse(QRectF(ray.right() - 2 - c, ray.bottom() - 2 - c, c, c));
        const qreal h = c * 0.75;
        const qreal x = ray.center().x() - c / 2;
        // Middle pockets: square on the rail's edge, rounded towards the cloth.
        QPainterPath ust;
        ust.addRoundedRect(QRectF(x, ray.top(), c, h), c / 2, c / 2);
        ust.addRect(QRectF(x, ray.top(), c, h / 2));
        p.drawPath(ust.simplified());
        QPainterPath alt;
        alt.addRoundedRect(QRectF(x, ray.bottom() - h, c, h), c / 2, c / 2);
        alt.addRect(QRectF(x, ray.bottom() - h / 2, c, h / 2));
        p.drawPath(alt.simplified());
    }

private:
    BilardoCercevesi* _ust;
};

BilardoCercevesi::Olculer BilardoCercevesi::olculer(int yukseklik)
{
    if (yukseklik < 110)
        return {12, 9, 6, 8};
    return {16, 12, 8, 11};
}

BilardoCercevesi::BilardoCercevesi(QColor kenar, bool cepli, QColor cerceveRengi, QWidget* icerik, bool parlak,
                                   QWidget* parent)
    : QWidget(parent), _kenar(kenar), _cepli(cepli), _cerceve(cerceveRengi), _icerik(icerik)
{
    setObjectName(u"bilardoCercevesi"_s);
    _icerik->setParent(this);
    _cepler = new Cepler(this);
    ayarla(kenar, cepli, cerceveRengi, parlak);
}

void BilardoCercevesi::ayarla(QColor kenar, bool cepli, QColor cerceveRengi, bool parlak)
{
    const bool ayni = kenar == _kenar && cepli == _cepli && cerceveRengi == _cerceve;
    _kenar = kenar;
    _cepli = cepli;
    _cerceve = cerceveRengi;
    if (parlak != _parlak || (parlak && !ayni)) {
        _parlak = parlak;
        if (parlak) {
            auto* golge = new QGraphicsDropShadowEffect(this);
            QColor g = cerceveRengi;
            g.setAlphaF(0.5);
            golge->setColor(g);
            golge->setBlurRadius(12);
            golge->setOffset(0, 0);
            setGraphicsEffect(golge);
        } else {
            setGraphicsEffect(nullptr);
        }
    }
    if (!ayni) {
        update();
        _cepler->update();
    }
}

QRect BilardoCercevesi::cuhaAlani() const
{
    const int ic = 5 + olculer(height()).ic;
    return rect().adjusted(ic, ic, -ic, -ic);
}

void BilardoCercevesi::yerlestir()
{
    _icerik->setGeometry(cuhaAlani());
    _cepler->setGeometry(rect());
    _cepler->raise();
}

void BilardoCercevesi::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    yerlestir();
}

void BilardoCercevesi::paintEvent(QPaintEvent*)
{
    const Olculer o = olculer(height());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(_cerceve, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), o.disYaricap, o.disYaricap);
    p.setPen(Qt::NoPen);
    p.setBrush(_kenar);
    p.drawRoundedRect(QRectF(rect()).adjusted(5, 5, -5, -5), o.rayYaricap, o.rayYaricap);
}

// --- the custom colour -------------------------------------------------------------

namespace {

class RenkKutusu final : public QWidget
{
public:
    RenkKutusu() { setFixedSize(40, 40); }
    void ayarla(std::optional<QColor> r)
    {
        _renk = r;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(DareRenk::c(renk().kenar), 1));
        p.setBrush(_renk ? QBrush(*_renk) : QBrush(Qt::transparent));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }

private:
    std::optional<QColor> _renk;
};

} // namespace

std::optional<quint32> OzelRenkDialog::coz(const QString& metin)
{
    QString s = metin.trimmed();
    s.remove(u'#');
    // Digits only: a number reader would also take a sign.
    static const QRegularExpression alti(u"^[0-9A-Fa-f]{6}$"_s);
    if (!alti.match(s).hasMatch())
        return std::nullopt;
    return 0xFF000000u | s.toUInt(nullptr, 16);
}

OzelRenkDialog::OzelRenkDialog(QWidget* parent, quint32 mevcut) : TemelDialog(parent, u"Özel renk"_s)
{
    setObjectName(u"ozelRenk"_s);
    auto* satir = new QHBoxLayout;
    satir->setSpacing(12);
    auto* sol = new QVBoxLayout;
    sol->setSpacing(4);
    sol->addWidget(duzYazi(u"Renk kodu (örn. 1D6A47)"_s, 12, 500, renk().yaziSoluk));
    _alan = new QLineEdit(QString::number(mevcut & 0xFFFFFFu, 16).rightJustified(6, u'0').toUpper());
    _alan->setObjectName(u"renkKodu"_s);
    _alan->setFixedWidth(160);
    sol->addWidget(_alan);
    satir->addLayout(sol);
    auto* kutu = new RenkKutusu;
    _onizleme = kutu;
    satir->addWidget(kutu, 0, Qt::AlignBottom);
    satir->addStretch(1);
    icerik()->addLayout(satir);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false);
    _sec = dugmeEkle(u"Seç"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_sec, &QPushButton::clicked, this, [this] {
        _secilen = coz(_alan->text());
        if (_secilen)
            accept();
    });
    connect(_alan, &QLineEdit::textChanged, this, &OzelRenkDialog::degisti);
    connect(_alan, &QLineEdit::returnPressed, _sec, &QPushButton::click);
    degisti();
}

void OzelRenkDialog::degisti()
{
    const std::optional<quint32> r = coz(_alan->text());
    static_cast<RenkKutusu*>(_onizleme)->ayarla(r ? std::optional<QColor>(QColor::fromRgba(*r)) : std::nullopt);
    _sec->setEnabled(r.has_value());
}

std::optional<quint32> _ozelRenk(QWidget* baglam, quint32 mevcut)
{
    Modal<OzelRenkDialog> p(baglam, mevcut);
    if (!p.kabul())
        return std::nullopt;
    return p->secilen();
}

// --- the colour picker -------------------------------------------------------------

namespace {

// One swatch, or the custom-colour tile when it has no colour.
class Kare final : public QWidget
{
public:
    Kare(std::optional<QColor> renk, bool secili, QString ipucu, std::function<void()> dokun)
        : _renk(renk), _secili(secili), _dokun(std::move(dokun))
    {
        setFixedSize(34, 34);
        setToolTip(ipucu);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setProperty("secili", secili);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const DareRenk& r = renk();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal kalin = _secili ? 3 : 1;
        p.setPen(QPen(DareRenk::c(_secili ? r.ana : r.kenar), kalin));
        p.setBrush(_renk ? QBrush(*_renk) : QBrush(Qt::NoBrush));
        p.drawRoundedRect(QRectF(rect()).adjusted(kalin / 2, kalin / 2, -kalin / 2, -kalin / 2), 6, 6);
        if (!_renk)
            simge(Simge::arti, DareRenk::c(r.yaziSoluk), 18).paint(&p, QRect(8, 8, 18, 18));
        if (hasFocus()) {
            p.setPen(QPen(DareRenk::c(r.ana), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 4, 4);
        }
    }
    void mouseReleaseEvent(QMouseEvent* olay) override
    {
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
            _dokun();
    }
    void keyPressEvent(QKeyEvent* olay) override
    {
        if (olay->key() == Qt::Key_Space || olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter)
            _dokun();
        else
            QWidget::keyPressEvent(olay);
    }

private:
    std::optional<QColor> _renk;
    bool _secili;
    std::function<void()> _dokun;
};

// The cloth of the preview with the kind's name on it.
class CuhaPaneli final : public QWidget
{
public:
    explicit CuhaPaneli(QLabel* yazi)
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(2, 2, 2, 2);
        l->addWidget(yazi, 1);
    }
    void ayarla(QColor c)
    {
        _renk = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(_renk);
        p.drawRoundedRect(rect(), 4, 4);
    }

private:
    QColor _renk;
};

} // namespace

const QList<BilardoRenkSecimi::Ornek>& BilardoRenkSecimi::kenarOrnekleri()
{
    static const QList<Ornek> l{{u"Siyah"_s, 0xFF1B1B1D}, {u"Ceviz"_s, 0xFF5A3A22}, {u"Maun"_s, 0xFF6E2A22},
                                {u"Meşe"_s, 0xFFA07444},  {u"Gri"_s, 0xFF5B6166},   {u"Beyaz"_s, 0xFFE9E6DF},
                                {u"Lacivert"_s, 0xFF1E2A44}, {u"Kırmızı"_s, 0xFF8E1F24}};
    return l;
}

const QList<BilardoRenkSecimi::Ornek>& BilardoRenkSecimi::cuhaOrnekleri()
{
    static const QList<Ornek> l{{u"Yeşil"_s, 0xFF1D6A47},  {u"Turnuva yeşili"_s, 0xFF175A3A},
                                {u"Mavi"_s, 0xFF1F5A8C},   {u"Gri"_s, 0xFF4A5560},
                                {u"Bordo"_s, 0xFF6B1F2E},  {u"Kırmızı"_s, 0xFFA3262A},
                                {u"Mor"_s, 0xFF4B2F7A},    {u"Siyah"_s, 0xFF202326},
                                {u"Bej"_s, 0xFFCDBB92},    {u"Turkuaz"_s, 0xFF0F6E73}};
    return l;
}

QStringList BilardoRenkSecimi::oyunlar(const QString& tur)
{
    QStringList l;
    for (const BilardoOyunu& o : bilardoOyunlari(tur))
        l.append(o.ad);
    return l;
}

BilardoRenkSecimi::BilardoRenkSecimi(QString tur, quint32 kenar, quint32 cuha, Degisti kenarDegisti,
                                     Degisti cuhaDegisti, QWidget* parent)
    : QWidget(parent), _tur(std::move(tur)), _kenar(kenar), _cuha(cuha), _kenarDegisti(std::move(kenarDegisti)),
      _cuhaDegisti(std::move(cuhaDegisti))
{
    setObjectName(u"bilardoRenkSecimi"_s);
    kur();
}

void BilardoRenkSecimi::guncelle(quint32 kenar, quint32 cuha)
{
    if (kenar == _kenar && cuha == _cuha)
        return;
    _kenar = kenar;
    _cuha = cuha;
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    delete layout();
    _kenarKareleri.clear();
    _cuhaKareleri.clear();
    kur();
}

QList<QWidget*> BilardoRenkSecimi::kareler(bool cuhaSirasi) const
{
    return cuhaSirasi ? _cuhaKareleri : _kenarKareleri;
}

void BilardoRenkSecimi::kur()
{
    const DareRenk& r = renk();
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(16);
    auto* sol = new QVBoxLayout;
    sol->setSpacing(8);

    const auto sira = [&](const QString& baslik, const QList<Ornek>& ornekler, quint32 deger, bool cuhaSirasi) {
        sol->addWidget(new Baslik(baslik));
        auto* kap = new QWidget;
        auto* akis = new AkisDuzeni(kap, 8, 8);
        akis->setContentsMargins(0, 0, 0, 0);
        QPointer<BilardoRenkSecimi> ben(this);
        const Degisti geriCagir = cuhaSirasi ? _cuhaDegisti : _kenarDegisti;
        QList<QWidget*>& liste = cuhaSirasi ? _cuhaKareleri : _kenarKareleri;
        for (const Ornek& o : ornekler) {
            auto* k = new Kare(QColor::fromRgba(o.renk), o.renk == deger, o.ad, [geriCagir, v = o.renk] {
                if (geriCagir)
                    geriCagir(v);
            });
            akis->addWidget(k);
            liste.append(k);
        }
        auto* ozel = new Kare(std::nullopt, false, u"Özel renk"_s, [ben, geriCagir, cuhaSirasi] {
            if (!ben)
                return;
            const std::optional<quint32> v = _ozelRenk(ben, cuhaSirasi ? ben->_cuha : ben->_kenar);
            if (v && ben && geriCagir)
                geriCagir(*v);
        });
        ozel->setObjectName(cuhaSirasi ? u"ozelCuha"_s : u"ozelKenar"_s);
        akis->addWidget(ozel);
        liste.append(ozel);
        sol->addWidget(kap);
    };
    sira(u"Kenar (bant) rengi"_s, kenarOrnekleri(), _kenar, false);
    sira(u"Çuha rengi"_s, cuhaOrnekleri(), _cuha, true);
    const QStringList oyun = oyunlar(_tur);
    _oyunSatiri = duzYazi(oyun.isEmpty()
                              ? u"Skor tutulmaz; süreye göre ücret işler (okey, tavla, langırt, masa tenisi…)."_s
                              : u"Oyunlar: "_s + oyun.join(u", "_s),
                          16, 400, r.yaziSoluk);
    _oyunSatiri->setWordWrap(true);
    sol->addWidget(_oyunSatiri);
    satir->addLayout(sol, 1);

    _onizlemeYazisi = duzYazi(_tur, 15, 700, acikCuha(QColor::fromRgba(_cuha)) ? 0xFF14201A : 0xFFFFFFFF);
    _onizlemeYazisi->setAlignment(Qt::AlignCenter);
    auto* cuhaPaneli = new CuhaPaneli(_onizlemeYazisi);
    cuhaPaneli->ayarla(QColor::fromRgba(_cuha));
    _cuhaPaneli = cuhaPaneli;
    const bool cepli = _tur != u"Karambol"_s && _tur != u"Diğer masa"_s;
    _onizleme = new BilardoCercevesi(QColor::fromRgba(_kenar), cepli, DareRenk::c(r.kenar), cuhaPaneli, false);
    _onizleme->setFixedSize(120, 76);
    satir->addWidget(_onizleme, 0, Qt::AlignTop);
}
