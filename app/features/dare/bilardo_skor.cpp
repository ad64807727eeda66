#include "features/dare/bilardo_skor.h"

#include "data/dare_store.h"
#include "data/parcalar/bilardo_islemleri.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/modal.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor skorRengi(QRgb r)
{
    return DareRenk::c(r);
}

QString kaybedenAdi(const BilardoMac& m)
{
    return m.kaybeden && *m.kaybeden >= 0 && *m.kaybeden < m.oyuncular.size() ? m.oyuncular.at(*m.kaybeden).ad
                                                                               : QString();
}

} // namespace

// --- the box on the card -------------------------------------------------------------

BilardoSkorKutusu::BilardoSkorKutusu(DareStore& d, const QString& masaId, const BilardoMac& mac, bool buyuk,
                                     QWidget* parent)
    : QWidget(parent), _d(d), _masaId(masaId), _mac(mac), _buyuk(buyuk)
{
    setObjectName(u"bilardoSkorKutusu"_s);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BilardoSkorKutusu::ayarla(const BilardoMac& mac, bool buyuk)
{
    _mac = mac;
    _buyuk = buyuk;
    updateGeometry();
    update();
}

QString BilardoSkorKutusu::altSatir() const
{
    if (_mac.bitti) {
        const QString kaybeden = kaybedenAdi(_mac);
        return u"Maç bitti"_s + (_mac.kaybeden ? u" · kaybeden "_s + kaybeden : QString());
    }
    return _mac.oyun.ad + u" · "_s + _mac.hedefYazisi();
}

QSize BilardoSkorKutusu::sizeHint() const
{
    const int ust = _mac.oyuncular.size() == 2 ? QFontMetrics(Tema::yazi(_buyuk ? 20 : 17, 900)).height()
                                               : QFontMetrics(Tema::yazi(12, 700)).height();
    return {160, ust + QFontMetrics(Tema::yazi(11, 500)).height() + 10};
}

void BilardoSkorKutusu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, qRound(0.38 * 255)));
    p.drawRoundedRect(QRectF(rect()), 8, 8);
    if (hasFocus()) {
        p.setPen(QPen(Qt::white, 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }

    const QRectF ic = QRectF(rect()).adjusted(10, 5, -10, -5);
    const QFont adYazi = Tema::yazi(12, 700);
    const QFontMetricsF am(adYazi);
    qreal y = ic.top();
    p.setPen(Qt::white);
    if (_mac.oyuncular.size() == 2) {
        const QFont skorYazi = Tema::yazi(_buyuk ? 20 : 17, 900);
        const QFontMetricsF sm(skorYazi);
        const QString skor = QString::number(_mac.oyuncular[0].skor) + u" – "_s + QString::number(_mac.oyuncular[1].skor);
        const qreal sg = sm.horizontalAdvance(skor);
        const qreal h = sm.height();
        const QRectF orta(ic.center().x() - sg / 2, y, sg, h);
        p.setFont(skorYazi);
        p.drawText(orta, Qt::AlignCenter, skor);
        p.setFont(adYazi);
        const qreal yan = std::max<qreal>(0, orta.left() - ic.left() - 6);
        p.drawText(QRectF(ic.left(), y, yan, h), Qt::AlignLeft | Qt::AlignVCenter,
                   am.elidedText(_mac.oyuncular[0].ad, Qt::ElideRight, yan));
        p.drawText(QRectF(orta.right() + 6, y, yan, h), Qt::AlignRight | Qt::AlignVCenter,
                   am.elidedText(_mac.oyuncular[1].ad, Qt::ElideRight, yan));
        y += h;
    } else {
        p.setFont(adYazi);
        p.drawText(QRectF(ic.left(), y, ic.width(), am.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   am.elidedText(_mac.kisaSkor(), Qt::ElideRight, ic.width()));
        y += am.height();
    }
    const QFont altYazi = Tema::yazi(11, 500);
    const QFontMetricsF fm(altYazi);
    p.setFont(altYazi);
    p.setPen(QColor::fromRgba(0xFFD8E6DF));
    p.drawText(QRectF(ic.left(), y, ic.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(altSatir(), Qt::ElideRight, ic.width()));
}

void BilardoSkorKutusu::mousePressEvent(QMouseEvent* olay)
{
    olay->accept();
}

void BilardoSkorKutusu::mouseReleaseEvent(QMouseEvent* olay)
{
    if (olay->button() != Qt::LeftButton || !rect().contains(olay->position().toPoint())) {
        QWidget::mouseReleaseEvent(olay);
        return;
    }
    olay->accept();
    // The dialog runs its own loop; the card may be drawn anew under it.
    QPointer<BilardoSkorKutusu> bu(this);
    QTimer::singleShot(0, this, [bu] {
        if (bu)
            bilardoSkorAc(bu, bu->_d, bu->_masaId);
    });
}

void BilardoSkorKutusu::keyPressEvent(QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter || olay->key() == Qt::Key_Space) {
        olay->accept();
        bilardoSkorAc(this, _d, _masaId);
        return;
    }
    QWidget::keyPressEvent(olay);
}

// --- the score dialog ------------------------------------------------------------------

void bilardoSkorAc(QWidget* baglam, DareStore& d, const QString& masaId)
{
    Modal<BilardoSkorPenceresi> p(baglam, d, masaId);
    p.exec();
}

namespace {

// A player's card: a rounded panel with a border of its own width.
class OyuncuKarti final : public QWidget
{
public:
    OyuncuKarti(QRgb arka, QRgb kenar, int kalinlik) : _arka(arka), _kenar(kenar), _kalinlik(kalinlik) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal y = _kalinlik / 2.0;
        p.setPen(QPen(skorRengi(_kenar), _kalinlik));
        p.setBrush(skorRengi(_arka));
        p.drawRoundedRect(QRectF(rect()).adjusted(y, y, -y, -y), 14, 14);
    }

private:
    QRgb _arka, _kenar;
    int _kalinlik;
};

QPushButton* dugmeSkor(const QString& yazi, const QString& ad, bool dolu)
{
    auto* b = new QPushButton(yazi);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    if (dolu)
        b->setProperty("dolu", true);
    b->setMinimumHeight(40);
    return b;
}

QWidget* ortali(const QList<QWidget*>& parcalar, int aralik)
{
    // The flow layout fills from the left; its rows stand centred when it
    // is given just the width its pieces need, up to the content's width.
    auto* dis = new QWidget;
    auto* dl = new QHBoxLayout(dis);
    dl->setContentsMargins(0, 0, 0, 0);
    auto* ic = new QWidget;
    auto* akis = new AkisDuzeni(ic, aralik, aralik);
    int genislik = 0;
    for (QWidget* w : parcalar) {
        akis->addWidget(w);
        genislik += std::max(w->sizeHint().width(), w->minimumWidth()) + aralik;
    }
    ic->setFixedWidth(std::clamp(genislik - aralik, 0, 540));
    dl->addStretch(1);
    dl->addWidget(ic);
    dl->addStretch(1);
    return dis;
}

} // namespace

QString BilardoSkorPenceresi::ortalama(int skor, int istaka)
{
    const double o = istaka > 0 ? double(skor) / istaka : 0.0;
    return QString::number(o, 'f', 3).replace(u'.', u',');
}

BilardoSkorPenceresi::BilardoSkorPenceresi(DareStore& d, const QString& masaId, QWidget* parent)
    : TemelDialog(parent), _d(d), _masaId(masaId)
{
    setObjectName(u"bilardoSkorPenceresi"_s);
    const DareRenk& r = renk();
    auto* baslikSatiri = new QHBoxLayout;
    baslikSatiri->setSpacing(12);
    _baslik = duzYazi(QString(), 18, 800, r.yazi);
    _baslik->setObjectName(u"baslik"_s);
    _hedef = duzYazi(QString(), 13, 600, r.yaziSoluk);
    _hedef->setObjectName(u"hedef"_s);
    baslikSatiri->addWidget(_baslik, 1);
    baslikSatiri->addWidget(_hedef);
    icerik()->addLayout(baslikSatiri);

    _kaydirma = new QScrollArea;
    _kaydirma->setWidgetResizable(true);
    _kaydirma->setFrameShape(QFrame::NoFrame);
    _kaydirma->setFocusPolicy(Qt::NoFocus);
    _kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _kaydirma->viewport()->setAutoFillBackground(false);
    _kaydirma->setFixedWidth(560);
    icerik()->addWidget(_kaydirma, 1);

    _geriAl = dugmeEkle(u"Geri al"_s, false);
    _geriAl->setObjectName(u"geriAl"_s);
    _geriAl->setIcon(simge(Simge::geriAl, skorRengi(r.ana), 18));
    _bitir = dugmeEkle(u"Maçı bitir"_s, false);
    _bitir->setObjectName(u"maciBitir"_s);
    _rovans = dugmeEkle(u"Rövanş"_s, false);
    _rovans->setObjectName(u"rovans"_s);
    _kapat = dugmeEkle(u"Kapat"_s, true);
    _kapat->setObjectName(u"kapat"_s);
    connect(_geriAl, &QPushButton::clicked, this, [this] { _yap([](BilardoMac& m) { m.geriAl(); }); });
    connect(_bitir, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, [this] { _maciBitir(); }); });
    connect(_rovans, &QPushButton::clicked, this, [this] { _yap([](BilardoMac& m) { m.rovans(); }); });
    connect(_kapat, &QPushButton::clicked, this, &QDialog::accept);
    ciz();
}

