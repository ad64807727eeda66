#pragma once
// Spoken announcements at the counter: alerts, numbers and bill totals turned
// into lists of recorded Turkish words, played one utterance after another.

#include <QFuture>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Konusma final
{
public:
    Konusma() = delete;

    // Most utterances counted at once, the one playing included.
    static constexpr int enFazla = 5;
    // A clip smaller than this is taken to be broken and never played.
    static constexpr qint64 enKucukKlip = 4000;
    // What an empty word in a list waits.
    static constexpr int duraklamaMs = 250;

    // Table id (or "siparis:" and an order number) → the table's name.
    using MasaAdiBul = std::function<std::optional<QString>(const QString&)>;
    struct QrBilgisi
    {
        QString kelime;
        std::optional<QString> masaAdi;
    };
    // QR request id → the alert word of the request and its table's name.
    using QrBul = std::function<QrBilgisi(const QString&)>;

    // The 123 words there are clips for, in their fixed order.
    static const QStringList& kelimeler();
    static bool kelimeMi(const QString& kelime);

    // The current voice: "kadin" speaks with the female clips, anything else
    // (and none) with the male ones.
    static void sesCinsiAyarla(const std::optional<QString>& sesCinsi);
    static std::optional<QString> sesCinsi();
    // The clip folder of a voice: "kadin" or "erkek".
    static QString sesKlasoru(const std::optional<QString>& sesCinsi);

    // Queues an utterance ("" in the list is a pause). The future finishes
    // when it has been played, or at once when it was dropped: an empty list,
    // or enFazla utterances already waiting or playing.
    static QFuture<void> soyle(const QStringList& kelimeler,
                               const std::optional<QString>& sesCinsi = std::nullopt);
    // Utterances now waiting or playing.
    static int sayac();

    static QStringList anahtar(const QString& anahtar, const MasaAdiBul& masaAdi,
                               const QrBul& qr = {});
    static QStringList uyari(const QString& kelime, const std::optional<QString>& masaAdi);
    static std::optional<QStringList> masa(const QString& ad);
    static QStringList sayi(qint64 n);
    static QStringList hesap(qint64 kurus);
    static QString selam();
};
