#include "features/shell/cerceve/ust_cubuk.h"

#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

IsDugmesi::IsDugmesi(DareIs is, const QString& yazi, std::optional<int> tus, bool ana, QWidget* parent)
    : QAbstractButton(parent), _is(is), _yazi(yazi), _tus(tus), _ana(ana)
{
    const DareRenk& r = renk();
    setObjectName(u"is_"_s + json::enumAdi(is));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setText(yazi);
    // The main job's text takes the colour that reads on the accent: white
    // on the deep accents of the light looks, the near black on the bright
    // ones of the dark looks (its 13 px label needs 4.5 : 1).
    const QColor on = DareRenk::c(ana ? okunur_yazi::uzerinde(r.ana) : r.yazi);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(10, 0, 10, 0);
    l->setSpacing(6);
    auto* ikon = new QLabel;
    ikon->setPixmap(cerceveSimgesi(simgesi(is), on, 18).pixmap(18, 18));
    l->addWidget(ikon);
    auto* etiket = duzYazi(yazi, 13, ana ? 700 : 600, on.rgba());
    // A palette colour loses to the application's style sheet once the
    // label sits in the button; the label's own sheet does not.
    yaziRengiAyarla(etiket, on.rgba());
    l->addWidget(etiket);
    _etiket = etiket;
    if (tus)
        l->addWidget(new Tus(kisayollar::kisayolAdi(*tus), ana));
    for (QWidget* c : findChildren<QWidget*>())
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(38);
    _tamGenislik = l->sizeHint().width();
    setAccessibleName(yazi);
}

void IsDugmesi::kisaAyarla(bool kisa)
{
    if (kisa == _kisa)
        return;
    _kisa = kisa;
    _etiket->setVisible(!kisa);
    setToolTip(kisa ? duzIpucu(_yazi) : QString());
    updateGeometry();
}

QSize IsDugmesi::sizeHint() const
{
    return layout()->sizeHint().expandedTo(QSize(0, 38));
}

void IsDugmesi::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (_ana)
        p.setBrush(DareRenk::c(isDown() || underMouse() ? r.anaKoyu : r.ana));
    else if (isDown() || underMouse())
        p.setBrush(DareRenk::c(r.dolgu));
    else
        return;
    p.drawRoundedRect(QRectF(rect()), 8, 8);
}

UstCubuk::UstCubuk(QWidget* parent) : QWidget(parent)
{
    const DareRenk& r = renk();
    setObjectName(u"ustCubuk"_s);
    setFixedHeight(yukseklik);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(12, 0, 12, 1);
    l->setSpacing(12);

    _satir = new QWidget;
    _satirDuzeni = new QHBoxLayout(_satir);
    _satirDuzeni->setContentsMargins(0, 0, 0, 0);
    _satirDuzeni->setSpacing(4);
    auto* kaydirma = new QScrollArea;
    kaydirma->setObjectName(u"isSatiri"_s);
    kaydirma->setFrameShape(QFrame::NoFrame);
    // No stop for Tab on a strip that shows no focus; the jobs have keys.
    kaydirma->setFocusPolicy(Qt::NoFocus);
    kaydirma->setWidgetResizable(true);
    kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No visible bar in a 56-pixel strip: the wheel scrolls the row sideways.
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->viewport()->installEventFilter(this);
    _kaydirma = kaydirma;
    kaydirma->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    kaydirma->setWidget(_satir);
    kaydirma->setFixedHeight(40);
    l->addWidget(kaydirma, 1);

    _arama = new QLineEdit;
    _arama->setObjectName(u"arama"_s);
    _arama->setFixedSize(aramaGenisligi, 34);
    _arama->addAction(cerceveSimgesi(CerceveSimgesi::ara, DareRenk::c(r.yaziSoluk), 18), QLineEdit::LeadingPosition);
    auto* ek = new QLabel(u"Ctrl+K"_s, _arama);
    ek->setObjectName(u"aramaEki"_s);
    ek->setFont(Tema::yazi(11, 600));
    ek->setStyleSheet(u"color: %1; background: transparent;"_s.arg(DareRenk::c(r.yaziSoluk).name()));
    ek->adjustSize();
    ek->move(aramaGenisligi - ek->width() - 10, (34 - ek->height()) / 2);
    ek->setAttribute(Qt::WA_TransparentForMouseEvents);
    _arama->setTextMargins(0, 0, ek->width() + 8, 0);
    l->addWidget(_arama);

    auto* kisayol = new QToolButton;
    kisayol->setObjectName(u"kisayolDugmesi"_s);
    kisayol->setAutoRaise(true);
    kisayol->setIcon(cerceveSimgesi(CerceveSimgesi::klavye, DareRenk::c(r.yazi), 22));
    kisayol->setIconSize(QSize(22, 22));
    kisayol->setToolTip(u"Kısayol tuşları"_s);
    kisayol->setFocusPolicy(Qt::NoFocus);
    kisayol->setFixedSize(38, 38);
    connect(kisayol, &QToolButton::clicked, this, [this] {
        if (_calistir)
            _calistir(DareIs::kisayolAyarlari);
    });
    _kisayol = kisayol;
    l->addWidget(kisayol);
}

