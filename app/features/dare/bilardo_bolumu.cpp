#include "features/dare/bilardo_bolumu.h"

#include "data/dare_store.h"
#include "data/veresiye.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/temel_dialog.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// --- state -------------------------------------------------------------------------------

void BilardoDurumu::baslat(const QString& masaTuru, std::optional<qint64> kisi, const std::optional<Musteri>& musteri)
{
    const QList<BilardoOyunu> hazir = bilardoOyunlari(masaTuru);
    oyun = hazir.isEmpty() ? std::nullopt : std::optional(hazir.first());
    hedef = oyun ? oyun->hedef : 5;
    if (kisi && *kisi > 0)
        oyuncular = QList<BilardoSatiri>(std::min<qint64>(*kisi, enFazlaOyuncu));
    if (musteri)
        oyuncular.first() = {musteri->ad, musteri->id};
}

void BilardoDurumu::oyunTercihi(const QString& masaTuru, const QString& ad)
{
    if (ad.isEmpty())
        return;
    for (const BilardoOyunu& o : bilardoOyunlari(masaTuru))
        if (o.ad == ad) {
            oyun = o;
            hedef = o.hedef;
            return;
        }
}

void BilardoDurumu::oyunSec(const std::optional<BilardoOyunu>& secilen)
{
    oyun = secilen;
    if (!secilen)
        return;
    hedef = secilen->hedef;
    if (secilen->mod == SkorModu::cokOyunculu && oyuncular.size() < 3)
        oyuncular.append(BilardoSatiri{});
}

bool BilardoDurumu::cikarilabilir() const
{
    if (oyun && oyun->mod == SkorModu::cokOyunculu)
        return oyuncular.size() > 3;
    return oyuncular.size() > 1;
}

void BilardoDurumu::cikar(int i)
{
    if (i < 0 || i >= oyuncular.size())
        return;
    oyuncular.removeAt(i);
    ++anahtarNo;
}

std::optional<BilardoMac> BilardoDurumu::mac() const
{
    if (!oyun)
        return std::nullopt;
    QList<BilardoOyuncu> liste;
    for (int i = 0; i < oyuncular.size(); ++i) {
        BilardoOyuncu o;
        o.ad = oyuncular[i].ad.trimmed();
        if (o.ad.isEmpty())
            o.ad = u"Oyuncu "_s + QString::number(i + 1);
        o.musteriId = oyuncular[i].musteriId.value_or(QString());
        liste.append(o);
    }
    return BilardoMac(hedef, *oyun, liste, ucret);
}

std::optional<QString> BilardoDurumu::oturumMusterisi() const
{
    if (ucret == BilardoUcret::kaybedenOder || oyuncular.isEmpty())
        return std::nullopt;
    return oyuncular.first().musteriId;
}

// --- drawing -----------------------------------------------------------------------------