void BilardoSkorPenceresi::_yap(const std::function<void(BilardoMac&)>& adim)
{
    if (BilardoIslemleri::macAdimi(_d, _masaId, adim))
        return;
    ciz();
}

void BilardoSkorPenceresi::_maciBitir()
{
    const Session* s = DareIslemleri::sessionOf(std::as_const(_d), _masaId);
    if (!s || !s->bilardo)
        return;
    Modal<TemelDialog> tutucu(this, u"Kazanan kim?"_s);
    TemelDialog& secim = *tutucu;
    secim.setObjectName(u"kazananSecimi"_s);
    std::optional<int> secilen;
    for (int i = 0; i < s->bilardo->oyuncular.size(); ++i) {
        const BilardoOyuncu& o = s->bilardo->oyuncular.at(i);
        QPushButton* b = dugmeSkor(o.ad + u" · "_s + QString::number(o.skor), u"kazanan"_s + QString::number(i), false);
        connect(b, &QPushButton::clicked, &secim, [&secim, &secilen, i] {
            secilen = i;
            secim.accept();
        });
        secim.icerik()->addWidget(b);
    }
    QPushButton* vazgec = secim.dugmeEkle(u"Vazgeç"_s, false);
    connect(vazgec, &QPushButton::clicked, &secim, &QDialog::reject);
    QPointer<BilardoSkorPenceresi> gozcu(this);
    tutucu.exec();
    if (!gozcu || !secilen)
        return;
    const int kazanan = *secilen;
    _yap([kazanan](BilardoMac& m) { m.elleBitir(kazanan); });
}

