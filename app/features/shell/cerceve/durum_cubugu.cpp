#include "features/shell/cerceve/durum_cubugu.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/kalici_kayit.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/rapor_islemleri.h"
#include "features/baslangic/baslangic.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString ikiHaneDurum(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

QString saatDakikaDurum(const Tarih& t)
{
    return ikiHaneDurum(t.saat()) + u':' + ikiHaneDurum(t.dakika());
}

bool hesapYok(const std::optional<BulutDurumu>& b)
{
    return !b || b->hesapId.isEmpty() || b->yenilemeAnahtari.isEmpty();
}

QFont cubukYazisi(int kalinlik = 400)
{
    // 11.5 logical pixels, to the nearest whole pixel.
    return Tema::yazi(12, kalinlik);
}

QLabel* yaziDurum(QRgb renk, int kalinlik = 400)
{
    auto* l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    l->setFont(cubukYazisi(kalinlik));
    yaziRengiAyarla(l, renk);
    return l;
}

void yaziAyarla(QLabel* l, const QString& metin, QRgb renk, int kalinlik)
{
    l->setText(metin);
    l->setFont(cubukYazisi(kalinlik));
    yaziRengiAyarla(l, renk);
}

// A crescent for "Koyu tema", a sun for "Açık tema", 14 logical pixels.
QPixmap temaSimgesi(bool gunes, const QColor& renk)
{
    QPixmap p(28, 28);
    p.setDevicePixelRatio(2);
    p.fill(Qt::transparent);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    if (gunes) {
        c.setPen(QPen(renk, 1.4, Qt::SolidLine, Qt::RoundCap));
        c.setBrush(Qt::NoBrush);
        c.drawEllipse(QPointF(7, 7), 2.8, 2.8);
        for (int i = 0; i < 8; ++i) {
            const QLineF isin = QLineF::fromPolar(6.2, i * 45.0).translated(7, 7);
            c.drawLine(QLineF(isin.pointAt(0.72), isin.p2()));
        }
    } else {
        QPainterPath ay;
        ay.addEllipse(QPointF(7, 7), 5.5, 5.5);
        QPainterPath golge;
        golge.addEllipse(QPointF(10, 4.5), 4.6, 4.6);
        c.setPen(Qt::NoPen);
        c.setBrush(renk);
        c.drawPath(ay.subtracted(golge));
    }
    return p;
}

} // namespace

namespace durum {

QString bulutYazi(const std::optional<BulutDurumu>& b)
{
    if (hesapYok(b))
        return u"Yerel mod · bulut hesabı yok"_s;
    if (b->yenidenGirisGerekli)
        return u"Bulut · yedek durdu, yeniden giriş yap (dokun)"_s;
    if (b->yedekleniyor)
        return u"Bulut · yedekleniyor…"_s;
    if (b->yedekHatasi)
        return u"Bulut · bağlantı yok, sonra yedeklenecek"_s;
    if (!b->sonYedek)
        return u"Bulut · bekleniyor"_s;
    return u"Bulut · yedeklendi "_s + saatDakikaDurum(*b->sonYedek);
}

QRgb bulutRenk(const std::optional<BulutDurumu>& b)
{
    if (hesapYok(b))
        return gri;
    return b->yedekHatasi ? turuncu : yesil;
}

QString kayitSorunuYazi(const QString& hata)
{
    return u"Kayıt hatası: "_s + hata;
}

GunOzeti gunOzeti(const DareStore& d, const Kullanici& kullanici)
{
    // The period's figures as donemRaporu gives them, kept up to date beside
    // the closed bills: the bar redraws every 20 seconds and after every
    // change, on a period that may run for months without a day end.
    const RaporIslemleri::DonemOzeti r = RaporIslemleri::donemOzeti(d);
    GunOzeti o;
    o.gecikti = d.gunSonuAlinmadi();
    o.ucretsizSayisi = r.ucretsizSayisi;
    o.metin = (o.gecikti ? u"Gün sonu alınmadı"_s : u"Bugün"_s) + u": "_s;
    if (kullanici.yapabilir(Yetki::ciroGorme))
        o.metin += money::formatTl(r.ciro()) + u" · "_s;
    o.metin += QString::number(r.hesapSayisi) + u" hesap"_s;
    if (o.gecikti) {
        o.ipucu = u"Rakamlar son gün sonundan beri toplanıyor"_s;
        if (!d.gunSonlari.isEmpty())
            o.ipucu += u" ("_s + ortak::tarihSaat(d.donemBaslangici()) + u')';
        o.ipucu += u". Gün Sonu ekranından günü kapatınca sıfırlanır."_s;
    } else {
        o.ipucu = u"Son gün sonundan beri"_s;
    }
    return o;
}

std::pair<int, int> masaSayilari(const DareStore& d)
{
    // The same stations the floor shows and the register jobs offer.
    const QList<Station> masalar = d.gorunenMasalar();
    int acik = 0;
    for (const Station& s : masalar)
        if (DareIslemleri::sessionOf(d, s.id))
            ++acik;
    return {acik, int(masalar.size())};
}

} // namespace durum

