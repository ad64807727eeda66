#include "features/stok/urunler_sekmesi.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/stok/stok_ortak.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

enum SutunUrunler { adS, kategoriS, barkodS, satisS, alisS, karS, stokS, eylemS };

const QStringList basliklar{u"ÜRÜN"_s, u"KATEGORİ"_s, u"BARKOD"_s, u"SATIŞ"_s,
                            u"ALIŞ"_s, u"KÂR"_s,      u"STOK"_s,   QString()};
const QList<int> agirliklarUrunler{26, 12, 16, 11, 11, 7, 9, 10};
constexpr Qt::Alignment sagUrunler = Qt::AlignRight | Qt::AlignVCenter;

bool kritikMi(const Product& p)
{
    return p.stokTakibi && p.stok <= p.kritikStok;
}

} // namespace

std::optional<qint64> UrunlerSekmesi::karYuzdesi(qint64 fiyat, qint64 maliyet)
{
    if (fiyat < 1 || maliyet < 1)
        return std::nullopt;
    // In 128 bits: a price and cost stored before their bound was held may
    // be far apart.
    const __int128 pay = __int128(fiyat - maliyet) * 100;
    const __int128 mutlak = (2 * (pay < 0 ? -pay : pay) + fiyat) / (2 * __int128(fiyat));
    constexpr __int128 sinir = std::numeric_limits<qint64>::max();
    return qint64(std::min(mutlak, sinir)) * (pay < 0 ? -1 : 1);
}

Hucre UrunlerSekmesi::hucre(const Product& p, int sutun, bool stokYetkisi)
{
    const DareRenk& r = renk();
    Hucre h;
    switch (sutun) {
    case adS:
        h.metin = p.name;
        h.kalinlik = 700;
        if (!p.aktif)
            h.renk = r.yaziSoluk;
        break;
    case kategoriS:
        h.metin = p.kategori;
        break;
    case barkodS: {
        const QStringList b = p.barkodlar();
        h.metin = b.isEmpty() ? u"—"_s : b.join(u", "_s);
        h.piksel = 12;
        h.renk = r.yaziSoluk;
        break;
    }
    case satisS:
        h.metin = money::formatTl(p.price);
        h.hiza = sagUrunler;
        break;
    case alisS:
        h.metin = p.maliyet == 0 ? u"—"_s : money::formatTl(p.maliyet);
        h.hiza = sagUrunler;
        break;
    case karS: {
        const auto y = karYuzdesi(p.price, p.maliyet);
        h.metin = y ? u"%"_s + QString::number(*y) : u"—"_s;
        h.hiza = sagUrunler;
        break;
    }
    case stokS:
        h.hiza = sagUrunler;
        if (!p.stokTakibi) {
            h.metin = u"Takipsiz"_s;
            h.piksel = 12;
            h.renk = r.yaziSoluk;
        } else if (p.stok > p.kritikStok) {
            h.metin = QString::number(p.stok);
            h.kalinlik = 700;
        } else {
            h.metin = QString::number(p.stok);
            h.renk = r.uyari;
            h.etiket = r.uyariAcik;
        }
        break;
    case eylemS:
        if (stokYetkisi && p.stokTakibi) {
            h.simgeler = {StokSimgesi::kutuEkle, StokSimgesi::fire};
            h.ipuclari = {u"Stok girişi"_s, u"Fire / bozuk"_s};
        }
        h.ok = true;
        break;
    }
    return h;
}

UrunlerSekmesi::UrunlerSekmesi(const DareStore& d, Eylemler eylemler, QWidget* parent)
    : QWidget(parent), _d(d), _e(std::move(eylemler))
{
    const DareRenk& r = renk();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);

    _kartlar = stok_ortak::akisKutusu(12, 12);
    _kartlar->setObjectName(u"kartlar"_s);
    l->addWidget(_kartlar);

    QWidget* suzgec = stok_ortak::akisKutusu(8, 8);
    QLayout* akis = suzgec->layout();
    _arama = new QLineEdit;
    _arama->setObjectName(u"arama"_s);
    _arama->setPlaceholderText(u"Ürün adı ya da barkod"_s);
    _arama->addAction(simge(Simge::tarayici, DareRenk::c(r.yaziSoluk)), QLineEdit::LeadingPosition);
    _arama->setFixedWidth(240);
    _arama->setMinimumHeight(40);
    _arama->setClearButtonEnabled(true);
    connect(_arama, &QLineEdit::textChanged, this, [this](const QString& m) {
        _arama_ = m;
        yenile();
    });
    connect(_arama, &QLineEdit::returnPressed, this, &UrunlerSekmesi::aramaEnter);
    akis->addWidget(_arama);
    _cipKutusu = suzgec;
    l->addWidget(suzgec);

    _govde = new QStackedWidget;
    _tablo = new HucreTablosu(basliklar, agirliklarUrunler);
    _tablo->setObjectName(u"urunTablosu"_s);
    _tablo->basliklariHizala({Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, sagUrunler, sagUrunler, sagUrunler, sagUrunler, Qt::AlignLeft});
    _tablo->satiraDokununca = [this](int satir) {
        if (satir >= 0 && satir < _liste.size())
            _e.duzenle(_liste[satir], QString());
    };
    _tablo->simgeyeDokununca = [this](int satir, int simge) {
        if (satir < 0 || satir >= _liste.size())
            return;
        const Product p = _liste[satir];
        if (simge == 0)
            _e.giris(p);
        else
            _e.fire(p);
    };
    _govde->addWidget(new Kutu(_tablo, QMargins(0, 0, 0, 0)));
    _bos = new BosDurum(u"Bu filtreye uyan ürün yok."_s);
    _bos->setObjectName(u"bos"_s);
    auto* bosKutu = new QWidget;
    auto* bl = new QVBoxLayout(bosKutu);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(new Kutu(_bos, QMargins(16, 16, 16, 16)));
    bl->addStretch(1);
    _govde->addWidget(bosKutu);
    l->addWidget(_govde, 1);
}