void BilardoSkorPenceresi::ciz()
{
    const DareRenk& r = renk();
    const Session* s = DareIslemleri::sessionOf(std::as_const(_d), _masaId);
    const Station* masa = _d.stationById(_masaId);
    const BilardoMac* mac = s && s->bilardo ? &*s->bilardo : nullptr;

    auto* alan = new QWidget;
    alan->setObjectName(u"skorIcerigi"_s);
    auto* l = new QVBoxLayout(alan);
    l->setContentsMargins(0, 4, 0, 4);
    l->setSpacing(16);
    if (!mac) {
        _baslik->setText(masa ? masa->name : QString());
        setWindowTitle(_baslik->text());
        _hedef->clear();
        QLabel* yok = duzYazi(u"Bu masada maç yok."_s, 14, 500, r.yaziSoluk);
        yok->setObjectName(u"macYok"_s);
        l->addWidget(yok);
    } else {
        _baslik->setText((masa ? masa->name : s->station.name) + u" · "_s + mac->oyun.ad);
        setWindowTitle(_baslik->text());
        _hedef->setText(mac->hedefYazisi());
        QList<QWidget*> kartlar;
        for (int i = 0; i < mac->oyuncular.size(); ++i)
            kartlar << oyuncuKarti(*mac, i);
        l->addWidget(ortali(kartlar, 12));
        if (QWidget* d = skorDugmeleri(*mac))
            l->addWidget(d);
        if (mac->bitti)
            l->addWidget(sonucKutusu(*mac));
    }
    l->addStretch(1);

    QWidget* eski = _kaydirma->takeWidget();
    _kaydirma->setWidget(alan);
    _alan = alan;
    if (eski) {
        // The old drawing may be running the handler that asked for this one.
        eski->hide();
        eski->deleteLater();
    }
    _kaydirma->setMinimumHeight(std::min(alan->sizeHint().height(), 520));

    _geriAl->setVisible(mac && mac->geriAlinabilir());
    _bitir->setVisible(mac && !mac->bitti);
    _rovans->setVisible(mac && mac->bitti);
}

