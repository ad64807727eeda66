#include "features/jova/jova_kira_paneli.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "features/jova/jova_bulut.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

const JovaKiraPaneli::Rozet JovaKiraPaneli::bekliyorRozeti{u"Yönetici onayı bekleniyor"_s, 0xFFFCF0D3, 0xFF5F3F00};
const JovaKiraPaneli::Rozet JovaKiraPaneli::geriAliniyorRozeti{u"Firma geri alıyor"_s, 0xFFFDEBD8, 0xFF8F3209};
const JovaKiraPaneli::Rozet JovaKiraPaneli::kiralikRozeti{u"Kiralık"_s, 0xFFE3F5E9, 0xFF116A32};

namespace {

constexpr QRgb kartArka = 0xFF1F2430;
constexpr QRgb acikGri = 0xFFC4C9D4;

// One rental on a dark body: name and badge, subtitle, optional note.
class KiraKarti final : public QWidget
{
public:
    KiraKarti(const QString& ad, const JovaKiraPaneli::Rozet& rozet, const QString& alt, const QString& not_)
    {
        setObjectName(u"jovaKiraKarti"_s);
        setProperty("rozet", rozet.metin);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(14, 12, 14, 12);
        l->setSpacing(4);
        auto* ust = new QHBoxLayout;
        ust->setSpacing(10);
        auto* adYazi = duzYazi(ad, 15, 700, 0xFFFFFFFF);
        adYazi->setObjectName(u"kartAdi"_s);
        ust->addWidget(adYazi, 1);
        DolguluYazi::Gorunum g;
        g.yazi = Tema::yazi(11, 700);
        g.yaziRengi = QColor::fromRgba(rozet.yazi);
        g.dolgu = QColor::fromRgba(rozet.arka);
        g.yaricap = -1;
        g.ic = QMargins(8, 3, 8, 3);
        auto* r = new DolguluYazi(rozet.metin, g);
        r->setObjectName(u"kartRozeti"_s);
        ust->addWidget(r, 0, Qt::AlignTop);
        l->addLayout(ust);
        auto* altYazi = duzYazi(alt, 12, 400, acikGri);
        altYazi->setObjectName(u"kartAlti"_s);
        altYazi->setWordWrap(true);
        l->addWidget(altYazi);
        if (!not_.isEmpty()) {
            auto* n = duzYazi(not_, 12, 400, acikGri);
            n->setObjectName(u"kartNotu"_s);
            n->setWordWrap(true);
            l->addWidget(n);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kartArka));
        p.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

// Two overlapping sheets, the copy mark.
QIcon kopyaSimgesi(QRgb renk)
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(QPen(QColor::fromRgba(renk), 2.5));
    c.setBrush(Qt::NoBrush);
    c.drawRoundedRect(QRectF(4, 4, 17, 19), 3, 3);
    c.setBrush(QColor(Qt::transparent));
    c.drawRoundedRect(QRectF(11, 10, 17, 19), 3, 3);
    return QIcon(p);
}

QString saatUcreti(const JovaKira& k, bool firmaBelirler)
{
    if (!k.musteriUcret)
        return {};
    return u" · saat ücreti "_s + money::formatTl(*k.musteriUcret) + (firmaBelirler ? u" (firma belirler)"_s : QString());
}

} // namespace

JovaKiraPaneli::JovaKiraPaneli(const DareStore& d, QWidget* parent) : QWidget(parent), _d(d)
{
    setObjectName(u"jovaKiraPaneli"_s);
    const bool jova = _d.ayarlar && _d.ayarlar->paket == Paket::jova;
    const QString alt = u"Kiralama firmasına salon kodunu verin. Firma makinesini bu kodla size kiralar; birden fazla "
                        u"firmayla çalışabilirsiniz. "_s
                        + (jova ? u"İstekleri yönetici bu ekranda cevaplar"_s
                                : u"İstekler yöneticinin zelvanto VOG uygulamasına gider"_s)
                        + u", kasiyer onaylayamaz."_s;
    auto* govde = new QWidget;
    _govde = new QVBoxLayout(govde);
    _govde->setContentsMargins(0, 0, 0, 0);
    _govde->setSpacing(10);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new Panel(u"Kiralık simülatörler"_s, alt, nullptr, govde));
    connect(&_d, &DareStore::degisti, this, &JovaKiraPaneli::planla);
    yenile();
}