QList<Secim*> UrunlerSekmesi::cipler() const
{
    return _cipler;
}

void UrunlerSekmesi::ciplerKur(const QStringList& kategoriler)
{
    if (kategoriler == _kategoriler && !_cipler.isEmpty()) {
        for (Secim* c : std::as_const(_cipler)) {
            const QString e = c->property("kategori").toString();
            const QString tur = c->property("tur").toString();
            if (tur == u"hepsi")
                c->seciliAyarla(!_kategori);
            else if (tur == u"kritik")
                c->seciliAyarla(_kritik);
            else if (tur == u"pasif")
                c->seciliAyarla(_pasifler);
            else
                c->seciliAyarla(_kategori == e);
        }
        return;
    }
    _kategoriler = kategoriler;
    for (Secim* c : std::as_const(_cipler))
        c->deleteLater();
    _cipler.clear();
    auto ekle = [this](const QString& etiket, bool secili, const QString& tur, std::function<void()> f) {
        auto* c = new Secim(etiket, secili, std::move(f));
        c->setProperty("tur", tur);
        c->setProperty("kategori", etiket);
        _cipler.append(c);
        _cipKutusu->layout()->addWidget(c);
    };
    ekle(u"Bütün kategoriler"_s, !_kategori, u"hepsi"_s, [this] {
        _kategori.reset();
        yenile();
    });
    for (const QString& k : kategoriler)
        ekle(k, _kategori == k, u"kategori"_s, [this, k] {
            if (_kategori == k)
                _kategori.reset();
            else
                _kategori = k;
            yenile();
        });
    ekle(u"Kritik"_s, _kritik, u"kritik"_s, [this] {
        _kritik = !_kritik;
        yenile();
    });
    ekle(u"Pasifler"_s, _pasifler, u"pasif"_s, [this] {
        _pasifler = !_pasifler;
        yenile();
    });
}

void UrunlerSekmesi::kartlariKur()
{
    using stok_ortak::kartEkle;
    const DareRenk& r = renk();
    stok_ortak::bosalt(_kartlar);
    int aktif = 0;
    for (const Product& p : _d.urunler)
        if (p.aktif)
            ++aktif;
    const QList<Product> kritik = StokIslemleri::kritikUrunler(_d);
    QStringList ilkUc;
    for (qsizetype i = 0; i < kritik.size() && i < 3; ++i)
        ilkUc << kritik[i].name;
    kartEkle(_kartlar, u"urunKarti"_s, u"Ürün"_s, QString::number(aktif), std::nullopt, QString());
    kartEkle(_kartlar, u"kritikKarti"_s, u"Kritik stok"_s, QString::number(kritik.size()),
             kritik.isEmpty() ? r.basari : r.uyari, kritik.isEmpty() ? u"Hepsi yeterli"_s : ilkUc.join(u", "_s));
    kartEkle(_kartlar, u"alisKarti"_s, u"Stok değeri (alış)"_s, money::formatTl(StokIslemleri::stokDegeri(_d)),
             std::nullopt, QString());
    kartEkle(_kartlar, u"satisKarti"_s, u"Stok değeri (satış)"_s, money::formatTl(StokIslemleri::stokSatisDegeri(_d)), std::nullopt,
             u"Hepsi satılırsa"_s);
}

void UrunlerSekmesi::yenile()
{
    kartlariKur();
    ciplerKur(StokIslemleri::urunKategorileri(_d));

    const QString aranan = _arama_.trimmed().toLower();
    _liste.clear();
    for (const Product& p : _d.urunler) {
        if (p.aktif == _pasifler)
            continue;
        if (_kritik && !kritikMi(p))
            continue;
        if (_kategori && p.kategori != *_kategori)
            continue;
        if (!aranan.isEmpty() && !p.name.toLower().contains(aranan)) {
            const QStringList b = p.barkodlar();
            if (std::none_of(b.begin(), b.end(), [&](const QString& k) { return k.contains(aranan); }))
                continue;
        }
        _liste.append(p);
    }
    std::stable_sort(_liste.begin(), _liste.end(), [](const Product& a, const Product& b) { return a.name < b.name; });

    const bool yetki = _e.stokYetkisi();
    _tablo->doldur(
        int(_liste.size()), [this, yetki](int r, int c) { return hucre(_liste[r], c, yetki); },
        [this](int r) { return _liste[r].id; });
    _govde->setCurrentIndex(_liste.isEmpty() ? 1 : 0);
}

void UrunlerSekmesi::aramaEnter()
{
    const QString metin = _arama->text();
    if (const auto p = DareIslemleri::barkodlaBul(_d, metin)) {
        _arama->clear();
        _e.duzenle(*p, QString());
        return;
    }
    static const QRegularExpression yeniKod(u"^[0-9]{6,}$"_s);
    const QString kod = metin.trimmed();
    if (yeniKod.match(kod).hasMatch() && _e.stokYetkisi()) {
        _arama->clear();
        _e.duzenle(std::nullopt, kod);
    }
}