// --- a tappable label ----------------------------------------------------------

void DokunulurYazi::dokunulurYap(bool evet)
{
    _dokunulur = evet;
    setCursor(evet ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DokunulurYazi::klavyeyleAcilir()
{
    setFocusPolicy(Qt::TabFocus);
    // Room for the focus ring.
    setContentsMargins(4, 0, 4, 0);
}

void DokunulurYazi::keyPressEvent(QKeyEvent* olay)
{
    const int k = olay->key();
    if (_dokunulur && !olay->isAutoRepeat()
        && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space || k == Qt::Key_Select)) {
        Q_EMIT dokunuldu();
        return;
    }
    QLabel::keyPressEvent(olay);
}

void DokunulurYazi::paintEvent(QPaintEvent* olay)
{
    QLabel::paintEvent(olay);
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(DareRenk::c(durum::acikGri), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 2.5, -0.5, -2.5), 4, 4);
}

void DokunulurYazi::mouseReleaseEvent(QMouseEvent* olay)
{
    if (_dokunulur && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        Q_EMIT dokunuldu();
    QLabel::mouseReleaseEvent(olay);
}

// --- the re-login dialog -------------------------------------------------------

YenidenGirisDialog::YenidenGirisDialog(QWidget* parent, const QString& eposta)
    : TemelDialog(parent, u"Yeniden giriş yap"_s)
{
    const DareRenk& r = renk();
    setObjectName(u"yenidenGirisDialog"_s);
    auto* metin = duzEtiket(eposta
                                + u" hesabının şifresi değişmiş. Yedek ve telefon bağlantısı için yeni şifreni yaz. "
                                  u"Dare bu sırada çalışmaya devam eder."_s,
                            14, 400, r.yazi, this);
    metin->setWordWrap(true);
    icerik()->addWidget(metin);
    icerik()->addWidget(duzEtiket(u"Şifre"_s, 13, 600, r.yaziSoluk, this));
    _sifre = new QLineEdit(this);
    _sifre->setObjectName(u"sifre"_s);
    _sifre->setEchoMode(QLineEdit::Password);
    icerik()->addWidget(_sifre);
    _vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _giris = dugmeEkle(u"Giriş yap"_s, true);
    _giris->setAutoDefault(false);
    _vazgec->setAutoDefault(false);
    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    const auto kabul = [this] {
        _cevap = _sifre->text();
        accept();
    };
    connect(_giris, &QPushButton::clicked, this, kabul);
    connect(_sifre, &QLineEdit::returnPressed, this, kabul);
    setMinimumWidth(420);
    _sifre->setFocus();
}

// --- the bar -------------------------------------------------------------------

DurumCubugu::DurumCubugu(DareStore& d, AppSettings& a, BulutBaglantisi bulut, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _bulutBag(std::move(bulut)), _saat(saat::simdi()),
      _saatZamanlayici(new QTimer(this)), _yenileZamanlayici(new QTimer(this))
{
    setObjectName(u"durumCubugu"_s);
    setFixedHeight(yukseklik);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(12, 0, 12, 0);
    l->setSpacing(10);

    _nokta = new QLabel;
    _nokta->setFixedSize(8, 8);
    l->addWidget(_nokta);
    _bulut = new DokunulurYazi;
    _bulut->setObjectName(u"bulutYazi"_s);
    _bulut->setTextFormat(Qt::PlainText);
    connect(_bulut, &DokunulurYazi::dokunuldu, this, &DurumCubugu::yenidenGiris);
    l->addWidget(_bulut);

    // Shown only while the data does not reach the disk as it should.
    _kayitSorunu = yaziDurum(okunur_yazi::yeterli(durum::kirmizi, renk().menu), 700);
    _kayitSorunu->setObjectName(u"kayitSorunu"_s);
    _kayitSorunu->setMaximumWidth(420);
    _kayitSorunu->hide();
    l->addWidget(_kayitSorunu);

    _anaDare = yaziDurum(durum::acikGri);
    _anaDare->setText(u"Ana kasa"_s);
    l->addWidget(_anaDare);

    _kullanici = new DokunulurYazi;
    _kullanici->setObjectName(u"kullaniciYazi"_s);
    _kullanici->setTextFormat(Qt::PlainText);
    _kullanici->dokunulurYap(true);
    _kullanici->klavyeyleAcilir();
    connect(_kullanici, &DokunulurYazi::dokunuldu, this, &DurumCubugu::kullaniciDegistirIstendi);
    l->addWidget(_kullanici);

    _kilit = new QToolButton;
    _kilit->setObjectName(u"kilitDugmesi"_s);
    _kilit->setAutoRaise(true);
    _kilit->setCursor(Qt::PointingHandCursor);
    _kilit->setIcon(simge(Simge::kilit, DareRenk::c(durum::acikGri), 14));
    _kilit->setIconSize(QSize(14, 14));
    _kilit->setToolTip(duzIpucu(u"Kilitle (PIN ile açılır)"_s));
    _kilit->setFocusPolicy(Qt::TabFocus);
    _kilit->setStyleSheet(u"QToolButton { border: 1px solid transparent; border-radius: 4px; background: transparent;"
                          u" padding: 2px; }"
                          u"QToolButton:focus { border-color: %1; }"_s.arg(DareRenk::c(durum::acikGri).name()));
    connect(_kilit, &QToolButton::clicked, this, [this] { _a.kilitle(); });
    l->addWidget(_kilit);

    l->addStretch(1);

    _ozet = yaziDurum(durum::acikGri);
    _ozet->setObjectName(u"gunOzeti"_s);
    l->addWidget(_ozet);
    _ucretsiz = yaziDurum(durum::ozetTuruncu, 700);
    l->addWidget(_ucretsiz);
    _masalar = yaziDurum(durum::acikGri);
    l->addWidget(_masalar);
    _saatYazi = yaziDurum(durum::acikGri);
    l->addWidget(_saatYazi);

    auto* temaKutusu = new QHBoxLayout;
    temaKutusu->setSpacing(4);
    _temaSimgesi = new QLabel;
    temaKutusu->addWidget(_temaSimgesi);
    _tema = new DokunulurYazi;
    _tema->setObjectName(u"temaYazi"_s);
    _tema->setTextFormat(Qt::PlainText);
    _tema->dokunulurYap(true);
    connect(_tema, &DokunulurYazi::dokunuldu, this, [this] { _a.temaDegistir(); });
    temaKutusu->addWidget(_tema);
    l->addLayout(temaKutusu);

    _surum = yaziDurum(okunur_yazi::yeterli(renk().menuGrup, renk().menu));
    _surum->setText(surum);
    l->addWidget(_surum);

    _saatZamanlayici->setInterval(saatMs);
    connect(_saatZamanlayici, &QTimer::timeout, this, &DurumCubugu::saatIlerledi);
    _saatZamanlayici->start();
    _yenileZamanlayici->setSingleShot(true);
    _yenileZamanlayici->setInterval(0);
    connect(_yenileZamanlayici, &QTimer::timeout, this, &DurumCubugu::yenile);
    connect(&_d, &DareStore::degisti, this, &DurumCubugu::planla);
    connect(&_a, &AppSettings::degisti, this, &DurumCubugu::planla);
    kayitBagla(program::kaliciKayit());
}

void DurumCubugu::kayitBagla(KaliciKayit* kayit)
{
    disconnect(_kayitBitti);
    disconnect(_sikistirmaBitti);
    disconnect(_yedekBitti);
    _kayit = kayit;
    if (kayit) {
        _kayitBitti = connect(kayit, &KaliciKayit::kayitBitti, this, &DurumCubugu::planla);
        _sikistirmaBitti = connect(kayit, &KaliciKayit::sikistirmaBitti, this, &DurumCubugu::planla);
        _yedekBitti = connect(kayit, &KaliciKayit::yedekBitti, this, &DurumCubugu::planla);
    }
    yenile();
}

void DurumCubugu::planla()
{
    _yenileZamanlayici->start();
}

void DurumCubugu::saatIlerledi()
{
    _saat = saat::simdi();
    yenile();
}

void DurumCubugu::bulutDegisti()
{
    planla();
}

void DurumCubugu::yenile()
{
    _yenileZamanlayici->stop();
    const DareRenk& r = renk();
    const std::optional<BulutDurumu> b = _bulutBag.durum ? _bulutBag.durum() : std::nullopt;

    QPixmap nokta(8, 8);
    nokta.fill(Qt::transparent);
    {
        QPainter p(&nokta);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(durum::bulutRenk(b)));
        p.drawEllipse(QRectF(0, 0, 8, 8));
    }
    _nokta->setPixmap(nokta);
    const bool yenidenGiris = !hesapYok(b) && b->yenidenGirisGerekli;
    // The red of the warning lifted to read on the dark bar.
    yaziAyarla(_bulut, durum::bulutYazi(b), yenidenGiris ? okunur_yazi::yeterli(durum::kirmizi, r.menu) : durum::acikGri,
               yenidenGiris ? 800 : 400);
    _bulut->dokunulurYap(yenidenGiris);

    const std::optional<QString> sorun = _kayit ? _kayit->kayitSorunu() : std::nullopt;
    _kayitSorunu->setVisible(sorun.has_value());
    if (sorun) {
        const QString yazi = durum::kayitSorunuYazi(*sorun);
        yaziAyarla(_kayitSorunu, QFontMetrics(cubukYazisi(700)).elidedText(yazi, Qt::ElideRight, 420),
                   okunur_yazi::yeterli(durum::kirmizi, r.menu), 700);
        _kayitSorunu->setToolTip(duzIpucu(yazi + u"\nAyrıntı: Ayarlar → Yedekleme"_s));
    }

    _anaDare->setVisible(_a.anaDare);
    yaziAyarla(_kullanici, etiket(_a.secili.rol) + u": "_s + _a.secili.ad + u"  ▾"_s, durum::acikGri, 400);

    const durum::GunOzeti o = durum::gunOzeti(_d, _a.secili);
    yaziAyarla(_ozet, o.metin, o.gecikti ? durum::ozetTuruncu : durum::acikGri, o.gecikti ? 700 : 400);
    _ozet->setToolTip(duzIpucu(o.ipucu));
    _ucretsiz->setVisible(o.ucretsizSayisi > 0);
    _ucretsiz->setText(u"· "_s + QString::number(o.ucretsizSayisi) + u" ücretsiz"_s);

    const auto [acik, toplam] = durum::masaSayilari(_d);
    _masalar->setText(QString::number(acik) + u" açık · "_s + QString::number(toplam - acik) + u" boş"_s);
    _saatYazi->setText(widgets::tarihYazi(_saat) + u" · "_s + saatDakikaDurum(_saat));

    const bool koyu = _a.tema == u"dark"_s;
    _temaSimgesi->setPixmap(temaSimgesi(koyu, DareRenk::c(durum::acikGri)));
    yaziAyarla(_tema, koyu ? u"Açık tema"_s : u"Koyu tema"_s, durum::acikGri, 400);
    yaziRengiAyarla(_surum, okunur_yazi::yeterli(r.menuGrup, r.menu));
    update();
}

void DurumCubugu::yenidenGiris()
{
    const std::optional<BulutDurumu> b = _bulutBag.durum ? _bulutBag.durum() : std::nullopt;
    if (!b || b->eposta.isEmpty() || !_bulutBag.hesapIstegi)
        return;
    QPointer<DurumCubugu> gozcu(this);
    std::optional<QString> sifre;
    {
        Modal<YenidenGirisDialog> p(this, b->eposta);
        p.exec();
        sifre = p ? p->cevap() : std::nullopt;
    }
    if (!gozcu || !sifre || sifre->isEmpty() || !isVisible())
        return;
    _bulutBag.hesapIstegi(b->eposta, *sifre, [gozcu](std::optional<QString> hata) {
        if (!gozcu || !gozcu->isVisible())
            return;
        if (!hata && gozcu->_bulutBag.yenidenGirisTamam)
            gozcu->_bulutBag.yenidenGirisTamam();
        widgets::bildir(gozcu, hata ? *hata : u"Giriş yapıldı. Yedek yeniden çalışıyor."_s, 4000);
        gozcu->yenile();
    });
}

void DurumCubugu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), DareRenk::c(renk().menu));
}
