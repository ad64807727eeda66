#include "features/stok/sayim_sonuclari.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "features/shell/bicimler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/stok/hucre_tablosu.h"
#include "features/stok/stok_ortak.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using stok_ortak::isaretliTutar;
using stok_ortak::isaretRengi;

namespace {

constexpr Qt::Alignment sagSonuc = Qt::AlignRight | Qt::AlignVCenter;

const QString bilgiSonuc =
    u"Sayımda raftaki adet ile programdaki adet karşılaştırılır. Eksik çıkan ürün kayıp (satılıp hesaba girmemiş, "
    "fire ya da çalıntı olabilir), fazla çıkan ürün girişi unutulmuş stoktur. Sayımdan sonra program stoğu raftaki "
    "adede göre düzeltir. Değerler alış fiyatıyla hesaplanır; satış değeri kaçan ciroyu gösterir."_s;

Hucre sayimHucresi(const SayimKaydi& k, int sutun)
{
    const DareRenk& r = renk();
    Hucre h;
    switch (sutun) {
    case 0:
        h.metin = ortak::tarihSaat(k.tarih);
        h.kalinlik = 700;
        break;
    case 1:
        h.metin = k.kasiyer;
        break;
    case 2:
        h.metin = QString::number(k.satirlar.size()) + u" ("_s + QString::number(k.farklilar().size())
                  + u" farklı)"_s;
        break;
    case 3: {
        const qint64 n = k.eksikAdet();
        h.metin = n > 0 ? u"−"_s + QString::number(n) + u" adet"_s : u"—"_s;
        h.renk = n > 0 ? r.uyari : r.yaziSoluk;
        h.hiza = sagSonuc;
        break;
    }
    case 4: {
        const qint64 n = k.fazlaAdet();
        h.metin = n > 0 ? u"+"_s + QString::number(n) + u" adet"_s : u"—"_s;
        h.renk = n > 0 ? r.ana : r.yaziSoluk;
        h.hiza = sagSonuc;
        break;
    }
    case 5:
        h.metin = isaretliTutar(k.maliyetFarki());
        h.renk = isaretRengi(k.maliyetFarki());
        h.kalinlik = 800;
        h.hiza = sagSonuc;
        break;
    case 6:
        h.metin = isaretliTutar(k.satisFarki());
        h.renk = isaretRengi(k.satisFarki());
        h.hiza = sagSonuc;
        break;
    }
    return h;
}

} // namespace

SayimSonuclari::SayimSonuclari(const DareStore& d, std::function<void(const SayimKaydi&)> detay, QWidget* parent)
    : QWidget(parent), _d(d), _detay(std::move(detay))
{
    const DareRenk& r = renk();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    auto* yazi = duzYazi(bilgiSonuc, 13, 400, r.yazi);
    yazi->setWordWrap(true);
    l->addWidget(new Kutu(yazi, QMargins(14, 10, 14, 10), r.anaAcik, r.anaKenar));

    _kartlar = stok_ortak::akisKutusu(12, 12);
    _kartlar->setObjectName(u"kartlar"_s);
    l->addWidget(_kartlar);

    _govde = new QStackedWidget;
    _tablo = new HucreTablosu({u"TARİH"_s, u"SAYAN"_s, u"SAYILAN ÜRÜN"_s, u"EKSİK"_s, u"FAZLA"_s,
                               u"DEĞER FARKI (ALIŞ)"_s, u"SATIŞ DEĞERİ FARKI"_s},
                              {12, 12, 14, 10, 10, 16, 16});
    _tablo->setObjectName(u"sayimTablosu"_s);
    _tablo->basliklariHizala({Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, sagSonuc, sagSonuc, sagSonuc, sagSonuc});
    _tablo->tumunuGoster(true);
    _tablo->satiraDokununca = [this](int satir) {
        if (satir >= 0 && satir < _sayimlar.size() && _detay)
            _detay(_sayimlar[satir]);
    };
    _govde->addWidget(new Kutu(_tablo, QMargins(0, 0, 0, 0)));
    _bos = new BosDurum(u"Henüz sayım kaydı yok. \"Sayım yap\" ile başla."_s);
    _bos->setObjectName(u"bos"_s);
    _govde->addWidget(new Kutu(_bos, QMargins(16, 16, 16, 16)));
    l->addWidget(_govde);
    l->addStretch(1);
}

