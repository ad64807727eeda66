#include "features/vardiya/bugun_sekmesi.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/vardiya_islemleri.h"
#include "features/kullanicilar/personel_pini.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/vardiya/vardiya_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString saatYaziBugun(const Tarih& t)
{
    return ortak::dakikaSaat(t.gunDakikasi());
}

std::optional<Kullanici> kullaniciBul(const AppSettings& a, const QString& anahtar)
{
    for (const Kullanici& k : a.kullanicilar)
        if (k.anahtar() == anahtar)
            return k;
    return std::nullopt;
}

} // namespace

// --- card ------------------------------------------------------------------

PersonelKarti::PersonelKarti(const Kullanici& k, bool mesaide, const QString& durum, const QString& plan,
                             QWidget* parent)
    : QWidget(parent), _anahtar(k.anahtar()), _mesaide(mesaide)
{
    const DareRenk& r = renk();
    setObjectName(u"personelKarti"_s);
    setFixedWidth(260);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(14, 12, 14, 12);
    l->setSpacing(6);
    auto* bas = new QHBoxLayout;
    bas->setSpacing(10);
    auto* rozet = new QLabel;
    rozet->setFixedSize(34, 34);
    rozet->setAlignment(Qt::AlignCenter);
    const QRgb rozetRengi = mesaide ? r.basari : r.yaziSoluk;
    rozet->setPixmap(cerceveSimgesi(CerceveSimgesi::kisi, mesaide ? QColor(Qt::white) : DareRenk::c(rozetRengi), 18)
                         .pixmap(18, 18));
    rozet->setStyleSheet(mesaide ? u"background: %1; border-radius: 17px;"_s.arg(DareRenk::c(r.basari).name())
                                 : u"border: 1.5px solid %1; border-radius: 17px;"_s.arg(DareRenk::c(r.kenar).name()));
    bas->addWidget(rozet);
    auto* adlar = new QVBoxLayout;
    adlar->setSpacing(0);
    auto* ad = duzYazi(k.ad, 15, 700, r.yazi);
    ad->setObjectName(u"ad"_s);
    adlar->addWidget(ad);
    adlar->addWidget(duzYazi(etiket(k.rol), 12, 400, r.yaziSoluk));
    bas->addLayout(adlar, 1);
    l->addLayout(bas);
    _durum = duzYazi(durum, 13, mesaide ? 600 : 400, mesaide ? r.basari : r.yaziSoluk);
    _durum->setWordWrap(true);
    l->addWidget(_durum);
    _plan = duzYazi(plan, 12, 400, r.yaziSoluk);
    _plan->setWordWrap(true);
    l->addWidget(_plan);
    _dugme = new QPushButton(mesaide ? u"Mesaiyi bitir"_s : u"Mesaiye başla"_s);
    _dugme->setIcon(cerceveSimgesi(mesaide ? CerceveSimgesi::cikis : CerceveSimgesi::aktar,
                                   mesaide ? DareRenk::c(r.ana) : QColor(Qt::white), 18));
    _dugme->setProperty("dolu", !mesaide);
    _dugme->setAutoDefault(false);
    // Filled and outlined buttons alike, so that the cards of a row line up.
    _dugme->setFixedHeight(40);
    l->addStretch(1);
    l->addWidget(_dugme);
}

QString PersonelKarti::durumMetni() const
{
    return _durum->text();
}

QString PersonelKarti::planMetni() const
{
    return _plan->text();
}

void PersonelKarti::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal kalinlik = _mesaide ? 2 : 1;
    const QRectF alan = QRectF(rect()).adjusted(kalinlik / 2, kalinlik / 2, -kalinlik / 2, -kalinlik / 2);
    p.setPen(QPen(DareRenk::c(_mesaide ? r.basariKenar : r.kenar), kalinlik));
    p.setBrush(DareRenk::c(_mesaide ? r.basariAcik : r.panel));
    p.drawRoundedRect(alan, 10, 10);
}

// --- tab -------------------------------------------------------------------

