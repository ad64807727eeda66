#include "features/gun_sonu/gecmis_gun_sonlari.h"

#include "core/billing/bill_kayitlari.h"
#include "core/money/money.h"
#include "data/dare_store.h"
#include "features/gun_sonu/gun_sonu_ortak.h"
#include "features/shell/modal.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace gun_sonu;

namespace {

qint64 ozetSayi(const json::Object& ozet, std::string_view anahtar)
{
    const auto it = ozet.find(anahtar);
    return it == ozet.end() ? 0 : json::jInt(it->value());
}

QLabel* sagaYasli(const QString& metin, int piksel, int kalinlik, QRgb renk)
{
    QLabel* l = duzYazi(money::tlBitisik(metin), piksel, kalinlik, renk);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // In a narrow column the words go onto further lines rather than being
    // cut; an amount keeps its "TL" beside it, so the column is at least as
    // wide as its widest amount.
    l->setWordWrap(true);
    return l;
}

QWidget* ikiSatir(QLabel* ust, QLabel* alt)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(ust);
    if (alt)
        l->addWidget(alt);
    return w;
}

// Opened on the window, after the tap has been handled: the list is built
// anew on every redraw and may be gone while the dialog is up.
void detayAc(QWidget* baglam, const GunSonu& k)
{
    const QPointer<QWidget> pencere = baglam->window();
    QMetaObject::invokeMethod(
        pencere,
        [pencere, k] {
            Modal<GunSonuDetayi> p(pencere, k);
            p.exec();
        },
        Qt::QueuedConnection);
}

// The widest word of the cell's texts: a column narrower than it cuts the
// text, as a wrapped label breaks only between words.
int enGenisKelime(const QWidget* hucre)
{
    QList<const QLabel*> yazilar = hucre->findChildren<const QLabel*>();
    if (const auto* l = qobject_cast<const QLabel*>(hucre))
        yazilar << l;
    int en = 0;
    for (const QLabel* l : yazilar)
        for (const QString& kelime : l->text().split(u' ', Qt::SkipEmptyParts))
            en = std::max(en, l->fontMetrics().horizontalAdvance(kelime) + 1);
    return en;
}

// The table keeps the width its columns need at their weights; in a column
// narrower than that (the 1024-wide window) it scrolls sideways instead of
// cutting dates, names and headings.
class YanaKayanTablo final : public QScrollArea
{
public:
    explicit YanaKayanTablo(QWidget* tablo)
    {
        setObjectName(u"gecmisTablosu"_s);
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setWidget(tablo);
        QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
        p.setHeightForWidth(true);
        setSizePolicy(p);
    }
    QSize sizeHint() const override { return {widget()->minimumWidth(), heightForWidth(width())}; }
    QSize minimumSizeHint() const override { return {0, heightForWidth(width())}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override
    {
        const QWidget* t = widget();
        const int en = std::max(genislik, t->minimumWidth());
        int boy = t->hasHeightForWidth() ? t->heightForWidth(en) : t->sizeHint().height();
        if (genislik < t->minimumWidth())
            boy += horizontalScrollBar()->sizeHint().height();
        return boy;
    }

protected:
    void resizeEvent(QResizeEvent* olay) override
    {
        QScrollArea::resizeEvent(olay);
        updateGeometry();
    }
};

} // namespace

QWidget* GecmisGunSonlari::yontemHucresi(bool gorur, qint64 sayilan, qint64 beklenen)
{
    const DareRenk& r = renk();
    const bool fark = gorur && sayilan != beklenen;
    QLabel* ust = sagaYasli(money::formatTl(sayilan), 13, 700, fark ? r.uyari : r.yazi);
    QLabel* alt = fark ? sagaYasli(u"sistem "_s + money::formatTl(beklenen), 11, 400, r.yaziSoluk) : nullptr;
    return ikiSatir(ust, alt);
}

