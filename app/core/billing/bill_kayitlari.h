#pragma once
// What a bill is made of: its lines, its payments, the free-close
// record, their enumerations and the error every refused bill operation raises.

#include "core/json.h"
#include "core/tarih.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

// What a bill line is for.
enum class LineKind { oyun, urun, bekleme, hasar, diger, birlesenOyun, ekipman, hizmet };

// How the amount of a payment was chosen.
enum class PayMode { tamami, kisiye, kalem, tutar };

// How a payment was paid.
enum class PayMethod { nakit, kart, havale, bakiye, veresiye, ucretsiz, aktarim };

template <>
struct json::EnumAdlari<LineKind>
{
    static constexpr std::array<std::string_view, 8> adlar{
        "oyun", "urun", "bekleme", "hasar", "diger", "birlesenOyun", "ekipman", "hizmet"};
};

template <>
struct json::EnumAdlari<PayMode>
{
    static constexpr std::array<std::string_view, 4> adlar{"tamami", "kisiye", "kalem", "tutar"};
};

template <>
struct json::EnumAdlari<PayMethod>
{
    static constexpr std::array<std::string_view, 7> adlar{
        "nakit", "kart", "havale", "bakiye", "veresiye", "ucretsiz", "aktarim"};
};

// The Turkish name of a payment method that screens and receipts show.
QString label(PayMethod method);

// One entry of a bill; never changed once made.
struct BillLine
{
    QString id;
    LineKind kind = LineKind::diger;
    QString title;
    QString detail;
    qint64 amount = 0; // kuruş, negative for discounts and point redemptions
    std::optional<QString> grup;
    // The remainder of another table's bill, moved here after that bill was
    // rounded: counted after this bill's rounding. On a line with the id the
    // move gives it is written true or false, so a later read counts it as
    // this build did; a line written without it by an earlier build is
    // weighed by the bill as it is read (Bill::fromJson).
    bool aktarilan = false;

    // A remainder moved from another table: kind diger, id "aktarilan-…".
    bool aktarimSatiri() const;

    json::Object toJson() const;
    static BillLine fromJson(const json::Object& o);

    friend bool operator==(const BillLine&, const BillLine&) = default;
};

// One payment taken on a bill; never changed once taken.
struct Payment
{
    int no = 0;
    PayMode mode = PayMode::tamami;
    PayMethod method = PayMethod::nakit;
    qint64 amount = 0;
    QStringList lineIds;
    Tarih at;
    std::optional<QString> musteriId;
    std::optional<QString> dare; // the secondary register that took it
    std::optional<QString> kisi; // who paid a typed amount

    json::Object toJson() const;
    static Payment fromJson(const json::Object& o);

    friend bool operator==(const Payment&, const Payment&) = default;
};

// Who closed a bill free of charge, why, and whether it covered a short payment.
struct UcretsizKapatma
{
    QString sebep;
    QString aciklama;
    QString yapan;
    QString onaylayan;
    bool eksik = false;

    json::Object toJson() const;
    static UcretsizKapatma fromJson(const json::Object& o);

    friend bool operator==(const UcretsizKapatma&, const UcretsizKapatma&) = default;
};

// A refused bill operation; the text is shown to the user as it is.
class BillException : public std::exception
{
public:
    explicit BillException(QString metin) : _metin(std::move(metin)), _utf8(_metin.toUtf8()) {}
    const QString& metin() const noexcept { return _metin; }
    const char* what() const noexcept override { return _utf8.constData(); }

private:
    QString _metin;
    QByteArray _utf8;
};
