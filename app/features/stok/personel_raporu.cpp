#include "features/stok/personel_raporu.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/shell/bicimler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/stok/hucre_tablosu.h"
#include "features/stok/stok_ortak.h"

#include <QHash>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr Qt::Alignment sag = Qt::AlignRight | Qt::AlignVCenter;

qint64 toplam(const QList<std::pair<QString, qint64>>& l)
{
    qint64 t = 0;
    for (const auto& [ad, tutar] : l)
        t = money::doygunTopla(t, tutar);
    return t;
}

} // namespace

PersonelRaporu::Donemler PersonelRaporu::donemler(const Tarih& simdi)
{
    // Month 0 rolls back to December of the year before.
    return {Tarih::yerel(simdi.yil(), simdi.ay() - 1, 1), Tarih::yerel(simdi.yil(), simdi.ay(), 1),
            simdi.addSecs(60)};
}

PersonelRaporu::PersonelRaporu(const DareStore& d, QWidget* parent) : QWidget(parent), _d(d)
{
    const DareRenk& r = renk();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    auto* yazi = duzYazi(u"Personelin yediği içtiği ürünler ücret alınmadan stoktan düşer. Kasada üstteki "
                         u"\"Personel tüketimi\" düğmesiyle, kendi PIN'iyle yazar."_s,
                         12, 400, r.yaziSoluk);
    yazi->setWordWrap(true);
    l->addWidget(yazi);

    _kartlar = stok_ortak::akisKutusu(12, 12);
    _kartlar->setObjectName(u"kartlar"_s);
    l->addWidget(_kartlar);

    _kisiKutusu = new QStackedWidget;
    _kisiler = new HucreTablosu({u"PERSONEL"_s, u"BU AY"_s, u"GEÇEN AY"_s}, {3, 2, 2});
    _kisiler->setObjectName(u"kisiTablosu"_s);
    _kisiler->basliklariHizala({Qt::AlignLeft, sag, sag});
    _kisiler->tumunuGoster(true);
    _kisiKutusu->addWidget(new Kutu(_kisiler, QMargins(0, 0, 0, 0)));
    _bos = new BosDurum(u"Bu ay ve geçen ay personel tüketimi yok."_s);
    _bos->setObjectName(u"bos"_s);
    _kisiKutusu->addWidget(new Kutu(_bos, QMargins(16, 16, 16, 16)));
    l->addWidget(_kisiKutusu);

    _hareketler = new HucreTablosu({u"TARİH"_s, u"PERSONEL"_s, u"ÜRÜN"_s, u"ADET"_s, u"ALIŞ"_s}, {12, 14, 24, 8, 12});
    _hareketler->setObjectName(u"hareketTablosu"_s);
    _hareketler->basliklariHizala({Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, sag, sag});
    _hareketler->tumunuGoster(true);
    _hareketKutusu = new Kutu(_hareketler, QMargins(0, 0, 0, 0));
    l->addWidget(_hareketKutusu);
    l->addStretch(1);
}

void PersonelRaporu::yenile()
{
    const Donemler p = donemler(saat::simdi());
    const auto buAy = StokIslemleri::personelMaliyetleri(_d, p.buAyBasi, p.buAySonu);
    const auto gecenAy = StokIslemleri::personelMaliyetleri(_d, p.gecenAyBasi, p.buAyBasi);

    stok_ortak::bosalt(_kartlar);
    stok_ortak::kartEkle(_kartlar, u"buAyKarti"_s, u"Bu ay (alış)"_s, money::formatTl(toplam(buAy)), std::nullopt,
                         QString());
    stok_ortak::kartEkle(_kartlar, u"gecenAyKarti"_s, u"Geçen ay (alış)"_s, money::formatTl(toplam(gecenAy)),
                         std::nullopt, QString());

    _kisiSatirlari.clear();
    auto kisi = [this](const QString& ad) -> KisiSatiri& {
        for (KisiSatiri& k : _kisiSatirlari)
            if (k.ad == ad)
                return k;
        _kisiSatirlari.append({ad});
        return _kisiSatirlari.last();
    };
    for (const auto& [ad, tutar] : buAy)
        kisi(ad).buAy += tutar;
    for (const auto& [ad, tutar] : gecenAy)
        kisi(ad).gecenAy += tutar;
    std::sort(_kisiSatirlari.begin(), _kisiSatirlari.end(),
              [](const KisiSatiri& a, const KisiSatiri& b) { return a.ad < b.ad; });
    _kisiler->doldur(int(_kisiSatirlari.size()), [this](int satir, int sutun) {
        const KisiSatiri& k = _kisiSatirlari[satir];
        Hucre h;
        if (sutun == 0) {
            h.metin = k.ad;
            h.kalinlik = 700;
        } else {
            h.metin = money::formatTl(sutun == 1 ? k.buAy : k.gecenAy);
            h.hiza = sag;
        }
        return h;
    });
    _kisiKutusu->setCurrentIndex(_kisiSatirlari.isEmpty() ? 1 : 0);
    _kisiKutusu->setFixedHeight(_kisiKutusu->currentWidget()->sizeHint().height());

    QList<StokHareket> hareketler = StokIslemleri::personelTuketimleri(_d, p.gecenAyBasi, p.buAySonu);
    std::reverse(hareketler.begin(), hareketler.end());
    std::stable_sort(hareketler.begin(), hareketler.end(),
                     [](const StokHareket& a, const StokHareket& b) { return b.tarih < a.tarih; });
    if (hareketler.size() > enFazlaSatir)
        hareketler.resize(enFazlaSatir);
    QHash<QString, QString> adlar;
    for (const StokHareket& h : std::as_const(hareketler))
        adlar.insert(h.urunId, QString());
    for (const Product& u : _d.urunler)
        if (const auto it = adlar.find(u.id); it != adlar.end() && it->isNull())
            *it = u.name;
    _hareketSatirlari.clear();
    for (const StokHareket& h : std::as_const(hareketler)) {
        const QString ad = adlar.value(h.urunId);
        _hareketSatirlari.append({h, ad.isNull() ? u"—"_s : ad});
    }
    _hareketler->doldur(int(_hareketSatirlari.size()), [this](int satir, int sutun) {
        const HareketSatiri& s = _hareketSatirlari[satir];
        Hucre h;
        switch (sutun) {
        case 0: h.metin = ortak::tarihSaat(s.h.tarih); break;
        case 1: h.metin = s.h.kasiyer; break;
        case 2: h.metin = s.urunAdi; break;
        case 3:
            h.metin = QString::number(-s.h.adet);
            h.hiza = sag;
            break;
        case 4:
            h.metin = money::formatTl(money::doygunCikar(0, money::doygunCarp(s.h.adet, s.h.birimMaliyet)));
            h.hiza = sag;
            break;
        }
        return h;
    });
    _hareketKutusu->setVisible(!_hareketSatirlari.isEmpty());
}