GecmisGunSonlari::GecmisGunSonlari(const DareStore& d, bool gorur, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"gecmisGunSonlari"_s);
    const DareRenk& r = renk();
    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    const QList<int> agirliklar{3, 2, 2, 2, 2, 2, 2};
    TabloSatiri* basSatir = nullptr;
    QList<QList<QWidget*>> satirlar;
    if (d.gunSonlari.isEmpty()) {
        l->addWidget(new BosDurum(u"Henüz gün sonu alınmadı."_s));
    } else {
        QList<QWidget*> baslik{TabloSatiri::hucre(u"KAPANIŞ"_s), TabloSatiri::hucre(u"KAPATAN"_s)};
        for (const QString& b : {u"CİRO"_s, u"NAKİT"_s, u"KART"_s, u"HAVALE"_s, u"FARK"_s})
            baslik << TabloSatiri::hucre(b, Qt::AlignRight | Qt::AlignVCenter);
        basSatir = new TabloSatiri(baslik, agirliklar, true);
        l->addWidget(basSatir);
        satirlar << baslik;
        const qsizetype n = d.gunSonlari.size();
        for (qsizetype i = n - 1; i >= 0 && i >= n - enFazla; --i) {
            const GunSonu& k = d.gunSonlari[i];
            const qint64 toplam = k.toplamFark();
            QList<QWidget*> hucreler;
            // In a narrow column the time goes under the date and a long
            // name wraps, rather than being cut.
            QLabel* kapanis = TabloSatiri::hucre(tarihSaat(k.bitis));
            kapanis->setWordWrap(true);
            hucreler << kapanis;
            QLabel* kapatan = TabloSatiri::hucre(k.kasiyer);
            kapatan->setWordWrap(true);
            hucreler << kapatan;
            hucreler << sagaYasli(gorur ? money::formatTl(ozetSayi(k.ozet, "ciro")) : u"•••"_s, 13, 400, r.yazi);
            hucreler << yontemHucresi(gorur, k.sayilanNakit, k.beklenenNakit);
            hucreler << yontemHucresi(gorur, k.sayilanKart, k.beklenenKart);
            hucreler << yontemHucresi(gorur, k.sayilanHavale, k.beklenenHavale);
            const bool uyari = toplam != 0 || k.nakitFarki() != 0;
            // Masked, it does not tell by its colour whether there was a
            // difference either.
            QLabel* fark = sagaYasli(gorur ? farkYazi(toplam) : u"•••"_s, 13, 800,
                                     !gorur ? r.yaziSoluk : uyari ? r.uyari : r.basari);
            fark->setObjectName(u"fark"_s);
            fark->setProperty("uyari", gorur && uyari);
            QLabel* parcalar = nullptr;
            if (gorur) {
                QStringList p;
                if (k.nakitFarki() != 0)
                    p << u"nakit "_s + farkYazi(k.nakitFarki());
                if (k.kartFarki() != 0)
                    p << u"kart "_s + farkYazi(k.kartFarki());
                if (k.havaleFarki() != 0)
                    p << u"havale "_s + farkYazi(k.havaleFarki());
                if (!p.isEmpty()) {
                    parcalar = sagaYasli(p.join(u" · "_s), 11, 400, r.yaziSoluk);
                    parcalar->setWordWrap(true);
                }
            }
            hucreler << ikiSatir(fark, parcalar);
            std::function<void()> dokununca;
            if (gorur) {
                const GunSonu kopya = k;
                dokununca = [this, kopya] { detayAc(this, kopya); };
            }
            satirlar << hucreler;
            auto* satir = new TabloSatiri(hucreler, agirliklar, false, dokununca);
            satir->setObjectName(u"gecmisSatiri"_s);
            satir->setProperty("id", k.id);
            if (gorur)
                satir->setCursor(Qt::PointingHandCursor);
            l->addWidget(satir);
        }
    }
    QWidget* tablo = govde;
    if (basSatir) {
        // Every column as wide as its widest word at the shared unit of the
        // weights, the row's margins and spacing added.
        int birim = 0;
        for (const QList<QWidget*>& satir : std::as_const(satirlar))
            for (qsizetype i = 0; i < satir.size() && i < agirliklar.size(); ++i)
                birim = std::max(birim, (enGenisKelime(satir[i]) + agirliklar[i] - 1) / agirliklar[i]);
        int toplam = 0;
        for (int a : agirliklar)
            toplam += a;
        const QMargins kenar = basSatir->layout()->contentsMargins();
        govde->setMinimumWidth(birim * toplam + kenar.left() + kenar.right()
                               + basSatir->layout()->spacing() * int(agirliklar.size() - 1));
        tablo = new YanaKayanTablo(govde);
    }
    QWidget* p = bolumKutusu(u"Önceki gün sonları"_s, {}, tablo);
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(p);
}