void SayimSonuclari::yenile()
{
    const DareRenk& r = renk();
    _sayimlar = QList<SayimKaydi>(_d.sayimlar.begin(), _d.sayimlar.end());
    std::stable_sort(_sayimlar.begin(), _sayimlar.end(),
                     [](const SayimKaydi& a, const SayimKaydi& b) { return b.tarih < a.tarih; });

    // This month by the calendar, from midnight: not the business day.
    const Tarih simdi = saat::simdi();
    qint64 buAyMaliyet = 0, buAySatis = 0, hepsi = 0;
    int buAy = 0;
    for (const SayimKaydi& k : std::as_const(_sayimlar)) {
        hepsi = money::doygunTopla(hepsi, k.maliyetFarki());
        if (k.tarih.yil() == simdi.yil() && k.tarih.ay() == simdi.ay()) {
            ++buAy;
            buAyMaliyet = money::doygunTopla(buAyMaliyet, k.maliyetFarki());
            buAySatis = money::doygunTopla(buAySatis, k.satisFarki());
        }
    }
    stok_ortak::bosalt(_kartlar);
    stok_ortak::kartEkle(_kartlar, u"sayimKarti"_s, u"Sayım"_s, QString::number(_sayimlar.size()), std::nullopt,
                         _sayimlar.isEmpty() ? u"Henüz sayım yok"_s
                                             : u"Son: "_s + ortak::tarihSaat(_sayimlar.first().tarih));
    stok_ortak::kartEkle(_kartlar, u"buAyKarti"_s, u"Bu ay stok farkı (alış)"_s, isaretliTutar(buAyMaliyet),
                         isaretRengi(buAyMaliyet), QString::number(buAy) + u" sayım"_s);
    stok_ortak::kartEkle(_kartlar, u"kacanKarti"_s, u"Bu ay kaçan satış"_s, money::formatTl(std::max<qint64>(0, -buAySatis)),
                         buAySatis < 0 ? std::optional<QRgb>(r.uyari) : std::nullopt,
                         u"Eksik ürünlerin satış değeri"_s);
    stok_ortak::kartEkle(_kartlar, u"hepsiKarti"_s, u"Bütün sayımlar (alış)"_s, isaretliTutar(hepsi),
                         isaretRengi(hepsi), QString());

    _tablo->doldur(
        int(_sayimlar.size()), [this](int satir, int sutun) { return sayimHucresi(_sayimlar[satir], sutun); },
        [this](int satir) { return _sayimlar[satir].id; });
    _govde->setCurrentIndex(_sayimlar.isEmpty() ? 1 : 0);
    _govde->setFixedHeight(_govde->currentWidget()->sizeHint().height());
}

SayimDetayPenceresi::SayimDetayPenceresi(QWidget* parent, const SayimKaydi& k)
    : TemelDialog(parent, u"Sayım · "_s + ortak::tarihSaat(k.tarih) + u" · "_s + k.kasiyer), _satirlar(k.satirlar)
{
    setObjectName(u"sayimDetayi"_s);
    // The largest loss at cost first.
    std::stable_sort(_satirlar.begin(), _satirlar.end(),
                     [](const SayimSatiri& a, const SayimSatiri& b) { return a.maliyetFarki() < b.maliyetFarki(); });
    const qint64 eksik = k.eksikAdet(), fazla = k.fazlaAdet(), maliyet = k.maliyetFarki(), satis = k.satisFarki();
    _tablo = new HucreTablosu({u"ÜRÜN"_s, u"KAYITTA"_s, u"SAYILAN"_s, u"FARK"_s, u"ALIŞ DEĞERİ"_s, u"SATIŞ DEĞERİ"_s},
                              {26, 10, 10, 12, 14, 14});
    _tablo->setObjectName(u"detayTablosu"_s);
    _tablo->basliklariHizala({Qt::AlignLeft, sagSonuc, sagSonuc, sagSonuc, sagSonuc, sagSonuc});
    const int n = int(_satirlar.size());
    _tablo->doldur(n + 1, [this, n, eksik, fazla, maliyet, satis](int satir, int sutun) {
        const DareRenk& r = renk();
        Hucre h;
        if (sutun > 0)
            h.hiza = sagSonuc;
        if (satir == n) {
            h.arka = r.bar;
            h.kalinlik = 800;
            switch (sutun) {
            case 0: h.metin = u"TOPLAM"_s; break;
            case 3: h.metin = u"−"_s + QString::number(eksik) + u" / +"_s + QString::number(fazla); break;
            case 4: h.metin = money::formatTl(maliyet); break;
            case 5: h.metin = money::formatTl(satis); break;
            }
            return h;
        }
        const SayimSatiri& s = _satirlar[satir];
        const qint64 d = s.fark();
        switch (sutun) {
        case 0:
            h.metin = s.urunAdi;
            h.kalinlik = 700;
            break;
        case 1: h.metin = QString::number(s.kayitta); break;
        case 2: h.metin = QString::number(s.sayilan); break;
        case 3:
            h.kalinlik = 800;
            h.metin = d == 0 ? u"tuttu"_s : d > 0 ? u"+"_s + QString::number(d) : QString::number(d);
            h.renk = d == 0 ? r.basari : d > 0 ? r.ana : r.uyari;
            break;
        case 4: h.metin = money::formatTl(s.maliyetFarki()); break;
        case 5: h.metin = money::formatTl(s.satisFarki()); break;
        }
        return h;
    });
    icerik()->addWidget(new Kutu(_tablo, QMargins(0, 0, 0, 0)), 1);
    _tablo->setMinimumHeight(std::min(n + 1, 10) * HucreTablosu::satirYuksekligi + 36);
    auto* kapat = dugmeEkle(u"Kapat"_s, true);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumWidth(720);
}
