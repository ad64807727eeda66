// The per-table detail window of the rental income screen: what stayed
// with the venue, the figures of the month, the payments of the firm, and
// the minutes by hour of the day, by weekday and day by day.

#include "features/jova/jova_gelir_gider_screen.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "features/shell/bicimler.h"
#include "features/shell/sutun_grafik.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
namespace J = JovaKiraIslemleri;
using namespace jova_gelir;

namespace {

const QString kendiAdiDetay = u"Salonun kendi makineleri"_s;

// The hour numbers under every third column of a 24-column chart.
class SaatEtiketleri final : public QWidget
{
public:
    SaatEtiketleri() { setFixedHeight(16); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(Tema::yazi(10));
        p.setPen(DareRenk::c(renk().yaziSoluk));
        const double sutun = width() / 24.0;
        for (int i = 0; i < 24; i += 3)
            p.drawText(QRectF(i * sutun, 0, sutun * 3, height()), Qt::AlignLeft | Qt::AlignVCenter, QString::number(i));
    }
};

// A horizontal bar whose length is its share of the largest.
class YatayCubuk final : public QWidget
{
public:
    YatayCubuk(qint64 deger, qint64 enBuyuk) : _deger(deger), _enBuyuk(enBuyuk) { setFixedHeight(12); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (_enBuyuk <= 0 || _deger <= 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(renk().ana));
        p.drawRoundedRect(QRectF(0, 0, width() * double(_deger) / double(_enBuyuk), height()), 3, 3);
    }

private:
    qint64 _deger, _enBuyuk;
};

QWidget* satirYaz(const QString& etiket, const QString& deger, std::optional<QRgb> renkDegeri = {})
{
    auto* w = new QWidget;
    w->setObjectName(u"rakamSatiri"_s);
    w->setProperty("etiket", etiket);
    w->setProperty("deger", deger);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 2, 0, 2);
    l->addWidget(duzYazi(etiket, 13, 400, renk().yaziSoluk), 1);
    l->addWidget(duzYazi(deger, 13, 600, renkDegeri.value_or(renk().yazi)));
    return w;
}

QLabel* bolumBasligiDetay(const QString& metin)
{
    auto* b = duzYazi(metin, 14, 700, renk().yazi);
    b->setContentsMargins(0, 10, 0, 2);
    return b;
}

} // namespace

