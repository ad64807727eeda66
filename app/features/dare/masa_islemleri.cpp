#include "features/dare/masa_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/sure_ac_dialog.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/modal.h"
#include "features/shell/secici_verileri.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

QFont adYazisi() { return Tema::yazi(14, 700); }
QFont detayYazisi() { return Tema::yazi(11, 500); }

// The round person badge of the header.
class KisiRozeti final : public QWidget
{
public:
    KisiRozeti() { setFixedSize(40, 40); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const DareRenk& r = renk();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(r.anaAcik));
        p.drawEllipse(rect());
        cerceveSimgesi(CerceveSimgesi::kisi, DareRenk::c(r.ana), 22).paint(&p, rect().adjusted(9, 9, -9, -9));
    }
};

} // namespace

// --- the station tiles ----------------------------------------------------------------------

IstasyonKarosu::IstasyonKarosu(const QString& ad, const QString& detay, std::function<void()> dokununca,
                                 QWidget* parent)
    : QAbstractButton(parent), _ad(ad), _detay(detay)
{
    setText(ad);
    setAccessibleName(ad);
    setAccessibleDescription(detay);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (dokununca)
        connect(this, &QAbstractButton::clicked, this, [f = std::move(dokununca)] { f(); });
}

QSize IstasyonKarosu::sizeHint() const
{
    return {genislik, QFontMetrics(adYazisi()).height() + QFontMetrics(detayYazisi()).height() + 24};
}

