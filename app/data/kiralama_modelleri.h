#pragma once
// Take-home rentals of consoles or controllers, with the day counting, rent
// and lateness rules, and the trust score worked out from a customer's
// returned rentals.

#include "core/billing/bill.h"
#include "core/json.h"
#include "core/tarih.h"

#include <QList>
#include <QString>

#include <optional>

enum class KiralamaDurumu { aktif, teslim, iptal };

template <>
struct json::EnumAdlari<KiralamaDurumu>
{
    static constexpr std::array<std::string_view, 3> adlar{"aktif", "teslim", "iptal"};
};

// "Müşteride", "Teslim alındı", "İptal"; the member app shows these too.
QString etiket(KiralamaDurumu durum);
QString metin(KiralamaDurumu durum);

struct Kiralama
{
    QString id;
    QString musteriId; // "" for a guest
    QString misafirAd;
    QString misafirTelefon;
    QString cihaz;
    qint64 kolSayisi = 2;
    bool sadeceKol = false;
    QString oyunlar;
    Tarih verilis;
    Tarih planlananIade;
    qint64 gunlukUcret = 0;
    qint64 depozito = 0;
    std::optional<PayMethod> depozitoYontem; // none when no deposit was taken
    KiralamaDurumu durum = KiralamaDurumu::aktif;
    QString kasiyer;
    std::optional<Tarih> teslimTarihi;
    bool hasarVar = false;
    qint64 hasarTutari = 0;
    QString hasarNot;
    qint64 tahsilEdilen = 0; // rent and damage collected plus the deposit kept
    bool odemeTam = false;
    QString not_;

    // Rental days between two moments: every started 1440 minutes from the
    // start counts whole, and the least is one day (also for a span that runs
    // backwards).
    static qint64 gunSayisi(const Tarih& bas, const Tarih& bit);

    // Rent for keeping the device from the handover until `an`; one day's
    // fee already at the handover.
    qint64 kiraBedeli(const Tarih& an) const;
    // Only a rental still with the customer can be overdue.
    bool gecikti(const Tarih& an) const;
    // Late days up to the return, or up to `an` while not returned; any
    // lateness counts as at least one day.
    qint64 gecikmeGun(const Tarih& an) const;

    json::Object toJson() const;
    static Kiralama fromJson(const json::Object& o);
};

// Computed on demand from a customer's rentals, never stored.
struct GuvenPuani
{
    std::optional<int> puan; // 0..100; none without a returned rental
    int kiralamaSayisi = 0;
    int gecikmeSayisi = 0;
    int hasarSayisi = 0;
    int eksikOdemeSayisi = 0;

    static GuvenPuani hesapla(const QList<Kiralama>& kiralamalar);
};