QList<DareIs> UstCubuk::dugmeSirasi(const std::function<bool(DareIs)>& kullanilir,
                                    const std::function<std::optional<int>(DareIs)>& tusu,
                                    const kisayollar::Tablo& tuslar)
{
    QList<DareIs> liste{DareIs::sureAc};
    for (const DareIs is : {DareIs::masaAktar, DareIs::hizliSatis, DareIs::personelTuketimi, DareIs::randevu,
                            DareIs::bekleme})
        if (kullanilir(is))
            liste.append(is);
    liste.append(DareIs::gunSonu);
    for (const auto& [no, is] : tuslar)
        if (is != DareIs::ara && kullanilir(is))
            liste.append(is);

    QList<DareIs> tekil;
    for (const DareIs is : liste)
        if (!tekil.contains(is))
            tekil.append(is);
    auto anahtar = [&](DareIs is) {
        const auto tus = tusu(is);
        return tus ? *tus : 100 + int(tekil.indexOf(is));
    };
    std::stable_sort(tekil.begin(), tekil.end(), [&](DareIs a, DareIs b) { return anahtar(a) < anahtar(b); });
    return tekil;
}

QString UstCubuk::dugmeYazisi(DareIs is, Paket paket)
{
    if (is == DareIs::bekleme)
        return u"Bekleme"_s;
    if (is == DareIs::masaAktar && paket == Paket::net)
        return u"PC aktar"_s;
    return etiket(is);
}

QString UstCubuk::aramaIpucu(Paket paket)
{
    switch (paket) {
    case Paket::net: return u"Üye, ürün ya da PC ara"_s;
    case Paket::jova: return u"Simülatör ara"_s;
    case Paket::ps:
    case Paket::poolPs:
    case Paket::psNet:
    case Paket::multi: return u"Müşteri, ürün ya da PS ara"_s;
    default: return u"Müşteri, ürün ya da masa ara"_s;
    }
}

void UstCubuk::guncelle(const UstCubukGirdisi& g)
{
    _calistir = g.calistir;
    _arama->setPlaceholderText(aramaIpucu(g.paket));
    // Rebuilt only when something shown changed, so a button is not
    // replaced under the pointer by an unrelated store change.
    QStringList imza;
    const QList<DareIs> sira = dugmeSirasi(g.kullanilir, g.tusu, g.tuslar);
    for (const DareIs is : sira) {
        const auto tus = g.tusu(is);
        imza << dugmeYazisi(is, g.paket) + u'/' + (tus ? QString::number(*tus) : QString());
    }
    if (imza == _imza && !_dugmeler.isEmpty())
        return;
    _imza = imza;
    for (IsDugmesi* d : _dugmeler)
        d->deleteLater();
    _dugmeler.clear();
    while (QLayoutItem* oge = _satirDuzeni->takeAt(0)) {
        if (oge->widget())
            oge->widget()->hide();
        delete oge;
    }
    for (const DareIs is : sira) {
        auto* d = new IsDugmesi(is, dugmeYazisi(is, g.paket), g.tusu(is), is == DareIs::sureAc);
        connect(d, &QAbstractButton::clicked, this, [this, is] {
            if (_calistir)
                _calistir(is);
        });
        _satirDuzeni->addWidget(d);
        _dugmeler.append(d);
    }
    _satirDuzeni->addStretch(1);
    sigdir();
}

void UstCubuk::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    sigdir();
}

void UstCubuk::sigdir()
{
    const QMargins m = layout()->contentsMargins();
    const int ara = layout()->spacing();
    const int yer = width() - m.left() - m.right() - 2 * ara - aramaGenisligi - _kisayol->width();
    int tam = 0;
    for (const IsDugmesi* d : std::as_const(_dugmeler))
        tam += d->tamGenislik();
    tam += _satirDuzeni->spacing() * std::max<int>(0, int(_dugmeler.size()) - 1);
    // The main job keeps its label; the others show their icons, and the
    // search field gives up some of its width.
    const bool kisa = tam > yer;
    for (IsDugmesi* d : std::as_const(_dugmeler))
        d->kisaAyarla(kisa && !d->ana());
    const int genislik = kisa ? darAramaGenisligi : aramaGenisligi;
    if (_arama->width() != genislik) {
        _arama->setFixedWidth(genislik);
        if (auto* ek = _arama->findChild<QLabel*>(u"aramaEki"_s))
            ek->move(genislik - ek->width() - 10, ek->y());
    }
}

bool UstCubuk::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::Wheel && nesne == _kaydirma->viewport()) {
        auto* t = static_cast<QWheelEvent*>(olay);
        const QPoint d = t->angleDelta();
        QScrollBar* yatay = _kaydirma->horizontalScrollBar();
        yatay->setValue(yatay->value() - (d.x() != 0 ? d.x() : d.y()));
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void UstCubuk::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.fillRect(rect(), DareRenk::c(r.bar));
    p.fillRect(QRect(0, height() - 1, width(), 1), DareRenk::c(r.kenar));
}