QWidget* BilardoSkorPenceresi::oyuncuKarti(const BilardoMac& mac, int i)
{
    const DareRenk& r = renk();
    const BilardoOyuncu& o = mac.oyuncular.at(i);
    const SkorModu mod = mac.oyun.mod;
    const bool elendi = mod == SkorModu::cokOyunculu && o.can < 1;
    const bool sirada = !mac.bitti && i == mac.sira && mod != SkorModu::frame && !elendi;
    const bool kazanan = mac.bitti && mac.kazanan == i;
    auto* k = new OyuncuKarti(sirada ? r.anaAcik : r.panel, kazanan ? r.basari : sirada ? r.ana : r.kenar,
                               kazanan || sirada ? 3 : 1);
    k->setObjectName(u"oyuncu"_s + QString::number(i));
    k->setFixedWidth(mac.oyuncular.size() > 2 ? 170 : 250);
    auto* l = new QVBoxLayout(k);
    l->setContentsMargins(14, 12, 14, 12);
    l->setSpacing(4);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(6);
    QLabel* ad = duzYazi(o.ad, 16, 800, elendi ? r.yaziSoluk : r.yazi);
    ad->setObjectName(u"ad"_s);
    ust->addWidget(ad, 1);
    if (!o.wuzId.isEmpty())
        ust->addWidget(duzYazi(u"WUZ"_s, 10, 800, r.ana));
    l->addLayout(ust);

    QString buyuk = QString::number(o.skor);
    if (mod == SkorModu::cokOyunculu)
        buyuk = elendi ? u"Elendi"_s : QString::number(o.can) + u" can"_s;
    QLabel* rakam = duzYazi(buyuk, 46, 800, elendi ? r.yaziSoluk : r.yazi);
    rakam->setObjectName(u"rakam"_s);
    rakam->setAlignment(Qt::AlignCenter);
    l->addWidget(rakam);

    const auto altYazi = [&](const QString& metin, int px, const QString& nesne) {
        QLabel* y = duzYazi(metin, px, 500, r.yaziSoluk);
        y->setObjectName(nesne);
        y->setAlignment(Qt::AlignCenter);
        y->setWordWrap(true);
        l->addWidget(y);
    };
    if (mac.oyun.frameOyunu())
        altYazi(u"Bu frame: "_s + QString::number(o.framePuani), 13, u"frame"_s);
    if (mod == SkorModu::hedefSayi)
        altYazi(u"Seri "_s + QString::number(o.seri) + u" · en iyi "_s + QString::number(o.enIyiSeri) + u" · ort. "_s +
                    ortalama(o.skor, o.istaka),
                12, u"seri"_s);
    else if (mod == SkorModu::topPuani && !mac.oyun.frameOyunu())
        altYazi(u"Seri "_s + QString::number(o.seri) + u" · en iyi "_s + QString::number(o.enIyiSeri), 12, u"seri"_s);

    if (!mac.bitti) {
        QPushButton* b = nullptr;
        if (mod == SkorModu::frame)
            b = dugmeSkor(u"Frame kazandı"_s, u"frameKazandi"_s, true);
        else if (mac.oyun.frameOyunu())
            b = dugmeSkor(u"Frame'i aldı"_s, u"frameAldi"_s, false);
        if (b)
            connect(b, &QPushButton::clicked, this, [this, i] { _yap([i](BilardoMac& m) { m.frameKazandi(i); }); });
        if (mod == SkorModu::cokOyunculu && !elendi) {
            b = dugmeSkor(u"Can kaybetti"_s, u"canKaybetti"_s, false);
            connect(b, &QPushButton::clicked, this, [this, i] { _yap([i](BilardoMac& m) { m.canKaybetti(i); }); });
        }
        if (b)
            l->addWidget(b);
    }
    return k;
}

