#pragma once
// The sums of the rental screen, apart from its widgets: the form's days,
// prices and deposit with where the price came from, and the settlement of
// a rental coming back.

#include "core/billing/bill_kayitlari.h"
#include "core/tarih.h"
#include "data/dare_store.h"

#include <optional>

// The rental form as the cashier filled it; never saved.
struct KiralamaFormu
{
    bool misafir = false;   // "Kayıtsız"
    bool sadeceKol = false; // "Sadece kol"
    std::optional<QString> musteriId;
    QString misafirAd;
    QString misafirTelefon;
    QString model = QStringLiteral("PS5");
    QString seriNo;
    qint64 kolSayisi = 2;
    QString oyunlar;
    Tarih planlananIade;
    std::optional<qint64> elleGunluk;   // kuruş
    std::optional<qint64> elleDepozito; // kuruş
    PayMethod depozitoYontemi = PayMethod::nakit;
    QString not_;
    std::optional<QString> talepId;
    int kusak = 0;
};

namespace kiralama_hesap {

qint64 gunler(const KiralamaFormu& f, const Tarih& simdi);
qint64 otomatikGunluk(const DareStore& d, const KiralamaFormu& f, const Tarih& simdi);
qint64 gunluk(const DareStore& d, const KiralamaFormu& f, const Tarih& simdi);
qint64 otomatikDepozito(const DareStore& d, const KiralamaFormu& f);
qint64 depozito(const DareStore& d, const KiralamaFormu& f);
// "aylık fiyattan", "haftalık fiyattan", "günlük fiyattan" or the
// controllers' rate, after "Otomatik: ".
QString fiyatKaynagi(const DareStore& d, const KiralamaFormu& f, const Tarih& simdi);
// "2 PS5 kolu", "PS5 · seri no 123", "PS5".
QString cihazMetni(const KiralamaFormu& f);

// The return dialog's choices and what they come to, in kuruş.
struct TeslimSecimi
{
    bool ucretsiz = false;
    bool hasar = false;
    std::optional<qint64> hasarTutari;
    bool depozitodanDus = true;
    std::optional<qint64> alinan; // typed; none follows the amount due
};
struct TeslimHesabi
{
    qint64 kira = 0;
    qint64 hasar = 0;
    qint64 toplam = 0;
    qint64 dusulen = 0;
    qint64 alinacak = 0;
    qint64 alinan = 0;
    qint64 iade = 0;
    bool tam = true;
};
TeslimHesabi teslimHesabi(const Kiralama& k, const Tarih& an, const TeslimSecimi& s);

} // namespace kiralama_hesap
