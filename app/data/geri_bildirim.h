#pragma once
// Feedback to the maker: each message is one document of "geriBildirimler"
// in the maker's cloud project under the record's own id; the maker writes
// the answer and the state into it and they are fetched from there. The
// requests are our own, with the project's web API key and no account.

#include "core/json.h"
#include "data/ayar_kayitlari.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class AppSettings;

namespace geri_bildirim {

// Where the documents are and whose account they mention; start-up points
// `hesap` at the cloud link (its e-mail and user id, "" without one).
struct Baglanti
{
    QString belgeTabani; // ".../v1/projects/<id>/databases/(default)/documents"
    QString apiAnahtari;
    std::function<std::pair<QString, QString>()> hesap;
    int baglantiMs = 8000;
    int gonderMs = 15'000; // the reply's head after a message is sent
    int alMs = 10'000;     // the reply's head after an answer is asked for
};
Baglanti& baglanti();

// "g", the milliseconds since the epoch and 16 random lower-case hex digits.
QString yeniKimlik();

inline const QString internetYok = QStringLiteral("İnternet yok; bağlantı gelince gönderilecek.");

// The typed fields of a message's document.
json::Object belgeAlanlari(const GeriBildirim& g, const AppSettings& a);

// What the maker's side wrote into a message's document.
struct MakerCevabi
{
    QString cevap;                    // "" while there is none
    std::optional<Tarih> cevapZamani; // as local time; none when missing or unreadable
    QString durum;                    // "" when missing
};
// Nothing when the body is not a JSON document in UTF-8.
std::optional<MakerCevabi> cevapOku(QByteArrayView govde);

} // namespace geri_bildirim

// Creates the message's document: nothing on success (also when an earlier
// try got through), else the sentence for the user. The record is not changed.
void geriBildirimGonder(const GeriBildirim& g, const AppSettings& a,
                        std::function<void(const std::optional<QString>&)> bitince);
// Sends every unsent record, one after the other, and marks those that got
// through; notifies the settings once when any was marked.
void bekleyenGeriBildirimleriGonder(AppSettings& a, std::function<void()> bitince = {});
// Takes over answers and states of the records sent in the last 90 days;
// answers how many received a new answer.
void geriBildirimCevaplariniAl(AppSettings& a, std::function<void(int)> bitince = {});
