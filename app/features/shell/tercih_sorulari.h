#pragma once
// The venue's questionnaire about itself: 43 questions in four topics, their
// allowed answers and the answers assumed until the venue gives its own.
// The answers live in the settings' preferences under each question's key.

#include "core/json.h"

#include <QList>
#include <QString>

#include <optional>

enum class Konu { salon, donanim, duzen, dare };
enum class SoruTuru { secmeli, sayi, metin };

struct Secenek
{
    QString kod;
    QString etiket;
};

struct Soru
{
    QString soru;
    QString anahtar;
    Konu konu;
    QString kullanim; // where the program uses the answer
    SoruTuru tur;
    QList<Secenek> secenekler;
    QString birim;
};

namespace tercih_sorulari {

QString konuBasligi(Konu k);
QString konuAciklamasi(Konu k);

const QList<Soru>& tercihSorulari();
// Key → default answer (an option code, a whole number or a text), in the
// order of the questions.
const json::Object& varsayilanCevaplar();

// The stored answer, else the default; null when the key has neither.
json::Value cevap(const json::Object& tercihler, const QString& anahtar);
// The label of a choice answer; nothing when no option has that code.
std::optional<QString> secenekEtiketi(const Soru& soru, const json::Value& cevap);
// A number answer is a number only when stored as one.
std::optional<qint64> sayiCevabi(const json::Value& cevap);

} // namespace tercih_sorulari
