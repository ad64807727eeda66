#pragma once
// A list of products saved in one go, as a spreadsheet import brings them:
// each row saved as StokIslemleri::urunKaydet would save it, in row order,
// but looked up by id and code instead of over the whole list, and the
// store told once at the end. The rows may be saved a part at a time, so
// that the window answers between the parts.

#include "data/dare_store.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace UrunAktarimIslemleri {

struct Satir
{
    // Where the row came from (the spreadsheet's row number), for the
    // refusals.
    int satir = 0;
    // A new product is `urun` saved under a new id with the prefix "u", its
    // opening stock booked. An update takes the product of `urun.id` as it
    // stands when the row is saved (or `urun`, the product as it was seen,
    // when it has gone meanwhile) and sets the fields below on it.
    bool yeni = true;
    Product urun;
    qint64 fiyat = 0;
    std::optional<QString> kategori;
    std::optional<QString> barkod;
    std::optional<qint64> kritikStok;
    std::optional<qint64> maliyet;
};

struct Sonuc
{
    int alinan = 0;
    // Rows the store refused, with its sentence.
    QList<std::pair<int, QString>> reddedilen;
    // Rows never saved because the import was stopped before them.
    qsizetype kalan = 0;

    friend bool operator==(const Sonuc&, const Sonuc&) = default;
};

// The rows being saved. Between two parts the store may change by other
// operations: the lookups are made again from the list as it then stands,
// a stretch of the list a step, so that no step costs what the whole
// catalogue costs.
class Aktarim
{
public:
    // Products looked up in one step while the lookups are made again.
    static constexpr qsizetype dizinDilimi = 512;

    Aktarim(DareStore& d, std::vector<Satir> satirlar);
    ~Aktarim();
    Aktarim(const Aktarim&) = delete;
    Aktarim& operator=(const Aktarim&) = delete;

    // One step, without telling the store: the next row saved, or, when the
    // store changed since the lookups were made, the next stretch of at
    // most `dizinDilimi` products looked up again. False once every row is
    // done (or the store is gone).
    bool adim();
    // Saves up to n more rows in order (with the steps of lookups they
    // need), without telling the store. False once every row is done (or
    // the store is gone).
    bool ilerle(qsizetype n);
    qsizetype yapilan() const { return _sira; }
    qsizetype toplam() const { return qsizetype(_satirlar.size()); }
    bool bitti() const { return _durdu || _sira >= toplam(); }
    // Saves the rows left and tells the store once, when any row was saved;
    // a second call changes nothing more. The store is no longer listened
    // to afterwards.
    const Sonuc& bitir();
    // Ends where it got: the rows left are not saved (counted in `kalan`);
    // the store is told once, when any row was saved.
    const Sonuc& durdur();

private:
    // Looks up the next stretch of the list; true once the lookups stand
    // for the whole list.
    bool dizinle();
    void kodlariYaz(qsizetype sira, const QStringList& kodlar);
    void satiriYaz(const Satir& s);

    QPointer<DareStore> _d;
    std::vector<Satir> _satirlar;
    qsizetype _sira = 0;
    Sonuc _sonuc;
    bool _bildirildi = false;
    bool _durdu = false;

    // The store's products by id (the first of an id) and by code, and the
    // codes each place of the list was filed under. Made again when the
    // store was told of a change or the list's length is not the one left:
    // `_dizinlenen` places of the list are looked up so far, -1 once all
    // are (a change meanwhile starts over).
    QHash<QString, qsizetype> _idler;
    QHash<QString, QList<qsizetype>> _sahipler;
    std::vector<QStringList> _kodlar;
    qsizetype _bilinenBoy = -1;
    qsizetype _dizinlenen = 0;
    bool _eskidi = true;
    QMetaObject::Connection _dinleyici;
};

// Every row at once, the store told once.
Sonuc uygula(DareStore& d, std::vector<Satir> satirlar);

} // namespace UrunAktarimIslemleri
