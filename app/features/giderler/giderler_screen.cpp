#include "features/giderler/giderler_screen.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/salon_kiralama_islemleri.h"
#include "features/giderler/gun_secici.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yontem_secici.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

GiderlerScreen::GiderlerScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : ParaKayitEkrani(d, a, parent), _kategori(kategoriler().first()), _tarih(saat::simdi())
{
    kur();
}

const QStringList& GiderlerScreen::kategoriler()
{
    static const QStringList l{u"Kira"_s,     u"Elektrik"_s,       u"Su"_s,
                               u"İnternet"_s, u"Doğalgaz"_s,       u"Personel"_s,
                               u"Büfe alışı"_s, u"Oyun / PS Plus"_s, u"Cihaz / kol tamiri"_s,
                               u"Temizlik"_s, u"Vergi / muhasebe"_s, u"Diğer"_s};
    return l;
}

QString GiderlerScreen::baslik() const
{
    return u"Giderler"_s;
}

QString GiderlerScreen::altBaslik() const
{
    const Kullanici& ben = _a.secili;
    if (!ben.yapabilir(Yetki::kasadanGider))
        return u"Gider girme yetkin yok; yönetici onayıyla girebilirsin."_s;
    QString s = u"Nakit ödenen gider kasadan düşer ve gün sonunda görünür."_s;
    if (ben.rol != Rol::yonetici && ben.giderLimiti >= 1)
        s += u" Senin tek seferlik limitin "_s + money::formatTl(ben.giderLimiti) + u"."_s;
    return s;
}

QList<ParaKaydi> GiderlerScreen::kayitlar() const
{
    QList<ParaKaydi> l;
    l.reserve(_d.giderler.size());
    for (const Gider& g : _d.giderler)
        l.append({g.id, g.tarih, g.kategori, g.aciklama, g.yontem, g.kasiyer, g.tutar});
    return l;
}

QList<QWidget*> GiderlerScreen::kartlar(const ParaDonemi& p, const ortak::Aralik& aralik)
{
    const DareRenk& r = renk();
    QList<QWidget*> l{new OzetKart(u"Toplam gider"_s, money::formatTl(p.toplam), r.uyari, QString(), 200),
                      new OzetKart(u"Kasadan (nakit)"_s, money::formatTl(p.nakit), std::nullopt, QString(), 200)};
    if (_a.secili.yapabilir(Yetki::ciroGorme)) {
        const DonemRaporu rapor = RaporIslemleri::rapor(_d, aralik.bas, aralik.son);
        const qint64 ciro = rapor.hesapToplami - rapor.ucretsizTutar;
        const qint64 fark = ciro - p.toplam;
        l.append(new OzetKart(u"Aynı dönem ciro"_s, money::formatTl(ciro), std::nullopt, QString(), 200));
        l.append(new OzetKart(u"Ciro − gider"_s, money::formatTl(fark), fark >= 0 ? r.basari : r.uyari, QString(),
                              200));
    }
    return l;
}

QString GiderlerScreen::kategoriSutunu() const
{
    return u"KATEGORİ"_s;
}

QString GiderlerScreen::panelBasligi() const
{
    return u"Kategoriye göre"_s;
}

std::optional<QRgb> GiderlerScreen::cubukRengi() const
{
    return renk().uyari;
}

QString GiderlerScreen::bosMetin() const
{
    return u"Bu aralıkta gider yok."_s;
}

std::optional<QString> GiderlerScreen::sil(const QString& id)
{
    return SalonIslemleri::giderSil(_d, id);
}

void GiderlerScreen::kategoriSec(const QString& k)
{
    _kategori = k;
    for (Secim* c : _kategoriCipleri)
        c->seciliAyarla(c->etiket() == k);
}

QString GiderlerScreen::yontemIpucu(PayMethod y) const
{
    return y == PayMethod::nakit ? u"Kasadan nakit çıkar, gün sonunda düşülür."_s : u"Dare nakdini etkilemez."_s;
}

void GiderlerScreen::tarihSec(const QDate& gun)
{
    // The picked day keeps the hour and minute of now.
    const Tarih simdi = saat::simdi();
    _tarih = Tarih::yerel(gun.year(), gun.month(), gun.day(), simdi.saat(), simdi.dakika());
    if (_tarihDugmesi)
        _tarihDugmesi->setText(widgets::tarihKisa(_tarih));
}

void GiderlerScreen::tarihIste()
{
    const QDate ilk = _tarih.tarihKismi();
    QPointer<GiderlerScreen> bekci(this);
    const auto gun = ortak::gunSec(this, ilk, QDate(ilk.year() - 1, 1, 1), saat::simdi().tarihKismi());
    if (bekci && gun)
        tarihSec(*gun);
}

QWidget* GiderlerScreen::formYap()
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* d = new QVBoxLayout(ic);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(12);

    auto* cipler = new QWidget;
    auto* akis = new AkisDuzeni(cipler, 6, 6);
    _kategoriCipleri.clear();
    for (const QString& k : kategoriler()) {
        auto* c = new Secim(k, k == _kategori, [this, k] { kategoriSec(k); });
        akis->addWidget(c);
        _kategoriCipleri.append(c);
    }
    d->addWidget(cipler);

    auto* tutarSatiri = new QHBoxLayout;
    tutarSatiri->setSpacing(8);
    tutarKutusuYap();
    tutarSatiri->addWidget(tutarKutusu(), 1);
    _tarihDugmesi = new QPushButton(simge(Simge::takvim, DareRenk::c(r.yazi)), widgets::tarihKisa(_tarih));
    _tarihDugmesi->setObjectName(u"giderTarihi"_s);
    connect(_tarihDugmesi, &QPushButton::clicked, this, [this] { tarihIste(); });
    alanYaninaKoy(tutarSatiri, tutarKutusu(), _tarihDugmesi);
    d->addLayout(tutarSatiri);

    formSonu(d, u"Nasıl ödendi?"_s);
    return new Panel(u"Gider ekle"_s, QString(), nullptr, ic);
}

void GiderlerScreen::_kaydet()
{
    if (!_tutar || *_tutar <= 0)
        return;
    const qint64 tutar = *_tutar;
    std::optional<QString> onaylayan;
    if (const auto engel = SalonIslemleri::giderEngeli(_d, tutar)) {
        QPointer<GiderlerScreen> bekci(this);
        onaylayan = onay_penceresi::yetkiOnayi(this, &_a, money::formatTl(tutar) + u" gider girmek"_s, _d,
                                              Yetki::kasadanGider, engel, true);
        if (!bekci || !onaylayan)
            return;
    }
    const auto sonuc =
        SalonIslemleri::giderEkle(_d, _not.trimmed(), _kategori, tutar, _yontem, onaylayan, _tarih);
    widgets::bildir(this, sonuc.value_or(u"Gider kaydedildi."_s));
    if (sonuc)
        return;
    _tutar.reset();
    _not.clear();
    _tarih = saat::simdi();
    formuYenidenKur();
}
