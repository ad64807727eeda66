#include "features/turnuva/fikstur_paneli.h"

#include "data/parcalar/salon_islemleri.h"
#include "features/shell/bicimler.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace fikstur {

QString turAdi(qsizetype macSayisi)
{
    switch (macSayisi * 2) {
    case 2: return u"Final"_s;
    case 4: return u"Yarı final"_s;
    case 8: return u"Çeyrek final"_s;
    default: return u"Son "_s + QString::number(macSayisi * 2);
    }
}

bool oynanabilir(const Turnuva& t, const Eslesme& e)
{
    return e.a && e.b && t.durum != TurnuvaDurumu::iptal;
}

OyuncuSatiri oyuncuSatiri(const Turnuva& t, qsizetype tur, qsizetype mac, bool aTarafi)
{
    const Eslesme& e = t.turlar[tur][mac];
    const std::optional<QString>& ben = aTarafi ? e.a : e.b;
    const std::optional<QString>& rakip = aTarafi ? e.b : e.a;
    OyuncuSatiri s;
    const auto k = t.katilimci(ben);
    if (!ben) {
        s.bos = true;
        // A first-round gap is a bye; a later one waits for the match that
        // feeds it.
        s.ad = (rakip && tur == 0) ? u"Bay"_s : u"Bekleniyor"_s;
        return s;
    }
    s.ad = k ? k->ad : u"Bekleniyor"_s;
    s.kazanan = e.kazanan && *e.kazanan == *ben;
    s.kaybeden = e.kazanan && *e.kazanan != *ben;
    if (!rakip) {
        s.bayGecti = tur == 0;
        return s;
    }
    if (oynanabilir(t, e))
        s.dugme = s.kazanan ? OyuncuSatiri::Dugme::kazandi : OyuncuSatiri::Dugme::cikar;
    return s;
}

} // namespace fikstur

namespace {

constexpr int macYuksekligi = 104;

// The up arrow of "Çıkar": the player goes up a round.
QIcon yukariOk(const QColor& renk, int boyut)
{
    QIcon ikon;
    for (const qreal oran : {1.0, 2.0}) {
        QPixmap pm(QSize(boyut, boyut) * oran);
        pm.setDevicePixelRatio(oran);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(boyut / 24.0, boyut / 24.0);
        p.setPen(QPen(renk, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(12, 20), QPointF(12, 5));
        p.drawPolyline(QPolygonF({QPointF(6, 11), QPointF(12, 5), QPointF(18, 11)}));
        p.end();
        ikon.addPixmap(pm);
    }
    return ikon;
}
constexpr int sutunGenisligi = 230;

class CerceveliKutu final : public QWidget
{
public:
    CerceveliKutu(QRgb kenar, QRgb arka) : _kenar(kenar), _arka(arka) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(DareRenk::c(_kenar), 1.5));
        p.setBrush(DareRenk::c(_arka));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
    }

private:
    QRgb _kenar;
    QRgb _arka;
};

QWidget* oyuncuSatiriYap(const fikstur::OyuncuSatiri& s, std::function<void()> bas)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    w->setObjectName(u"oyuncu"_s);
    w->setFixedHeight(38);
    if (s.kazanan) {
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, DareRenk::c(r.basariAcik));
        w->setPalette(p);
    }
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(10, 0, 6, 0);
    l->setSpacing(6);
    auto* ad = duzYazi(s.ad, 13, s.kazanan ? 800 : 500, (s.bos || s.kaybeden) ? r.yaziSoluk : r.yazi);
    ad->setObjectName(u"ad"_s);
    if (s.kaybeden) {
        QFont f = ad->font();
        f.setStrikeOut(true);
        ad->setFont(f);
    }
    l->addWidget(ad, 1);
    if (s.bayGecti) {
        auto* bay = duzYazi(u"bay geçti ↑"_s, 12, 700, r.basari);
        bay->setObjectName(u"bayGecti"_s);
        l->addWidget(bay);
    } else if (s.dugme != fikstur::OyuncuSatiri::Dugme::yok) {
        const bool kazandi = s.dugme == fikstur::OyuncuSatiri::Dugme::kazandi;
        auto* b = new QPushButton(kazandi ? u"Kazandı"_s : u"Çıkar"_s);
        // One name for both states, so the focus finds it again after a press.
        b->setObjectName(u"sonucDugmesi"_s);
        b->setIcon(kazandi ? simge(Simge::onay, DareRenk::c(r.basari), 14)
                           : yukariOk(DareRenk::c(r.ana), 14));
        b->setToolTip(kazandi ? u"İşareti kaldır"_s : duzIpucu(s.ad + u" kazandı, üst tura çıkar"_s));
        b->setProperty("duz", true);
        b->setCursor(Qt::PointingHandCursor);
        // As tall as the name's row, not the 40 px of an ordinary button.
        b->setStyleSheet(u"QPushButton { color: %1; font-weight: 700; padding: 2px 6px; min-height: 0; }"_s.arg(
            DareRenk::c(kazandi ? r.basari : r.ana).name()));
        QObject::connect(b, &QPushButton::clicked, b, [f = std::move(bas)] { QTimer::singleShot(0, f); });
        l->addWidget(b);
    }
    return w;
}

