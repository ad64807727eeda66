#include "data/parcalar/urun_aktarim_islemleri.h"

#include "data/parcalar/stok_islemleri.h"
#include "data/parcalar/stok_islemleri_ic.h"

#include <QThreadPool>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace UrunAktarimIslemleri {

Aktarim::Aktarim(DareStore& d, std::vector<Satir> satirlar) : _d(&d), _satirlar(std::move(satirlar))
{
    // Any other operation between two parts may have changed the products.
    _dinleyici = QObject::connect(&d, &DareStore::degisti, [this] { _eskidi = true; });
}

Aktarim::~Aktarim()
{
    QObject::disconnect(_dinleyici);
}

bool Aktarim::dizinle()
{
    const QList<Product>& l = std::as_const(_d->urunler);
    if (_eskidi || _bilinenBoy != l.size()) {
        // Begun anew: what was looked up may have changed. The old lookups
        // of a large list are given back on a worker, as long to free as
        // they were to make.
        struct Eski
        {
            QHash<QString, qsizetype> idler;
            QHash<QString, QList<qsizetype>> sahipler;
            std::vector<QStringList> kodlar;
        };
        auto* eski = new Eski{std::exchange(_idler, {}), std::exchange(_sahipler, {}), std::exchange(_kodlar, {})};
        if (QThreadPool* havuz = QThreadPool::globalInstance(); havuz && !eski->kodlar.empty())
            havuz->start([eski] { delete eski; });
        else
            delete eski;
        _idler.reserve(l.size() + toplam());
        _sahipler.reserve(l.size() + toplam());
        _kodlar.reserve(std::size_t(l.size() + toplam()));
        // Room in the store's list for every row left to add a product: a
        // full list moves to a larger one on the next append, a step as
        // long as the catalogue, now and then in the middle of the rows.
        _d->urunler.reserve(l.size() + (toplam() - _sira));
        _dizinlenen = 0;
        _bilinenBoy = l.size();
        _eskidi = false;
    }
    const qsizetype son = std::min(l.size(), _dizinlenen + dizinDilimi);
    for (qsizetype i = _dizinlenen; i < son; ++i) {
        if (!_idler.contains(l[i].id))
            _idler.insert(l[i].id, i);
        _kodlar.emplace_back();
        kodlariYaz(i, l[i].barkodlar());
    }
    _dizinlenen = son >= l.size() ? -1 : son;
    return _dizinlenen < 0;
}

void Aktarim::kodlariYaz(qsizetype sira, const QStringList& kodlar)
{
    QStringList& eski = _kodlar[std::size_t(sira)];
    for (const QString& k : std::as_const(eski))
        if (const auto it = _sahipler.find(k); it != _sahipler.end()) {
            it->removeAll(sira);
            if (it->isEmpty())
                _sahipler.erase(it);
        }
    for (const QString& k : kodlar) {
        QList<qsizetype>& sahipler = _sahipler[k];
        if (!sahipler.contains(sira))
            sahipler.append(sira);
    }
    eski = kodlar;
}

void Aktarim::satiriYaz(const Satir& s)
{
    DareStore& d = *_d;
    const QList<Product>& l = std::as_const(d.urunler);
    Product p;
    qsizetype sira = -1;
    if (s.yeni) {
        p = s.urun;
        p.id = d.yeniId(u"u"_s);
        sira = _idler.value(p.id, -1);
    } else {
        sira = _idler.value(s.urun.id, -1);
        p = sira >= 0 ? l[sira] : s.urun;
        p.price = s.fiyat;
        if (s.kategori)
            p.kategori = *s.kategori;
        if (s.barkod)
            p.barkod = *s.barkod;
        if (s.kritikStok)
            p.kritikStok = *s.kritikStok;
        if (s.maliyet)
            p.maliyet = *s.maliyet;
    }

    // Figures past the register's bounds are refused as a product saved by
    // hand would be (a stored product keeps its own stock). A stored cost
    // below zero, as older imports stored, stays when the row brings none;
    // a row that brings one below zero is refused, whatever is stored.
    {
        Product bakilan = p;
        if (sira >= 0)
            bakilan.stok = 0;
        if (sira >= 0 && !s.maliyet && p.maliyet < 0)
            bakilan.maliyet = 0;
        if (auto engel = StokIslemleri::urunEngeli(bakilan)) {
            _sonuc.reddedilen.append({s.satir, *engel});
            return;
        }
    }

    // The first product of the list, other than this one, that holds one of
    // its codes refuses it.
    const QStringList kodlar = p.barkodlar();
    qsizetype sahibi = -1;
    for (const QString& k : kodlar)
        if (const auto it = _sahipler.constFind(k); it != _sahipler.cend())
            for (const qsizetype j : *it)
                if ((sahibi < 0 || j < sahibi) && l[j].id != p.id)
                    sahibi = j;
    if (sahibi >= 0) {
        _sonuc.reddedilen.append({s.satir, StokIslemleri::_barkodKayitli(l[sahibi].name)});
        return;
    }

    StokIslemleri::_urunSakla(d, p, sira);
    ++_sonuc.alinan;
    if (sira < 0) {
        sira = l.size() - 1;
        if (!_idler.contains(p.id))
            _idler.insert(p.id, sira);
        _kodlar.emplace_back();
    }
    kodlariYaz(sira, kodlar);
    _bilinenBoy = l.size();
}

bool Aktarim::adim()
{
    if (!_d || bitti())
        return false;
    if (_eskidi || _bilinenBoy != _d->urunler.size() || _dizinlenen >= 0) {
        dizinle();
        return true;
    }
    satiriYaz(_satirlar[std::size_t(_sira)]);
    ++_sira;
    return !bitti();
}

bool Aktarim::ilerle(qsizetype n)
{
    for (const qsizetype son = _sira + std::min(n, toplam() - _sira); _sira < son;)
        if (!adim())
            break;
    return _d && !bitti();
}

const Sonuc& Aktarim::bitir()
{
    while (ilerle(std::numeric_limits<qsizetype>::max())) {
    }
    // Nothing is left to look up: the store's changes are not heard any
    // more, so what is left of this may go on any thread.
    QObject::disconnect(_dinleyici);
    _dinleyici = {};
    if (_d && !_bildirildi && _sonuc.alinan > 0) {
        _bildirildi = true;
        Q_EMIT _d->degisti();
    }
    return _sonuc;
}

const Sonuc& Aktarim::durdur()
{
    if (!bitti()) {
        _durdu = true;
        _sonuc.kalan = toplam() - _sira;
    }
    return bitir();
}

Sonuc uygula(DareStore& d, std::vector<Satir> satirlar)
{
    Aktarim a(d, std::move(satirlar));
    return a.bitir();
}

} // namespace UrunAktarimIslemleri
