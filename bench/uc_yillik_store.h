#pragma once
// A busy venue's three years, generated: 40 stations, 150 closed bills a
// day with 2–8 lines and 1–2 payments, the stock and cash movements that go
// with them, and a full event log. The same store every time (fixed seed).

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/kalici_kayit.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>

// gunSayisi: 1,100 days are the three years; 365 make the one-year store.
std::unique_ptr<DareStore> ucYillikStore(int gunSayisi = 1100);

// Writes the store of gunSayisi days with default settings as `veri.json`
// in `klasor`, as the program saves it; the writer's error, if any.
std::optional<QString> ucYillikVeriYaz(const QString& klasor, int gunSayisi = 1100);

// The store read from `klasor/veri.json` as the program reads it at
// start-up, with the keeper attached to it and to settings of its own.
struct KayitliDepo
{
    std::unique_ptr<KaliciKayit> kayit;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<AppSettings> ayarlar;

    // Nothing when it is open, else why not.
    std::optional<QString> ac(const QString& klasor);
};

// One closed bill as the generator writes it: the play line and 1–7 product
// lines, paid in full by what `tamYontem` gives or half in cash, half by
// card. Each product sold is handed to `satildi` with its place in
// `urunler` and its stock movement.
struct UretilenHesap
{
    json::Object kayit;
    qint64 toplam = 0;
};
UretilenHesap hesapUret(std::mt19937& rnd, const Station& m, const QList<Product>& urunler, const QString& id,
                        const Tarih& bas, const Tarih& bit, const std::function<PayMethod()>& tamYontem,
                        const std::function<void(qsizetype, const StokHareket&)>& satildi);
