#include "features/rapor/istatistik_panelleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/kesinti_islemleri.h"
#include "data/parcalar/rapor_islemleri.h"
#include "features/rapor/istatistik_hesabi.h"
#include "features/shell/bicimler.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int satirBoyuIstatistik = 28;
constexpr int cizgiPayi = 9;

QVBoxLayout* dikey(QWidget* w, int ara = 0)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(ara);
    return l;
}

// A table that scrolls sideways when it does not fit.
QWidget* yanaKayan(QWidget* tablo)
{
    auto* k = new QScrollArea;
    k->setWidget(tablo);
    k->setWidgetResizable(false);
    k->setFrameShape(QFrame::NoFrame);
    k->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    k->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Transparent through the palette: a style sheet here would be matched
    // against the table on each redraw.
    k->viewport()->setAutoFillBackground(false);
    tablo->setAutoFillBackground(false);
    tablo->resize(tablo->sizeHint());
    k->setMinimumHeight(tablo->sizeHint().height() + 14);
    k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return k;
}

SabitHucre solda(const QString& metin, int genislik, int kalin)
{
    SabitHucre h = tabloHucresi(metin, genislik, kalin);
    h.hiza = Qt::AlignLeft;
    return h;
}

} // namespace

SabitHucre tabloHucresi(const QString& metin, int genislik, std::optional<int> kalin, std::optional<QRgb> renk)
{
    return SabitHucre{metin, genislik, kalin.value_or(400), renk, Qt::AlignRight};
}

SabitTablo::SabitTablo(const QList<QList<SabitHucre>>& satirlar, QWidget* parent)
    : QWidget(parent), _satirlar(satirlar)
{
    setMouseTracking(true);
}

QSize SabitTablo::sizeHint() const
{
    int g = 0;
    for (const QList<SabitHucre>& s : _satirlar) {
        int w = 0;
        for (const SabitHucre& h : s)
            w += h.genislik;
        g = std::max(g, w);
    }
    return {g, int(_satirlar.size()) * satirBoyuIstatistik + (_satirlar.isEmpty() ? 0 : cizgiPayi)};
}

QStringList SabitTablo::satir(int i) const
{
    QStringList l;
    for (const SabitHucre& h : _satirlar.value(i))
        l << h.metin;
    return l;
}

void SabitTablo::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    int y = 0;
    for (qsizetype i = 0; i < _satirlar.size(); ++i) {
        int x = 0;
        for (const SabitHucre& h : _satirlar[i]) {
            p.setFont(Tema::yazi(13, h.kalinlik));
            p.setPen(DareRenk::c(h.renk.value_or(r.yazi)));
            const QRect alan(x + 4, y, h.genislik - 8, satirBoyuIstatistik);
            p.drawText(alan, h.hiza | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(h.metin, Qt::ElideRight, alan.width()));
            x += h.genislik;
        }
        y += satirBoyuIstatistik;
        if (i == 0) {
            p.fillRect(QRect(0, y + cizgiPayi / 2, width(), 1), DareRenk::c(r.kenar));
            y += cizgiPayi;
        }
    }
}

bool SabitTablo::event(QEvent* olay)
{
    // A cut cell shows its whole text on hovering.
    if (olay->type() == QEvent::ToolTip) {
        const auto* e = static_cast<QHelpEvent*>(olay);
        int y = e->pos().y();
        int i = y < satirBoyuIstatistik ? 0 : 1 + (y - satirBoyuIstatistik - cizgiPayi) / satirBoyuIstatistik;
        if (y >= satirBoyuIstatistik && y < satirBoyuIstatistik + cizgiPayi)
            i = -1;
        int x = 0;
        for (const SabitHucre& h : _satirlar.value(i)) {
            if (e->pos().x() >= x && e->pos().x() < x + h.genislik) {
                const QFontMetrics fm(Tema::yazi(13, h.kalinlik));
                if (fm.horizontalAdvance(h.metin) > h.genislik - 8) {
                    QToolTip::showText(e->globalPos(), duzIpucu(h.metin), this);
                    return true;
                }
            }
            x += h.genislik;
        }
        QToolTip::hideText();
        olay->ignore();
        return true;
    }
    return QWidget::event(olay);
}

// --- comparison ------------------------------------------------------------

QString KarsilastirmaPaneli::etiket(KarsilastirmaTuru t)
{
    switch (t) {
    case KarsilastirmaTuru::onceki: return u"Önceki dönem"_s;
    case KarsilastirmaTuru::birAy: return u"1 ay önce"_s;
    case KarsilastirmaTuru::birYil: return u"1 yıl önce"_s;
    }
    return QString();
}