QWidget* macKarti(const Turnuva& t, qsizetype tur, qsizetype mac, const FiksturPaneli::Isler& isler)
{
    const DareRenk& r = renk();
    const Eslesme& e = t.turlar[tur][mac];
    const bool oyna = fikstur::oynanabilir(t, e);
    const QRgb kenar = e.kazanan ? r.basariKenar : oyna ? r.anaKenar : r.kenar;
    auto* kart = new CerceveliKutu(kenar, r.panel);
    kart->setObjectName(u"mac"_s);
    kart->setProperty("tur", int(tur));
    kart->setProperty("mac", int(mac));
    kart->setFixedWidth(sutunGenisligi - 20);
    auto* l = new QVBoxLayout(kart);
    l->setContentsMargins(1, 1, 1, 1);
    l->setSpacing(0);
    auto satir = [&](bool a) {
        const fikstur::OyuncuSatiri s = fikstur::oyuncuSatiri(t, tur, mac, a);
        const std::optional<QString> id = a ? e.a : e.b;
        return oyuncuSatiriYap(s, [f = isler.kazandi, tur, mac, id] {
            if (f && id)
                f(tur, mac, *id);
        });
    };
    l->addWidget(satir(true));
    auto* serit = new QWidget;
    serit->setObjectName(u"serit"_s);
    serit->setAutoFillBackground(true);
    QPalette p = serit->palette();
    p.setColor(QPalette::Window, DareRenk::c(r.dolgu));
    serit->setPalette(p);
    auto* sl = new QHBoxLayout(serit);
    sl->setContentsMargins(10, 2, 6, 2);
    QString yazi = u"Maç "_s + QString::number(mac + 1);
    if (!e.skor.isEmpty())
        yazi += u" · "_s + e.skor;
    auto* sy = duzYazi(yazi, 11, 600, r.yaziSoluk);
    sy->setObjectName(u"maclbl"_s);
    sl->addWidget(sy, 1);
    if (oyna) {
        auto* link = new QPushButton(e.skor.isEmpty() ? u"skor gir"_s : u"skoru değiştir"_s);
        link->setObjectName(u"skorGir"_s);
        link->setProperty("duz", true);
        link->setCursor(Qt::PointingHandCursor);
        link->setStyleSheet(
            u"QPushButton { color: %1; font-size: 11px; font-weight: 700; padding: 0 4px; min-height: 0; }"_s.arg(
                DareRenk::c(okunur_yazi::yeterli(r.ana, r.dolgu)).name()));
        QObject::connect(link, &QPushButton::clicked, link, [f = isler.skorGir, tur, mac] {
            QTimer::singleShot(0, [f, tur, mac] {
                if (f)
                    f(tur, mac);
            });
        });
        sl->addWidget(link);
    }
    l->addWidget(serit);
    l->addWidget(satir(false));
    return kart;
}

} // namespace

