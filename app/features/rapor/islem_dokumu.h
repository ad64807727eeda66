#pragma once
// The ledger's rows without widgets: one merged time line of the closed
// bills, cash movements, stock movements, events and day closes of a
// period, its filters, counts and totals. A row keeps only what filtering,
// counting and the totals need; its texts are made when a row is drawn, and
// the search texts only once a search is typed.

#include "core/json.h"
#include "core/tarih.h"
#include "data/kapali_hesap.h"
#include "features/shell/dare_renk.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class DareStore;
struct DareHareketi;
struct GunSonu;
struct StokHareket;

enum class IslemTuru { hepsi, hesap, dare, gider, stok, gunSonu, diger };

inline constexpr std::array<IslemTuru, 7> islemTurleri{IslemTuru::hepsi, IslemTuru::hesap, IslemTuru::dare,
                                                        IslemTuru::gider, IslemTuru::stok, IslemTuru::gunSonu,
                                                        IslemTuru::diger};

// "Hepsi", "Hesaplar", …
QString etiket(IslemTuru t);
// The label of an event kind; the kind itself when it has none.
QString olayEtiketi(const QString& tur);

// One row of the merged list.
struct IslemSatiri
{
    Tarih zaman;
    IslemTuru tur = IslemTuru::diger;
    // One of these points at the row's record, according to tur (an
    // event and a bill are both JSON maps: tur tells them apart).
    const void* kayit = nullptr;
    QString kasiyer;
    bool tutarVar = false;
    qint64 tutar = 0;
};

// The texts of a row as drawn.
struct IslemMetni
{
    QString anahtar;
    QString baslik;
    QString detay;
    QString kasiyer;
    QString odeme;
    std::optional<qint64> tutar;
    std::optional<QRgb> renk;
    // The closed bill or the day close that opens under the row.
    const KapaliHesap* hesap = nullptr;
    const GunSonu* gunSonu = nullptr;
};

class IslemDokumu
{
public:
    // The rows of [bas, son), newest first; rows of equal time keep the
    // order of their sources. The store must not change while the list is
    // in use: its rows point into it.
    IslemDokumu(const DareStore& d, const Tarih& bas, const Tarih& son);

    struct Suzme
    {
        IslemTuru tur = IslemTuru::hepsi;
        std::optional<QString> kasiyer;
        QString arama;
    };
    struct Sonuc
    {
        std::vector<int> gosterilen; // indexes into satirlar(), in list order
        qint64 giren = 0;
        qint64 cikan = 0;
        qint64 net() const { return giren - cikan; }
    };

    const std::vector<IslemSatiri>& satirlar() const { return _satirlar; }
    Sonuc suz(const Suzme& s) const;
    // Rows per kind; hepsi counts them all.
    int sayi(IslemTuru t) const { return _sayilar[std::size_t(t)]; }
    // The non-empty cashiers, in text order.
    const QStringList& kasiyerler() const { return _kasiyerler; }
    // anahtarla: also the row's key (the search texts need none).
    IslemMetni metin(const IslemSatiri& s, const DareRenk& r, bool anahtarla = true) const;
    // The same for a bill row whose bill was already read.
    IslemMetni metin(const IslemSatiri& s, const DareRenk& r, bool anahtarla, const json::Object* okunanHesap) const;
    // The row's key: the source's letter and the record's id.
    static QString anahtar(const IslemSatiri& s);
    // Title, detail, cashier and payment, joined and lower-cased.
    QString aramaMetni(const IslemSatiri& s, const json::Object* okunanHesap = nullptr) const;
    // Makes the search texts of up to `adet` more rows ahead of the first
    // keystroke; true once all are made.
    bool aramaHazirla(std::size_t adet) const;

private:
    void aramalariKur() const;
    QString musteriAdi(const QString& id) const;
    QString urunAdi(const QString& id) const;

    const DareStore* _d;
    std::vector<IslemSatiri> _satirlar;
    std::array<int, 7> _sayilar{};
    QStringList _kasiyerler;
    mutable std::optional<QHash<QString, QString>> _musteriler;
    mutable std::optional<QHash<QString, QString>> _urunler;
    mutable std::vector<QString> _aramalar;
};