GunSonuDetayi::GunSonuDetayi(QWidget* parent, const GunSonu& k)
    : TemelDialog(parent, u"Gün sonu · "_s + tarihSaat(k.bitis))
{
    setObjectName(u"gunSonuDetayi"_s);
    const DareRenk& r = renk();
    setFixedWidth(420);
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 8, 0);
    l->setSpacing(4);
    // One row: the label on the left, the amount on the right.
    auto s = [&](const QString& etiket, qint64 tutar) {
        const QString yazi = money::formatTl(tutar);
        l->addWidget(tutarSatiri(etiket, yazi));
        _satirlar.append({etiket, yazi});
    };
    auto cizgi = [&] {
        l->addWidget(ayrac(r.kenar));
        _satirlar.append({u"—"_s, QString()});
    };
    const QString ilk = tarihSaat(k.baslangic) + u" – "_s + saatYazi(k.bitis) + u" · "_s + k.kasiyer;
    l->addWidget(sarilanYazi(ilk, 12, 400, r.yaziSoluk));
    _satirlar.append({ilk, QString()});
    const QString hesap = u"Hesap sayısı: "_s + QString::number(ozetSayi(k.ozet, "hesapSayisi"));
    l->addWidget(duzYazi(hesap, 13, 600, r.yazi));
    _satirlar.append({hesap, QString()});
    s(u"Oyun"_s, ozetSayi(k.ozet, "oyunCirosu"));
    s(u"Büfe"_s, ozetSayi(k.ozet, "urunCirosu"));
    s(u"Ücretsiz"_s, -ozetSayi(k.ozet, "ucretsizTutar"));
    s(u"Satış cirosu"_s, ozetSayi(k.ozet, "ciro"));
    cizgi();
    for (const auto& kv : json::jMap(json::Okuyucu(k.ozet)["odemeler"]))
        s(label(json::jEnum(json::Value(kv.key()), PayMethod::nakit)), json::jInt(kv.value()));
    cizgi();
    for (const auto& kv : json::jMap(json::Okuyucu(k.ozet)["hareketler"]))
        s(etiket(json::jEnum(json::Value(kv.key()), DareHareketTuru::nakitGiris)), json::jInt(kv.value()));
    cizgi();
    s(u"Açılış"_s, ozetSayi(k.ozet, "acilis"));
    s(u"Beklenen nakit"_s, k.beklenenNakit);
    s(u"Sayılan nakit ("_s + (k.sayimYontemi == u"toplam"_s ? u"toplam yazıldı"_s : u"küpür küpür"_s) + u")"_s,
      k.sayilanNakit);
    s(u"Nakit farkı"_s, k.nakitFarki());
    cizgi();
    s(u"Kart · olması gereken"_s, k.beklenenKart);
    s(u"Kart · POS fişi"_s, k.sayilanKart);
    s(u"Kart farkı"_s, k.kartFarki());
    s(u"Havale · olması gereken"_s, k.beklenenHavale);
    s(u"Havale · bankaya gelen"_s, k.sayilanHavale);
    s(u"Havale farkı"_s, k.havaleFarki());
    s(u"Toplam fark"_s, k.toplamFark());
    cizgi();
    s(u"Ertesi güne devir"_s, ozetSayi(k.ozet, "devir"));
    if (!k.not_.isEmpty()) {
        const QString n = u"Not: "_s + k.not_;
        l->addWidget(sarilanYazi(n, 13, 400, r.yazi));
        _satirlar.append({n, QString()});
    }
    l->addStretch(1);

    auto* kaydirma = new QScrollArea;
    kaydirma->setObjectName(u"detayKaydirma"_s);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setWidget(ic);
    kaydirma->setMinimumHeight(std::min(ic->sizeHint().height(), 460));
    icerik()->addWidget(kaydirma);
    QPushButton* kapat = dugmeEkle(u"Kapat"_s, true);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
}