BugunSekmesi::BugunSekmesi(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _duzen(new QVBoxLayout(this))
{
    _duzen->setContentsMargins(0, 0, 0, 0);
}

PersonelKarti* BugunSekmesi::kart(const QString& anahtar) const
{
    for (PersonelKarti* k : _kartlar)
        if (k->anahtar() == anahtar)
            return k;
    return nullptr;
}

QString BugunSekmesi::_planYazisi(const DareStore& d, const QString& anahtar, const Tarih& simdi)
{
    if (const auto p = VardiyaIslemleri::planliVardiya(d, anahtar, simdi))
        return u"Vardiya: "_s + p->satir.aralik();
    QStringList bugun;
    for (const VardiyaSatiri& s : VardiyaIslemleri::gunPlani(d, simdi.haftaGunu())) {
        if (s.kullanici != anahtar)
            continue;
        QString y = s.aralik();
        if (s.anlar(simdi).second.isBefore(simdi))
            y += u" (bitti)"_s;
        bugun << y;
    }
    if (!bugun.isEmpty())
        return u"Bugün: "_s + bugun.join(u", "_s);
    return u"Bugün vardiyası yok"_s;
}

BugunSekmesi::Yoklama BugunSekmesi::yoklama(const DareStore& d, const VardiyaSatiri& s, const Tarih& simdi)
{
    const QDate bugun = simdi.tarihKismi();
    const Mesai* ilk = nullptr;
    for (const Mesai& m : d.mesailer)
        if (m.kullanici == s.kullanici && m.giris.tarihKismi() == bugun && (!ilk || m.giris.isBefore(ilk->giris)))
            ilk = &m;
    if (ilk) {
        QString t = u"Geldi "_s + saatYaziBugun(ilk->giris);
        if (ilk->cikis)
            t += u" · çıktı "_s + saatYaziBugun(*ilk->cikis);
        return {t, Yoklama::geldi};
    }
    const qint64 m = s.anlar(simdi).first.minsTo(simdi);
    if (m <= 10)
        return {u"Bekleniyor"_s, Yoklama::bekleniyor};
    return {u"Gelmedi · "_s + QString::number(m) + u" dk geçti"_s, Yoklama::gelmedi};
}

void BugunSekmesi::yenile()
{
    const DareRenk& r = renk();
    const Tarih simdi = saat::simdi();
    _kartlar.clear();
    _planSatirlari.clear();

    auto* icerik = new QWidget;
    auto* l = new QVBoxLayout(icerik);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(16);

    // Staff cards.
    auto* kartAlani = new QWidget;
    auto* akis = new AkisDuzeni(kartAlani, 12, 12);
    for (const Kullanici& k : VardiyaScreen::_personel(_a)) {
        const auto acik = VardiyaIslemleri::acikMesai(_d, k.anahtar());
        QString durum = u"Mesaide değil"_s;
        if (acik)
            durum = u"Mesaide · "_s + saatYaziBugun(acik->giris) + u"'den beri ("_s +
                    VardiyaScreen::_sure(acik->giris.minsTo(simdi)) + u')';
        auto* kart = new PersonelKarti(k, acik.has_value(), durum, _planYazisi(_d, k.anahtar(), simdi));
        const QString anahtar = k.anahtar();
        const bool mesaide = acik.has_value();
        connect(kart->dugme(), &QPushButton::clicked, this, [this, anahtar, mesaide] {
            // Queued: the dialogs do not run inside the button's handler,
            // which the redraw may delete.
            QTimer::singleShot(0, this, [this, anahtar, mesaide] {
                if (mesaide)
                    mesaiyiBitir(anahtar);
                else
                    mesaiyeBasla(anahtar);
            });
        });
        akis->addWidget(kart);
        _kartlar.append(kart);
    }
    // One height for all cards, so that their buttons line up.
    int yukseklik = 0;
    for (PersonelKarti* k : std::as_const(_kartlar))
        yukseklik = std::max(yukseklik, k->heightForWidth(k->width()) > 0 ? k->heightForWidth(k->width())
                                                                          : k->sizeHint().height());
    for (PersonelKarti* k : std::as_const(_kartlar))
        k->setFixedHeight(yukseklik);
    l->addWidget(new Panel(u"Personel"_s, u"Mesaiye başlamak ya da bitirmek için kendi adına bas; PIN sorulur."_s,
                           nullptr, kartAlani));

    // Today's plan.
    auto* plan = new QWidget;
    auto* pl = new QVBoxLayout(plan);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->setSpacing(0);
    const QList<VardiyaSatiri> satirlar = VardiyaIslemleri::gunPlani(_d, simdi.haftaGunu());
    if (satirlar.isEmpty()) {
        pl->addWidget(new BosDurum(u"Bugün için vardiya planlanmadı. \"Haftalık plan\" sekmesinden ekle."_s));
    } else {
        for (const VardiyaSatiri& s : satirlar) {
            QString kim = s.kullanici;
            for (const Kullanici& k : _a.kullanicilar)
                if (k.anahtar() == s.kullanici) {
                    kim = k.ad;
                    break;
                }
            const Yoklama y = yoklama(_d, s, simdi);
            const QRgb renkY = y.durum == Yoklama::geldi ? r.basari
                               : y.durum == Yoklama::gelmedi ? r.uyari
                                                             : r.yaziSoluk;
            auto* durum = duzYazi(y.metin, 13, y.durum == Yoklama::bekleniyor ? 400 : 600, renkY);
            pl->addWidget(new TabloSatiri({duzYazi(kim, 13, 600, r.yazi), TabloSatiri::hucre(s.aralik()), durum},
                                          {3, 2, 3}));
            _planSatirlari.append({kim, s.aralik(), y.metin});
        }
    }
    l->addWidget(new Panel(u"Bugünün planı · "_s + VardiyaScreen::gunAdi(simdi.haftaGunu()), QString(), nullptr, plan));

    if (_icerik) {
        _duzen->removeWidget(_icerik);
        _icerik->hide();
        _icerik->deleteLater();
    }
    _icerik = icerik;
    _duzen->addWidget(_icerik);
}

void BugunSekmesi::bildir(const QString& metin)
{
    if (isVisible())
        widgets::bildir(this, metin);
}

void BugunSekmesi::mesaiyeBasla(const QString& anahtar)
{
    const auto p = kullaniciBul(_a, anahtar);
    if (!p)
        return;
    QPointer<BugunSekmesi> gozcu(this);
    if (!personel_pini::pinDogrula(this, _d, *p) || !gozcu)
        return;
    if (const auto red = VardiyaIslemleri::mesaiBaslat(_d, *p)) {
        bildir(*red);
        return;
    }
    if (_a.secili.anahtar() != p->anahtar()) {
        _a.kullaniciDegistir(*p);
        bildir(p->ad + u" mesaiye başladı; kasa artık "_s + p->ad + u" adına."_s);
    } else {
        bildir(p->ad + u" mesaiye başladı."_s);
    }
}

void BugunSekmesi::mesaiyiBitir(const QString& anahtar)
{
    const auto p = kullaniciBul(_a, anahtar);
    if (!p)
        return;
    QPointer<BugunSekmesi> gozcu(this);
    if (!personel_pini::pinDogrula(this, _d, *p) || !gozcu)
        return;
    if (const auto red = VardiyaIslemleri::mesaiBitir(_d, *p)) {
        bildir(*red);
        return;
    }
    if (_a.secili.anahtar() != p->anahtar()) {
        bildir(p->ad + u" mesaiyi bitirdi."_s);
        return;
    }
    // The register passes to whoever came in last and is still at work,
    // but only on that person's own PIN: otherwise whoever leaves could go
    // on working in another's name.
    std::vector<Mesai> acik = VardiyaIslemleri::acikMesailer(_d);
    std::stable_sort(acik.begin(), acik.end(), [](const Mesai& x, const Mesai& y) { return y.giris.isBefore(x.giris); });
    std::optional<Kullanici> halef;
    for (const Mesai& m : acik) {
        if (m.kullanici == p->anahtar())
            continue;
        const auto k = kullaniciBul(_a, m.kullanici);
        if (k && k->aktif) {
            halef = k;
            break;
        }
    }
    if (!halef) {
        bildir(p->ad + u" mesaiyi bitirdi. Mesaide kimse kalmadı; işlemler hâlâ "_s + p->ad + u" adına yazılır."_s);
        return;
    }
    if (personel_pini::pinDogrula(this, _d, *halef)) {
        _a.kullaniciDegistir(*halef);
        if (gozcu)
            bildir(p->ad + u" mesaiyi bitirdi; kasa "_s + halef->ad + u" adına."_s);
        return;
    }
    _a.kilitle();
    if (gozcu)
        bildir(p->ad + u" mesaiyi bitirdi. "_s + halef->ad + u" PIN'iyle devralmadığı için kasa kilitlendi."_s);
}