void IstasyonKarosu::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    const Gorunum g = gorunum();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal y = g.kalinlik / 2.0;
    p.setPen(QPen(DareRenk::c(g.kenar), g.kalinlik, g.cizgi));
    p.setBrush(DareRenk::c(g.dolgu));
    p.drawRoundedRect(QRectF(rect()).adjusted(y, y, -y, -y), 8, 8);

    const QRect ic = rect().adjusted(12, 10, -12, -10);
    const QFontMetrics fm(adYazisi());
    const int isaretYeri = g.isaret.isEmpty() ? 0 : 16;
    const QString ad = fm.elidedText(_ad, Qt::ElideRight, ic.width() - isaretYeri);
    p.setFont(adYazisi());
    p.setPen(DareRenk::c(g.adRengi));
    p.drawText(QRect(ic.left(), ic.top(), ic.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter, ad);
    if (!g.isaret.isEmpty()) {
        p.setPen(DareRenk::c(g.kenar));
        p.setFont(Tema::yazi(12, 700));
        p.drawText(QRect(ic.left() + fm.horizontalAdvance(ad) + 4, ic.top(), 14, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, g.isaret);
    }
    const QFontMetrics dm(detayYazisi());
    p.setFont(detayYazisi());
    p.setPen(DareRenk::c(r.yaziSoluk));
    p.drawText(QRect(ic.left(), ic.top() + fm.height() + 2, ic.width(), dm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               dm.elidedText(_detay, Qt::ElideRight, ic.width()));
}

MasaKutusu::MasaKutusu(const QString& ad, const QString& detay, bool tercih, std::function<void()> dokununca,
                         QWidget* parent)
    : IstasyonKarosu(ad, detay, std::move(dokununca), parent), _tercih(tercih)
{
}

IstasyonKarosu::Gorunum MasaKutusu::gorunum() const
{
    const DareRenk& r = renk();
    Gorunum g;
    g.kenar = _tercih ? r.basari : r.kenar;
    g.dolgu = _tercih ? r.basariAcik : r.panel;
    g.adRengi = r.yazi;
    g.kalinlik = _tercih || hasFocus() ? 2 : 1;
    if (hasFocus())
        g.kenar = r.ana;
    if (_tercih)
        g.isaret = u"★"_s;
    return g;
}

// --- the station choice -------------------------------------------------------------------

MasayaAlPenceresi::MasayaAlPenceresi(DareStore& d, const Bekleyen& bekleyen, QWidget* parent)
    : TemelDialog(parent), _bekleyen(bekleyen)
{
    setObjectName(u"masayaAlPenceresi"_s);
    setWindowTitle(bekleyen.ad + u" · masaya al"_s);
    setMaximumSize(680, 640);
    const DareRenk& r = renk();
    const Tarih now = saat::simdi();

    // The free stations, the suitable first, each group in the floor's order.
    for (const Station& s : d.gorunenMasalar())
        if (!DareIslemleri::sessionOf(std::as_const(d), s.id))
            _bos.append(s);
    std::stable_partition(_bos.begin(), _bos.end(), [this](const Station& s) { return _uygun(s); });
    QStringList odalar;
    for (const Station& s : _bos)
        if (!odalar.contains(s.alan))
            odalar << s.alan;

    // The header.
    auto* ust = new QWidget;
    auto* ul = new QHBoxLayout(ust);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->setSpacing(12);
    ul->addWidget(new KisiRozeti, 0, Qt::AlignTop);
    auto* yazilar = new QWidget;
    auto* yl = new QVBoxLayout(yazilar);
    yl->setContentsMargins(0, 0, 0, 0);
    yl->setSpacing(2);
    QLabel* baslik = duzYazi(bekleyen.ad + u" · masaya al"_s, 20, 700, r.yazi);
    baslik->setObjectName(u"masayaAlBasligi"_s);
    yl->addWidget(baslik);
    QString alt = QString::number(bekleyen.kisi) + u" kişi · "_s
                  + widgets::sureYazi(std::chrono::microseconds(bekleyen.gelis.usTo(now))) + u" bekliyor"_s;
    if (!bekleyen.tercih.isEmpty())
        alt += u" · tercih: "_s + bekleyen.tercih;
    if (!bekleyen.telefon.isEmpty())
        alt += u" · "_s + bekleyen.telefon;
    QLabel* altYazi = duzYazi(alt, 13, 500, r.yaziSoluk);
    altYazi->setObjectName(u"masayaAlAltBasligi"_s);
    altYazi->setWordWrap(true);
    yl->addWidget(altYazi);
    ul->addWidget(yazilar, 1);
    icerik()->addWidget(ust);

    // What they bought while waiting goes onto the table's bill.
    const QList<BillLine> kalemler = bekleyen.hesap.lines();
    if (!kalemler.isEmpty()) {
        QStringList adlar;
        for (const BillLine& k : kalemler)
            adlar << k.title;
        QLabel* y = duzYazi(u"Beklerken aldıkları masanın hesabına geçer: "_s + adlar.join(u", "_s) + u" · "_s
                                + money::formatTl(bekleyen.hesap.rawTotal()),
                            13, 500, r.anaKoyu);
        y->setWordWrap(true);
        auto* k = new Kutu(y, QMargins(12, 8, 12, 8), r.anaAcik, r.anaKenar);
        k->setObjectName(u"bekleyenKalemleri"_s);
        icerik()->addWidget(k);
    }
    if (!bekleyen.not_.isEmpty()) {
        QLabel* n = duzYazi(u"Not: "_s + bekleyen.not_, 13, 400, r.yaziSoluk);
        n->setObjectName(u"bekleyenNotu"_s);
        QFont f = n->font();
        f.setItalic(true);
        n->setFont(f);
        n->setWordWrap(true);
        icerik()->addWidget(n);
    }
    icerik()->addWidget(new Baslik(u"Boş masa seç"_s));

    if (!_bos.isEmpty()) {
        auto* liste = new QWidget;
        auto* ll = new QVBoxLayout(liste);
        ll->setContentsMargins(0, 0, 8, 0);
        ll->setSpacing(10);
        for (const QString& oda : odalar) {
            ll->addWidget(new Baslik(oda));
            auto* kutular = new QWidget;
            auto* kl = new AkisDuzeni(kutular, 8, 8);
            kl->setContentsMargins(0, 0, 0, 0);
            for (const Station& s : _bos) {
                if (s.alan != oda)
                    continue;
                const QString detay = s.psType + u" · "_s + money::formatTl(d.engine->rateAt(now, d.configFor(s)))
                                      + u"/sa"_s;
                const bool tercih =
                    !bekleyen.tercih.isEmpty() && (s.psType == bekleyen.tercih || s.alan == bekleyen.tercih);
                auto* kutu = new MasaKutusu(s.name, detay, tercih, [this, s] {
                    _secilen = s;
                    accept();
                });
                kutu->setObjectName(u"masa-"_s + s.id);
                kl->addWidget(kutu);
                _kutular << kutu;
            }
            ll->addWidget(kutular);
        }
        ll->addStretch(1);
        auto* kaydirma = new QScrollArea;
        kaydirma->setWidgetResizable(true);
        kaydirma->setFrameShape(QFrame::NoFrame);
        kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        kaydirma->viewport()->setAutoFillBackground(false);
        kaydirma->setWidget(liste);
        // Four boxes to a row.
        kaydirma->setMinimumSize(4 * MasaKutusu::genislik + 3 * 8 + 24, std::min(360, liste->sizeHint().height() + 8));
        icerik()->addWidget(kaydirma, 1);
        // The keys of the kit's pickers: Down and Up from tile to tile (Left
        // and Right too, as buttons do), Enter takes the focused one, Escape
        // closes. The first tile, a suitable one when there is, has the
        // focus from the start.
        auto* tuslar = new SeciciTuslari(this, {.sayi = [this] { return int(_kutular.size()); },
                                                .vurgula =
                                                    [this, kaydirma](int sira) {
                                                        _kutular[sira]->setFocus(Qt::TabFocusReason);
                                                        kaydirma->ensureWidgetVisible(_kutular[sira], 0, 8);
                                                    },
                                                .sec = [this](int sira) { _kutular[sira]->click(); },
                                                .enterOnce = {},
                                                .simdiki = [this] {
                                                    for (int i = 0; i < _kutular.size(); ++i)
                                                        if (_kutular[i]->hasFocus())
                                                            return i;
                                                    return -1;
                                                }});
        for (MasaKutusu* k : std::as_const(_kutular))
            tuslar->dinle(k);
        _kutular.first()->setFocus(Qt::OtherFocusReason);
    } else {
        QString metin = u"Şu an boş masa yok."_s;
        const std::optional<qint64> bekleme = SalonIslemleri::tahminiBekleme(d, now);
        if (bekleme && *bekleme > 0)
            metin += u" İlk masa yaklaşık "_s + widgets::sureYazi(std::chrono::microseconds(*bekleme))
                     + u" sonra boşalır."_s;
        QLabel* y = duzYazi(metin, 13, 600, r.uyari);
        y->setObjectName(u"bosMasaYok"_s);
        y->setWordWrap(true);
        auto* k = new Kutu(y, QMargins(12, 10, 12, 10), r.uyariAcik, r.uyariKenar);
        k->setMinimumWidth(520);
        icerik()->addWidget(k);
    }

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
}

bool MasayaAlPenceresi::_uygun(const Station& s) const
{
    return _bekleyen.tercih.isEmpty() || s.psType == _bekleyen.tercih || s.alan == _bekleyen.tercih;
}

// --- seating ------------------------------------------------------------------------------

namespace masa_islemleri {

void bekleyeniMasayaAl(QWidget* baglam, DareStore& d, const Bekleyen& bekleyen)
{
    QPointer<QWidget> gozcu(baglam);
    const QString id = bekleyen.id;
    std::optional<Station> secilen;
    {
        Modal<MasayaAlPenceresi> p(baglam, d, bekleyen);
        p.exec();
        secilen = p ? p->secilen() : std::nullopt;
        // The guest may have left, or been seated elsewhere, meanwhile.
        if (secilen && !SalonIslemleri::bekleyen(d, id)) {
            p.gitti(bekleyen.ad + u" artık sırada değil; masaya alınmadı."_s);
            return;
        }
    }
    if (!secilen || (baglam && (!gozcu || !gozcu->isVisible())))
        return;
    SureAcDialog::ac(baglam, d, *secilen, {.bekleyenId = bekleyen.id});
}

} // namespace masa_islemleri
