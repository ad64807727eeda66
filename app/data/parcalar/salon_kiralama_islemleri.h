#pragma once
// Console rentals (daily price, start, extend, take back) and the money that
// leaves or enters the register outside bills: expenses and other incomes.

#include "data/dare_store.h"

#include <QList>
#include <QString>

#include <optional>

namespace SalonIslemleri {

// --- console rentals ---------------------------------------------------------

std::optional<Kiralama> kiralama(const DareStore& d, const QString& id);
// Rentals still with the customer, in list order.
QList<Kiralama> aktifKiralamalar(const DareStore& d);
// The customer's name ("—" when the customer is gone), else the guest's
// name, else "Kayıtsız müşteri".
QString kiralamaAdi(const DareStore& d, const Kiralama& k);
QString kiralamaTelefonu(const DareStore& d, const Kiralama& k);
// Kuruş per day for the device kind, the length of the rental and the
// number of controllers; 0 without settings.
qint64 kiralamaGunlukUcret(const DareStore& d, const QString& cihaz, qint64 gun, qint64 kolSayisi);

// Stores the rental as filled by the rental screen (id, handover time, state
// and cashier set) and books its deposit.
std::optional<QString> kiralamaBaslat(DareStore& d, const Kiralama& k,
                                      const std::optional<QString>& onaylayan = std::nullopt);
// Unknown id: nothing.
void kiralamaUzat(DareStore& d, const QString& id, const Tarih& yeniIade);

// What the return dialog worked out for a rental coming back.
struct KiralamaTeslimi
{
    qint64 iadeDepozito = 0; // deposit given back
    QString hasarNot = {};
    qint64 hasarTutari = 0;
    bool hasarVar = false;
    bool odemeTam = false;
    std::optional<QString> onaylayan = std::nullopt;
    qint64 tahsilat = 0; // rent and damage collected now
    std::optional<Tarih> teslimZamani = std::nullopt; // none: now
    bool ucretsiz = false;
    QString ucretsizSebep = {};
    PayMethod tahsilatYontemi = PayMethod::nakit;
};

// Takes the device back, books the collection and the deposit refund and
// tells the owner when something went wrong. A rental is taken back once:
// false (and nothing written) for an unknown id or a rental that is no
// longer with the customer.
bool kiralamaTeslim(DareStore& d, const QString& id, const KiralamaTeslimi& t);

// --- expenses and other incomes ----------------------------------------------

// Why the acting user may not enter an expense of this amount, or nothing.
std::optional<QString> giderEngeli(const DareStore& d, qint64 tutar);
std::optional<QString> giderEkle(DareStore& d, const QString& aciklama, const QString& kategori, qint64 tutar,
                                 PayMethod yontem, const std::optional<QString>& onaylayan = std::nullopt,
                                 std::optional<Tarih> tarih = std::nullopt);
std::optional<QString> giderSil(DareStore& d, const QString& id);
std::optional<QString> gelirEkle(DareStore& d, const QString& aciklama, const QString& kategori, qint64 tutar,
                                 PayMethod yontem);
std::optional<QString> gelirSil(DareStore& d, const QString& id);
std::optional<QString> gelirTuruEkle(DareStore& d, const QString& ad);

} // namespace SalonIslemleri
