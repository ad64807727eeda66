#pragma once
// The fields and small texts the tariff screen's panels share.

#include <QString>
#include <Qt>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QWidget;
class SayiKutusu;

namespace fiyat {

// A lira field. Tells kuruş, or none for an emptied field; while the text
// does not read as an amount it tells nothing, so the last good value stays.
SayiKutusu* liraAlani(std::optional<qint64> kurus, std::function<void(std::optional<qint64>)> degisti,
                      const QString& sonek, bool eksiOlur = false, int genislik = 0, const QString& etiket = {});

// A field of whole, non-negative numbers (minutes, percent); none when emptied.
SayiKutusu* sayiAlani(std::optional<qint64> deger, std::function<void(std::optional<qint64>)> degisti,
                      const QString& sonek, int genislik = 0, const QString& etiket = {});

// Puts a value into a field the user is not typing in; the field with the
// focus keeps what is being typed.
void alaniTazele(SayiKutusu* alan, std::optional<qint64> deger);
void liraAlaniniTazele(SayiKutusu* alan, std::optional<qint64> kurus);

// A drop-down as tall as the fields beside it, in their type size.
QComboBox* secimListesi();

// The small muted note on the tabs whose changes need no "Kaydet".
QLabel* _hemenNotu();

// A numbered section heading and its muted explanation.
QWidget* bolumBasligi(const QString& baslik, const QString& aciklama);
QLabel* aciklama(const QString& metin);
// A table cell of text in a row of lira fields: level with the figures,
// not with the middle of the field and the amount line under it.
QLabel* alanHizali(const QString& metin, bool kalin = false, Qt::Alignment yatay = Qt::AlignLeft);

// A panel whose long subtitle wraps to the panel's width.
QWidget* panel(const QString& baslik, const QString& altBaslik, QWidget* govde, QWidget* sondaki = nullptr);

} // namespace fiyat