FiksturPaneli::FiksturPaneli(const Turnuva& t, Isler isler, QWidget* parent) : QWidget(parent)
{
    const DareRenk& r = renk();
    setObjectName(u"fikstur"_s);
    auto* yatay = new QHBoxLayout(this);
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->setSpacing(0);
    const int yukseklik = int(t.turlar.isEmpty() ? 1 : t.turlar.front().size()) * macYuksekligi;
    for (qsizetype tur = 0; tur < t.turlar.size(); ++tur) {
        const QList<Eslesme>& maclar = t.turlar[tur];
        auto* sutun = new QWidget;
        sutun->setObjectName(u"tur"_s);
        sutun->setFixedWidth(sutunGenisligi);
        auto* sl = new QVBoxLayout(sutun);
        sl->setContentsMargins(0, 0, 20, 0);
        sl->setSpacing(0);
        qsizetype karar = 0;
        for (const Eslesme& e : maclar)
            if (e.kazanan)
                ++karar;
        auto* baslik = new QHBoxLayout;
        auto* ad = duzYazi(fikstur::turAdi(maclar.size()), 13, 800, r.yazi);
        ad->setObjectName(u"turAdi"_s);
        baslik->addWidget(ad, 1);
        auto* sayi = duzYazi(QString::number(karar) + u'/' + QString::number(maclar.size()) + u" maç"_s, 12, 600,
                             karar == maclar.size() ? r.basari : r.yaziSoluk);
        sayi->setObjectName(u"karar"_s);
        baslik->addWidget(sayi);
        sl->addLayout(baslik);
        sl->addSpacing(8);
        auto* alan = new QWidget;
        alan->setFixedHeight(yukseklik);
        auto* al = new QVBoxLayout(alan);
        al->setContentsMargins(0, 0, 0, 0);
        al->setSpacing(0);
        // Each match in the middle of an equal share of the height, so it
        // stands level between the two that feed it.
        for (qsizetype mac = 0; mac < maclar.size(); ++mac) {
            auto* pay = new QWidget;
            auto* pl = new QVBoxLayout(pay);
            pl->setContentsMargins(0, 0, 0, 0);
            pl->addWidget(macKarti(t, tur, mac, isler), 0, Qt::AlignVCenter);
            al->addWidget(pay, 1);
        }
        sl->addWidget(alan);
        sl->addStretch(1);
        yatay->addWidget(sutun, 0, Qt::AlignTop);
    }
    // The champion's box.
    const auto sampiyon = t.katilimci(t.sampiyonId);
    auto* kutu = new CerceveliKutu(sampiyon ? r.uyariKenar : r.kenar, sampiyon ? r.uyariAcik : r.panel);
    kutu->setObjectName(u"sampiyonKutusu"_s);
    kutu->setFixedSize(180, 150);
    auto* kl = new QVBoxLayout(kutu);
    kl->setAlignment(Qt::AlignCenter);
    auto* ikon = new QLabel;
    ikon->setPixmap(
        cerceveSimgesi(CerceveSimgesi::kupa, DareRenk::c(sampiyon ? r.uyari : r.yaziSoluk), 48).pixmap(48, 48));
    ikon->setAlignment(Qt::AlignCenter);
    kl->addWidget(ikon);
    auto* sad = duzYazi(sampiyon ? sampiyon->ad : u"Şampiyon"_s, 15, 800, sampiyon ? r.uyari : r.yaziSoluk);
    sad->setObjectName(u"sampiyonAdi"_s);
    sad->setAlignment(Qt::AlignCenter);
    sad->setWordWrap(true);
    kl->addWidget(sad);
    auto* kutuSarici = new QVBoxLayout;
    kutuSarici->addSpacing(28 + (yukseklik - 150) / 2);
    kutuSarici->addWidget(kutu);
    kutuSarici->addStretch(1);
    yatay->addLayout(kutuSarici);
    yatay->addStretch(1);
}

SkorPenceresi::SkorPenceresi(QWidget* parent, const Katilimci& a, const Katilimci& b, const Eslesme& e)
    : TemelDialog(parent, a.ad + u" – "_s + b.ad), _skor(e.skor), _kazanan(e.kazanan)
{
    setObjectName(u"skorPenceresi"_s);
    MetinKutusu::Ayar ayar;
    ayar.etiket = u"Skor (örn. 3-1)"_s;
    ayar.odakla = true;
    _skorKutu = new MetinKutusu(_skor, [this](const QString& m) { _skor = m; }, ayar);
    icerik()->addWidget(_skorKutu);
    icerik()->addWidget(new Baslik(u"Kazanan (üst tura çıkar)"_s));
    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    for (const Katilimci* k : {&a, &b}) {
        auto* c = new Secim(k->ad, _kazanan == k->id, [this, id = k->id] {
            _kazanan = id;
            for (Secim* s : _cipler)
                s->seciliAyarla(s->property("katilimciId").toString() == id);
            _kaydet->setEnabled(true);
        });
        c->setProperty("katilimciId", k->id);
        _cipler << c;
        satir->addWidget(c);
    }
    satir->addStretch(1);
    icerik()->addLayout(satir);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    _kaydet->setEnabled(_kazanan.has_value());
    connect(_kaydet, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* sampiyonListesi(const DareStore& d)
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    const auto liste = SalonIslemleri::sampiyonlar(d);
    if (liste.isEmpty())
        l->addWidget(new BosDurum(u"Henüz biten turnuva yok."_s));
    for (const auto& [t, k] : liste) {
        auto* satir = new QWidget;
        satir->setObjectName(u"sampiyon"_s);
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 4, 0, 4);
        sl->setSpacing(12);
        auto* ikon = new QLabel;
        ikon->setPixmap(cerceveSimgesi(CerceveSimgesi::kupa, DareRenk::c(r.uyari), 28).pixmap(28, 28));
        sl->addWidget(ikon);
        auto* yazilar = new QVBoxLayout;
        yazilar->setSpacing(2);
        yazilar->addWidget(duzYazi(k.ad, 15, 800, r.yazi));
        yazilar->addWidget(duzYazi(t.ad + u" · "_s + d.gameName(t.oyunId) + u" · "_s + widgets::tarihKisa(t.tarih),
                                   12, 500, r.yaziSoluk));
        sl->addLayout(yazilar, 1);
        if (!t.odul.isEmpty())
            sl->addWidget(duzYazi(t.odul, 13, 700, r.uyari));
        l->addWidget(satir);
    }
    auto* panel = new Panel(u"Şampiyonlar"_s, u"Sunucu bağlanınca müşteri uygulamasında da gösterilecek."_s, nullptr, ic);
    panel->setObjectName(u"sampiyonlar"_s);
    return panel;
}