namespace bilardo_bolumu {

QString hedefBasligi(const BilardoOyunu& o)
{
    switch (o.mod) {
    case SkorModu::hedefSayi: return u"Hedef sayı"_s;
    case SkorModu::frame: return u"Kaç frame alan kazanır"_s;
    case SkorModu::topPuani: return o.frameOyunu() ? u"Kaç frame alan kazanır"_s : u"Hedef puan"_s;
    case SkorModu::cokOyunculu: return u"Her oyuncuya kaç can"_s;
    }
    return QString();
}

QString hedefBirimi(const BilardoOyunu& o)
{
    return o.frameOyunu() ? u"frame"_s : birim(o.mod);
}

namespace {

QString ucretAlti(BilardoUcret u, int satir)
{
    switch (u) {
    case BilardoUcret::masaBasi: return u"kişi sayısı fark etmez"_s;
    case BilardoUcret::kisiBasi: return u"saat ücreti × "_s + QString::number(satir);
    case BilardoUcret::kaybedenOder: return u"maç bitince hesap kaybedene"_s;
    }
    return QString();
}

QToolButton* simgeDugmesiBilardo(const QIcon& ikon, const QString& ipucu, const QString& ad)
{
    auto* b = new QToolButton;
    b->setObjectName(ad);
    b->setIcon(ikon);
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QWidget* akisBilardo(const QList<QWidget*>& ogeler)
{
    auto* w = new QWidget;
    auto* l = new AkisDuzeni(w, 8, 8);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* o : ogeler)
        l->addWidget(o);
    return w;
}

// The customers in a plain list; a tap or Enter takes one.
class MusteriListesi final : public TemelDialog
{
public:
    MusteriListesi(QWidget* parent, const QList<Musteri>& musteriler) : TemelDialog(parent, u"Müşteri seç"_s)
    {
        setObjectName(u"musteriListesi"_s);
        _liste = new QListWidget;
        _liste->setObjectName(u"musteriListesiSatirlari"_s);
        _liste->setMinimumSize(360, 360);
        for (const Musteri& m : musteriler.mid(0, 200)) {
            auto* oge = new QListWidgetItem(m.telefon.isEmpty() ? m.ad : m.ad + u" · "_s + m.telefon);
            oge->setData(Qt::UserRole, m.id);
            _liste->addItem(oge);
        }
        if (_liste->count())
            _liste->setCurrentRow(0);
        icerik()->addWidget(_liste);
        auto* vazgec = dugmeEkle(u"Vazgeç"_s, false);
        connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
        connect(_liste, &QListWidget::itemClicked, this, &MusteriListesi::sec);
        connect(_liste, &QListWidget::itemActivated, this, &MusteriListesi::sec);
    }
    std::optional<QString> secilen;

private:
    void sec(QListWidgetItem* oge)
    {
        secilen = oge->data(Qt::UserRole).toString();
        accept();
    }
    QListWidget* _liste;
};

} // namespace

void _musteriSec(QWidget* dialog, DareStore& d, BilardoDurumu& b, int i, const std::function<void()>& degisti)
{
    QList<Musteri> liste(d.musteriler.begin(), d.musteriler.end());
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Musteri& x, const Musteri& y) { return QString::compare(x.ad, y.ad) < 0; });
    if (liste.isEmpty()) {
        widgets::bildir(dialog, u"Müşteri listesi boş. Müşteriler ekranından ekleyebilirsin."_s);
        return;
    }
    QPointer<QWidget> gozcu(dialog);
    Modal<MusteriListesi> p(dialog, liste);
    p.exec();
    if (!gozcu || !p || !dialog->isVisible() || !p->secilen || i < 0 || i >= b.oyuncular.size())
        return;
    for (const Musteri& m : liste)
        if (m.id == *p->secilen) {
            b.oyuncular[i] = {m.ad, m.id};
            ++b.anahtarNo;
            degisti();
            return;
        }
}