void JovaKiraPaneli::planla()
{
    if (std::exchange(_planli, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (_planli)
            yenile();
    });
}

void JovaKiraPaneli::yenile()
{
    _planli = false;
    const DareRenk& r = renk();
    while (QLayoutItem* o = _govde->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o->layout();
        delete o;
    }

    // The code line.
    auto* kodSatiri = new QWidget;
    auto* kl = new QVBoxLayout(kodSatiri);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->setSpacing(4);
    kl->addWidget(duzYazi(u"Salon kodu"_s, 13, 700, r.yaziSoluk));
    const QString kod = _d.jovaSalonKodu.value_or(QString());
    if (kod.isEmpty()) {
        const QString metin = jova_bulut::var() && jova_bulut::girisYapildi()
                                  ? u"Kod hazırlanıyor, bir dakika içinde görünür."_s
                                  : u"Kod için bulut hesabıyla giriş yapın."_s;
        auto* y = duzYazi(metin, 13, 400, r.yaziSoluk);
        y->setObjectName(u"salonKoduDurumu"_s);
        kl->addWidget(y);
    } else {
        auto* satir = new QHBoxLayout;
        satir->setSpacing(14);
        auto* kodYazi = new QLabel(kod);
        kodYazi->setObjectName(u"salonKodu"_s);
        kodYazi->setTextFormat(Qt::PlainText);
        QFont f = Tema::yazi(28, 800, 6);
        kodYazi->setFont(f);
        kodYazi->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        satir->addWidget(kodYazi);
        auto* kopyala = new QPushButton(kopyaSimgesi(r.yazi), u"Kopyala"_s);
        kopyala->setObjectName(u"kopyala"_s);
        connect(kopyala, &QPushButton::clicked, this, [this, kod] {
            QApplication::clipboard()->setText(kod);
            BildirimKutusu::pencereninki(this)->ekle(u"Salon kodu kopyalandı."_s, 4000);
        });
        satir->addWidget(kopyala);
        satir->addStretch(1);
        kl->addLayout(satir);
    }
    _govde->addWidget(kodSatiri);

    const bool jova = _d.ayarlar && _d.ayarlar->paket == Paket::jova;
    for (const JovaKira& k : JovaKiraIslemleri::jovaBekleyenler(_d)) {
        QString alt = k.firmaAd;
        if (!k.ozet.isEmpty())
            alt += u" · "_s + k.ozet;
        alt += saatUcreti(k, false);
        _govde->addWidget(new KiraKarti(k.makineAd, bekliyorRozeti, alt,
                                    jova ? u"Yukarıdan kabul edince masa olarak açılır."_s
                                         : u"Yönetici onaylayana kadar bu makineye süre açılamaz."_s));
    }
    for (const JovaKira& k : JovaKiraIslemleri::jovaAktifler(_d)) {
        const QString alt = k.firmaAd + u" · "_s + jovaOranYazi(k.model, k.oran) + saatUcreti(k, true);
        if (k.durum == u"geriAliniyor"_s) {
            _govde->addWidget(
                new KiraKarti(k.makineAd, geriAliniyorRozeti, alt, u"Açık oturum varsa, kapanınca makine kasadan düşer."_s));
            continue;
        }
        QString not_;
        if (k.bitis)
            not_ = u"Kira dönemi sonu: "_s + widgets::tarihKisa(*k.bitis) + u" · ödeme günü her ayın "_s
                   + QString::number(k.odemeGunu) + u". günü"_s;
        _govde->addWidget(new KiraKarti(k.makineAd, kiralikRozeti, alt, not_));
    }
}