SimDetayPenceresi::SimDetayPenceresi(DareStore& d, const std::vector<FirmaGrubu>& gruplar, const SimGelirSatiri& satir,
                                       const Tarih& ay, QWidget* parent)
    : TemelDialog(parent, satir.ad + u" · "_s + JovaGelirGiderScreen::ayMetni(ay))
{
    (void)gruplar;
    setObjectName(u"simDetay"_s);
    const DareRenk& r = renk();
    const SimMasaDetay& dt = satir.detay;
    const QString firma = satir.firma.isEmpty() ? kendiAdiDetay : satir.firma;

    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 8, 0);
    l->setSpacing(8);
    l->addWidget(duzYazi(firma + u" · "_s + satir.oranYazi, 13, 400, r.yaziSoluk));

    auto* kartlar = new QHBoxLayout;
    kartlar->setSpacing(10);
    const qint64 kalan = dt.ciro - satir.firmaPayi;
    auto kart = [kartlar](const QString& ad, const QString& deger, std::optional<QRgb> renkDegeri, const QString& not_) {
        auto* k = new OzetKart(ad, deger, renkDegeri, not_, 190);
        k->setProperty("kart", ad);
        k->setProperty("deger", deger);
        k->setProperty("not", not_);
        kartlar->addWidget(k);
    };
    kart(u"Salonda kalan"_s, money::formatTl(kalan), kalan < 0 ? r.uyari : r.basari,
         satir.firma.isEmpty() ? u"Süre geliri"_s
                               : u"Gelir "_s + money::formatTl(dt.ciro) + u" − pay "_s + money::formatTl(satir.firmaPayi));
    kart(u"Oynanan"_s, JovaGelirGiderScreen::_sure(dt.dakika), std::nullopt,
         u"Günde ortalama "_s + JovaGelirGiderScreen::_sure(satir.gunlukOrtalamaDk()));
    kart(u"Büfe ile toplam"_s, money::formatTl(satir.toplamKazanc()), std::nullopt,
         u"Büfe ve diğer "_s + money::formatTl(dt.bufeVeDiger));
    kartlar->addStretch(1);
    l->addLayout(kartlar);

    l->addWidget(satirYaz(u"Oturum"_s, QString::number(dt.oturum)));
    l->addWidget(satirYaz(u"Ortalama oturum"_s, JovaGelirGiderScreen::_sure(dt.ortalamaOturumDk())));
    l->addWidget(satirYaz(u"En uzun oturum"_s, JovaGelirGiderScreen::_sure(dt.enUzunDk)));
    l->addWidget(satirYaz(u"Ücreti alınan süre"_s, JovaGelirGiderScreen::_sure(dt.ucretliDakika)));
    l->addWidget(satirYaz(u"Oynanan saat başı gelir"_s, money::formatTl(dt.saatBasiCiro())));
    if (satir.gun >= 1)
        l->addWidget(satirYaz(u"Günlük ortalama gelir"_s,
                              money::formatTl(std::llround(double(dt.ciro) / double(satir.gun)))));
    if (dt.hediyeTutar + dt.ucretsizTutar > 0)
        l->addWidget(satirYaz(u"Hediye ve ücretsiz süre"_s, money::formatTl(dt.hediyeTutar + dt.ucretsizTutar), r.uyari));

    l->addWidget(bolumBasligiDetay(u"Ödemeler · "_s + firma));
    const QString anahtar = satir.firmaUid.isEmpty() ? satir.firma : satir.firmaUid;
    const std::vector<json::Object> odemeler = J::simOdemeleriFirma(d, anahtar);
    if (odemeler.empty()) {
        auto* y = duzYazi(u"Bu firma için ödeme kaydı yok."_s, 13, 400, r.yaziSoluk);
        y->setObjectName(u"odemeYok"_s);
        l->addWidget(y);
    }
    for (const json::Object& o : odemeler) {
        const json::Okuyucu j(o);
        const std::optional<Tarih> t = json::jTarihN(j["tarih"]);
        QString sol = t ? widgets::tarihKisa(*t) : u"-"_s;
        if (!json::jStr(j["aciklama"]).isEmpty())
            sol += u" · "_s + json::jStr(j["aciklama"]);
        l->addWidget(satirYaz(sol, money::formatTl(json::jInt(j["tutar"])), r.basari));
    }

    if (dt.dakika > 0) {
        l->addWidget(bolumBasligiDetay(u"Günün saatlerine göre"_s));
        QList<double> saatler;
        for (qint64 m : dt.saatler)
            saatler << double(m);
        std::array<qint64, 24> dk = dt.saatler;
        auto* grafik = new SutunGrafik(saatler, {}, 70, r.ana, [dk](int i) {
            return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) + u":00 · "_s
                   + JovaGelirGiderScreen::_sure(dk[std::size_t(std::clamp(i, 0, 23))]);
        });
        grafik->setObjectName(u"saatGrafigi"_s);
        // The chart's own label row stays empty; the hours go under every
        // third column.
        auto* serit = new QWidget;
        auto* sl = new QVBoxLayout(serit);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(0);
        sl->addWidget(grafik);
        auto* etiketler = new SaatEtiketleri;
        sl->addWidget(etiketler);
        grafik->setFixedHeight(74);
        serit->setFixedHeight(90);
        l->addWidget(serit);

        l->addWidget(bolumBasligiDetay(u"Haftanın günlerine göre"_s));
        const qint64 enBuyuk = *std::max_element(dt.haftaGunleri.begin(), dt.haftaGunleri.end());
        static const QStringList gunler{u"Pzt"_s, u"Sal"_s, u"Çar"_s, u"Per"_s, u"Cum"_s, u"Cmt"_s, u"Paz"_s};
        for (int i = 0; i < 7; ++i) {
            auto* w = new QWidget;
            w->setObjectName(u"haftaGunu"_s);
            w->setProperty("gun", gunler[i]);
            auto* hl = new QHBoxLayout(w);
            hl->setContentsMargins(0, 1, 0, 1);
            hl->setSpacing(10);
            auto* ad = duzYazi(gunler[i], 12, 600, r.yaziSoluk);
            ad->setFixedWidth(34);
            hl->addWidget(ad);
            hl->addWidget(new YatayCubuk(dt.haftaGunleri[std::size_t(i)], enBuyuk), 1);
            auto* s = duzYazi(JovaGelirGiderScreen::_sure(dt.haftaGunleri[std::size_t(i)]), 12, 500, r.yazi);
            s->setFixedWidth(80);
            s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            hl->addWidget(s);
            l->addWidget(w);
        }

        l->addWidget(bolumBasligiDetay(u"Gün gün"_s));
        const QList<int> agirlik{4, 2, 3, 3};
        l->addWidget(new TabloSatiri({TabloSatiri::hucre(u"Gün"_s),
                                      TabloSatiri::hucre(u"Oturum"_s, Qt::AlignRight | Qt::AlignVCenter),
                                      TabloSatiri::hucre(u"Oynanan"_s, Qt::AlignRight | Qt::AlignVCenter),
                                      TabloSatiri::hucre(u"Süre geliri"_s, Qt::AlignRight | Qt::AlignVCenter)},
                                     agirlik, true));
        for (auto it = dt.gunler.rbegin(); it != dt.gunler.rend(); ++it) {
            auto* satirW = new TabloSatiri({TabloSatiri::hucre(widgets::tarihYazi(it->first)),
                                            TabloSatiri::hucre(QString::number(it->second.hesap),
                                                               Qt::AlignRight | Qt::AlignVCenter),
                                            TabloSatiri::hucre(JovaGelirGiderScreen::_sure(it->second.dakika),
                                                               Qt::AlignRight | Qt::AlignVCenter),
                                            TabloSatiri::hucre(money::formatTl(it->second.ciro),
                                                               Qt::AlignRight | Qt::AlignVCenter)},
                                           agirlik);
            satirW->setObjectName(u"gunSatiri"_s);
            l->addWidget(satirW);
        }
    }
    l->addStretch(1);

    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setWidget(ic);
    kaydirma->setMinimumSize(660, 520);
    icerik()->addWidget(kaydirma, 1);

    auto* kapat = dugmeEkle(u"Kapat"_s, false, true);
    kapat->setObjectName(u"kapat"_s);
    _odeme = dugmeEkle(u"Ödeme kapama"_s, true);
    _odeme->setObjectName(u"detayOdeme"_s);
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(_odeme, &QPushButton::clicked, this, [this] {
        _odemeIstendi = true;
        accept();
    });
}