QWidget* BilardoSkorPenceresi::skorDugmeleri(const BilardoMac& mac)
{
    if (mac.bitti)
        return nullptr;
    const DareRenk& r = renk();
    QList<QWidget*> dugmeler;
    const auto ekle = [&](QPushButton* b, std::function<void(BilardoMac&)> adim) {
        connect(b, &QPushButton::clicked, this, [this, adim = std::move(adim)] { _yap(adim); });
        dugmeler << b;
    };
    const auto iska = [&] { ekle(dugmeSkor(u"Iska · sıra geçer"_s, u"iska"_s, false), [](BilardoMac& m) { m.iska(); }); };
    switch (mac.oyun.mod) {
    case SkorModu::hedefSayi: {
        QPushButton* b = dugmeSkor(u"+1 Sayı"_s, u"sayi"_s, true);
        b->setIcon(simge(Simge::arti, Qt::white, 18));
        ekle(b, [](BilardoMac& m) { m.sayi(1); });
        iska();
        break;
    }
    case SkorModu::topPuani: {
        if (mac.oyun.toplar.isEmpty()) {
            QPushButton* b = dugmeSkor(u"+1"_s, u"sayi"_s, true);
            b->setIcon(simge(Simge::arti, Qt::white, 18));
            ekle(b, [](BilardoMac& m) { m.sayi(1); });
        }
        for (const BilardoTopu& t : mac.oyun.toplar) {
            const int puan = t.puan;
            if (t.ad == u"Faul"_s) {
                ekle(dugmeSkor(u"Faul ("_s + QString::number(puan) + u")"_s, u"faul"_s, false),
                     [puan](BilardoMac& m) { m.faul(puan); });
            } else {
                QPushButton* b = dugmeSkor(t.ad + u' ' + QString::number(puan), u"top:"_s + t.ad, false);
                b->setStyleSheet(u"QPushButton { background: %1; color: %2; border: none; }"_s
                                     .arg(skorRengi(r.anaAcik).name(QColor::HexArgb), skorRengi(r.anaKoyu).name(QColor::HexArgb)));
                ekle(b, [puan](BilardoMac& m) { m.sayi(puan); });
            }
        }
        iska();
        break;
    }
    case SkorModu::frame:
    case SkorModu::cokOyunculu: return nullptr;
    }
    return ortali(dugmeler, 8);
}

QWidget* BilardoSkorPenceresi::sonucKutusu(const BilardoMac& mac)
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    const int k = mac.kazanan && *mac.kazanan >= 0 && *mac.kazanan < mac.oyuncular.size() ? *mac.kazanan : 0;
    const QString kazanan = mac.oyuncular.isEmpty() ? QString() : mac.oyuncular.at(k).ad;
    const QString kaybeden = kaybedenAdi(mac);
    QLabel* sonuc = duzYazi(u"Maç bitti · kazanan "_s + kazanan + (mac.kaybeden ? u" · kaybeden "_s + kaybeden : QString()),
                            15, 800, r.yazi);
    sonuc->setObjectName(u"sonuc"_s);
    sonuc->setWordWrap(true);
    l->addWidget(sonuc);
    if (mac.ucret == BilardoUcret::kaybedenOder && mac.kaybeden && !mac.hesapYazildi) {
        QPushButton* b = dugmeSkor(u"Hesabı "_s + kaybeden + u" adına aç (kaybeden öder)"_s, u"kaybedeneYaz"_s, true);
        connect(b, &QPushButton::clicked, this, [this] {
            _d.bilardoHesabiKaybedeneYaz(_masaId);
            ciz();
        });
        l->addWidget(b);
    }
    if (mac.hesapYazildi) {
        QLabel* y = duzYazi(u"Hesap kaybedene yazıldı."_s, 12, 500, r.yaziSoluk);
        y->setObjectName(u"hesapYazildi"_s);
        l->addWidget(y);
    }
    return new Kutu(ic, QMargins(16, 14, 16, 14), r.morAcik, r.morKenar);
}