QString KarsilastirmaPaneli::altBaslik(const ortak::Aralik& secilen, const std::pair<Tarih, Tarih>& k)
{
    return u"Seçilen: "_s + widgets::tarihKisa(secilen.bas) + u" – "_s +
           widgets::tarihKisa(secilen.son.addUs(-Tarih::usGun)) + u". Karşılaştırılan: "_s +
           widgets::tarihKisa(k.first) + u" – "_s + widgets::tarihKisa(k.second.addSecs(-1)) + u"."_s;
}

KarsilastirmaPaneli::KarsilastirmaPaneli(const DareStore& d, const AppSettings& a, const ortak::Aralik& secilen,
                                         const DonemRaporu& rapor, KarsilastirmaTuru tur,
                                         std::function<void(KarsilastirmaTuru)> turSecildi, QWidget* parent)
    : QWidget(parent)
{
    const DareRenk& r = renk();
    const auto donem = karsilastirmaDonemi(secilen.bas, secilen.son, tur, saat::simdi());
    const DonemRaporu onceki = RaporIslemleri::rapor(d, donem.first, donem.second);

    auto* cipler = new QWidget;
    auto* cl = new QHBoxLayout(cipler);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(6);
    for (KarsilastirmaTuru t : {KarsilastirmaTuru::onceki, KarsilastirmaTuru::birAy, KarsilastirmaTuru::birYil}) {
        auto* c = new Secim(etiket(t), t == tur, [turSecildi, t] {
            if (turSecildi)
                turSecildi(t);
        });
        // Named, so that the keyboard finds it again once the page is redrawn.
        c->setObjectName(u"karsilastirma_"_s + QString::number(int(t)));
        cl->addWidget(c);
    }

    QList<QList<SabitHucre>> satirlar{{tabloHucresi(QString(), 150), tabloHucresi(u"Bu dönem"_s, 120, 700),
                                        tabloHucresi(u"Karşılaştırılan"_s, 120, 700),
                                        tabloHucresi(u"Fark"_s, 120, 700), tabloHucresi(u"%"_s, 80, 700)}};
    for (const istatistik::KarsilastirmaSatiri& s : istatistik::karsilastirma(rapor, onceki, a.modulAcik(Modul::giderler))) {
        const std::optional<bool> iyi = s.iyiMi();
        const QRgb renk_ = !iyi ? r.yaziSoluk : *iyi ? r.basari : r.uyari;
        satirlar.append({solda(s.etiket, 150, 600), tabloHucresi(s.yaz(s.a), 120), tabloHucresi(s.yaz(s.b), 120),
                         tabloHucresi(s.farkHucresi(), 120, 700, renk_), tabloHucresi(s.yuzdeHucresi(), 80, {}, renk_)});
    }
    auto* tablo = new SabitTablo(satirlar);
    auto* l = dikey(this);
    l->addWidget(new Panel(u"Dönem karşılaştırması"_s, altBaslik(secilen, donem), cipler, yanaKayan(tablo)));
}

// --- income per table ------------------------------------------------------