QWidget* _bilardoBolumu(QWidget* dialog, DareStore& d, const QString& masaTuru, BilardoDurumu& b,
                        const std::function<void()>& degisti)
{
    const DareRenk& r = renk();
    auto* bolum = new QWidget;
    bolum->setObjectName(u"bilardoBolumu"_s);
    auto* l = new QVBoxLayout(bolum);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);

    // The game.
    const QList<BilardoOyunu> hazir = bilardoOyunlari(masaTuru);
    if (!hazir.isEmpty()) {
        l->addWidget(new Baslik(u"Oyun"_s));
        QList<QWidget*> cipler;
        for (int i = 0; i < hazir.size(); ++i) {
            const BilardoOyunu o = hazir[i];
            auto* c = new Secim(o.ad, b.oyun && b.oyun->ad == o.ad, [&b, o, degisti] {
                b.oyunSec(o);
                degisti();
            }, true, etiket(o.mod));
            c->setObjectName(u"oyun-"_s + QString::number(i));
            cipler << c;
        }
        auto* skorsuz = new Secim(u"Skorsuz"_s, !b.oyun, [&b, degisti] {
            b.oyunSec(std::nullopt);
            degisti();
        }, true, u"yalnız süre"_s);
        skorsuz->setObjectName(u"oyun-skorsuz"_s);
        cipler << skorsuz;
        l->addWidget(akisBilardo(cipler));
    }

    // The target.
    if (b.oyun) {
        l->addWidget(new Baslik(hedefBasligi(*b.oyun)));
        auto* satir = new QWidget;
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(8);
        auto* eksi = simgeDugmesiBilardo(simge(Simge::eksi, DareRenk::c(r.yazi)), u"Azalt"_s, u"hedefEksi"_s);
        eksi->setEnabled(b.hedef > 1);
        QObject::connect(eksi, &QToolButton::clicked, eksi, [&b, degisti] {
            if (b.hedef > 1) {
                --b.hedef;
                degisti();
            }
        });
        auto* sayi = duzYazi(QString::number(b.hedef), 22, 700, r.yazi);
        sayi->setObjectName(u"hedef"_s);
        sayi->setMinimumWidth(44);
        sayi->setAlignment(Qt::AlignCenter);
        auto* arti = simgeDugmesiBilardo(simge(Simge::arti, DareRenk::c(r.yazi)), u"Artır"_s, u"hedefArti"_s);
        QObject::connect(arti, &QToolButton::clicked, arti, [&b, degisti] {
            ++b.hedef;
            degisti();
        });
        auto* birimYazi = duzYazi(hedefBirimi(*b.oyun), 13, 500, r.yaziSoluk);
        birimYazi->setObjectName(u"hedefBirimi"_s);
        sl->addWidget(eksi);
        sl->addWidget(sayi);
        sl->addWidget(arti);
        sl->addWidget(birimYazi);
        sl->addStretch(1);
        l->addWidget(satir);
    }

    // The players.
    {
        auto* ust = new QWidget;
        auto* ul = new QHBoxLayout(ust);
        ul->setContentsMargins(0, 4, 0, 0);
        ul->addWidget(new Baslik(b.oyun ? u"Oyuncular"_s : u"Kişi sayısı"_s));
        ul->addStretch(1);
        auto* sayi = duzYazi(QString::number(b.oyuncular.size()) + u" kişi"_s, 12, 700, r.yaziSoluk);
        sayi->setObjectName(u"kisiSayisi"_s);
        ul->addWidget(sayi);
        l->addWidget(ust);
    }
    const bool cikar = b.cikarilabilir();
    for (int i = 0; i < b.oyuncular.size(); ++i) {
        const BilardoSatiri& s = b.oyuncular[i];
        auto* satir = new QWidget;
        satir->setObjectName(u"oyuncuSatiri"_s);
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(4);
        const QString anahtar = u"oy"_s + QString::number(b.anahtarNo) + u"-"_s + QString::number(i);
        MetinKutusu::Ayar ayar;
        ayar.etiket = u"Oyuncu "_s + QString::number(i + 1) + (s.musteriId ? u" · müşteri"_s : QString());
        auto* ad = new MetinKutusu(s.ad, [&b, i](const QString& yeni) {
            if (i < b.oyuncular.size())
                b.oyuncular[i].ad = yeni;
        }, ayar);
        ad->setObjectName(u"oyuncuAdi"_s);
        ad->satirAlani()->setObjectName(anahtar);
        sl->addWidget(ad, 1);
        auto* kisi = simgeDugmesiBilardo(s.musteriId ? cerceveSimgesi(CerceveSimgesi::kisi, DareRenk::c(r.ana), 20)
                                              : cerceveSimgesi(CerceveSimgesi::ara, DareRenk::c(r.yaziSoluk), 20),
                                  u"Müşteri listesinden seç"_s, u"musteriSec-"_s + QString::number(i));
        QObject::connect(kisi, &QToolButton::clicked, kisi, [dialog, &d, &b, i, degisti] {
            _musteriSec(dialog, d, b, i, degisti);
        });
        sl->addWidget(kisi, 0, Qt::AlignBottom);
        auto* sil = simgeDugmesiBilardo(simge(Simge::kapat, DareRenk::c(r.yaziSoluk)), u"Çıkar"_s,
                                 u"oyuncuCikar-"_s + QString::number(i));
        sil->setEnabled(cikar);
        QObject::connect(sil, &QToolButton::clicked, sil, [&b, i, degisti] {
            if (!b.cikarilabilir())
                return;
            b.cikar(i);
            degisti();
        });
        sl->addWidget(sil, 0, Qt::AlignBottom);
        l->addWidget(satir);
    }
    auto* ekle = new QPushButton(simge(Simge::kisiEkle, DareRenk::c(r.ana)), u"Oyuncu ekle"_s);
    ekle->setObjectName(u"oyuncuEkle"_s);
    ekle->setProperty("duz", true);
    ekle->setAutoDefault(false);
    ekle->setEnabled(b.eklenebilir());
    QObject::connect(ekle, &QPushButton::clicked, ekle, [&b, degisti] {
        if (!b.eklenebilir())
            return;
        b.ekle();
        degisti();
    });
    l->addWidget(ekle, 0, Qt::AlignLeft);

    // Who pays.
    l->addWidget(new Baslik(u"Ücret"_s));
    QList<QWidget*> ucretler;
    for (BilardoUcret u : {BilardoUcret::masaBasi, BilardoUcret::kisiBasi, BilardoUcret::kaybedenOder}) {
        if (u == BilardoUcret::kaybedenOder && !b.oyun)
            continue;
        // With time only the loser-pays mode may stay chosen but is not offered.
        auto* c = new Secim(etiket(u), b.ucret == u, [&b, u, degisti] {
            b.ucret = u;
            degisti();
        }, true, ucretAlti(u, int(b.oyuncular.size())));
        c->setObjectName(u"ucret-"_s + QString::number(int(u)));
        ucretler << c;
    }
    l->addWidget(akisBilardo(ucretler));
    return bolum;
}

} // namespace bilardo_bolumu