MasaGeliriPaneli::MasaGeliriPaneli(const AppSettings& a, const DonemRaporu& rapor, qint64 gun, QWidget* parent)
    : QWidget(parent)
{
    const DareRenk& r = renk();
    const QList<MasaGeliri> masalar = istatistik::masaGelirleri(rapor);
    const bool ekipman = a.modulAcik(Modul::ekipman) ||
                         std::any_of(masalar.begin(), masalar.end(), [](const MasaGeliri& m) { return m.ekipman != 0; });
    const bool hizmet = a.modulAcik(Modul::yaziciTarayici) || a.modulAcik(Modul::wifiSatis) ||
                        std::any_of(masalar.begin(), masalar.end(), [](const MasaGeliri& m) { return m.hizmet != 0; });
    const qint64 saat = gun * istatistik::gunlukSaat;

    QWidget* icerik = nullptr;
    if (masalar.isEmpty()) {
        icerik = new BosDurum(u"Bu dönemde kapanan masa hesabı yok."_s);
    } else {
        QList<SabitHucre> baslik{tabloHucresi(QString(), 130), tabloHucresi(u"Süre"_s, 95, 700),
                                   tabloHucresi(u"Büfe"_s, 95, 700)};
        if (ekipman)
            baslik << tabloHucresi(u"Ekipman"_s, 95, 700);
        if (hizmet)
            baslik << tabloHucresi(u"Hizmet"_s, 95, 700);
        baslik << tabloHucresi(u"Diğer"_s, 95, 700) << tabloHucresi(u"Toplam"_s, 105, 700)
               << tabloHucresi(u"Oynanan"_s, 90, 700) << tabloHucresi(u"Doluluk"_s, 70, 700);
        QList<QList<SabitHucre>> satirlar{baslik};
        for (const MasaGeliri& m : masalar) {
            QList<SabitHucre> h{solda(m.masa, 130, 600), tabloHucresi(money::formatTl(m.oyun), 95),
                                  tabloHucresi(money::formatTl(m.urun), 95)};
            if (ekipman)
                h << tabloHucresi(money::formatTl(m.ekipman), 95);
            if (hizmet)
                h << tabloHucresi(money::formatTl(m.hizmet), 95);
            h << tabloHucresi(money::formatTl(m.diger), 95)
              << tabloHucresi(money::formatTl(istatistik::toplam(m)), 105, 700, r.basari)
              << tabloHucresi(istatistik::saatDakika(m.dakika), 90)
              << tabloHucresi(u"%"_s + QString::number(istatistik::doluluk(m.dakika, saat)), 70);
            satirlar << h;
        }
        auto* tablo = new SabitTablo(satirlar);
        icerik = yanaKayan(tablo);
    }
    auto* l = dikey(this);
    l->addWidget(new Panel(u"Masa başına gelir"_s,
                           u"Doluluk, günde ~14 saat açıklığa göre tahmindir. Aktarılan masanın süresi hesabın "
                           u"kapandığı masaya yazılır."_s,
                           nullptr, icerik));
}

// --- outages -----------------------------------------------------------------

QString KesintiPaneli::kararYazisi(const KesintiKaydi& k)
{
    QStringList masalar;
    for (const KesintiMasasi& m : k.masalar)
        masalar << m.masa;
    QString s = (k.kesinti ? u"Kesinti sayıldı, süre işlemedi"_s : u"Kesinti sayılmadı, süre işledi"_s) + u" · "_s +
                (masalar.isEmpty() ? u"açık masa yoktu"_s : masalar.join(u", "_s));
    if (!k.karar.isEmpty())
        s += u" · "_s + k.karar;
    return s;
}

KesintiPaneli::KesintiPaneli(const DareStore& d, const ortak::Aralik& aralik,
                             std::function<void(const KesintiKaydi&)> degistir, QWidget* parent)
    : QWidget(parent)
{
    const DareRenk& r = renk();
    const QList<KesintiKaydi> kayitlar = istatistik::kesintiler(d, aralik.bas, aralik.son);
    const qint64 dk = istatistik::sayilanDakika(kayitlar);
    QWidget* icerik = nullptr;
    if (kayitlar.isEmpty()) {
        icerik = new BosDurum(u"Bu dönemde kayıt yok."_s);
    } else {
        icerik = new QWidget;
        auto* il = dikey(icerik, 10);
        for (const KesintiKaydi& k : kayitlar) {
            auto* w = new QWidget;
            auto* wl = new QHBoxLayout(w);
            wl->setContentsMargins(0, 0, 0, 0);
            auto* yazilar = new QWidget;
            auto* yl = dikey(yazilar, 2);
            yl->addWidget(duzYazi(KesintiIslemleri::saatYazi(k.bas) + u" – "_s + KesintiIslemleri::saatYazi(k.bit) +
                                      u" · "_s + QString::number(k.bas.minsTo(k.bit)) + u" dk"_s,
                                  13, 700, r.yazi));
            auto* ikinci = duzYazi(kararYazisi(k), 12, 400, r.yaziSoluk);
            ikinci->setWordWrap(true);
            yl->addWidget(ikinci);
            wl->addWidget(yazilar, 1);
            auto* b = new QPushButton(k.kesinti ? u"Kesinti değil"_s : u"Kesinti say"_s);
            b->setFlat(true);
            b->setCursor(Qt::PointingHandCursor);
            b->setObjectName(u"kesintiDugmesi"_s);
            b->setProperty("kayit", k.id);
            connect(b, &QPushButton::clicked, this, [degistir, k] {
                if (degistir)
                    degistir(k);
            });
            _dugmeler << b;
            wl->addWidget(b, 0, Qt::AlignVCenter);
            il->addWidget(w);
        }
    }
    auto* l = dikey(this);
    l->addWidget(new Panel(u"Elektrik kesintileri"_s,
                           u"Kasanın beklenmedik kapalı kaldığı süreler. Kesinti sayılan toplam: "_s +
                               istatistik::saatDakika(dk) + u"."_s,
                           nullptr, icerik));
}
