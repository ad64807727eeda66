#pragma once
// The number field of every form: right-aligned figures with a unit, comma
// or point as the decimal mark. A count or other number reports only what it
// accepts, so the owner keeps its last good value while the user is typing
// something else. A money field reads what a cashier types ("1.500,50"),
// reports kuruş, and tells its owner when the text does not read, showing
// under the figures the amount it will use or why there is none.

#include "core/money/money.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

class SayiKutusu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SayiKutusu)

public:
    struct Ayar
    {
        QString sonek;         // "TL", "dk", "adet" …; empty for none
        int genislik = 0;      // fixed width; 0 fills the space given
        bool negatifOlur = false;
        bool ondalikOlur = true;
        QString etiket;        // label above the figures; empty for none
        bool etkin = true;
        // The largest size of a number that is not money; a key that would
        // go past it is not taken. Money is bounded by money::enBuyukTutar.
        double enFazla = 999'999'999;
    };
    // The largest count of things a venue types in one field: pieces of a
    // product, banknotes of one kind.
    static constexpr double enFazlaAdet = 99'999;

    using Dinleyici = std::function<void(std::optional<double>)>;
    // Told of every edit of a money field: the amount, or none while the
    // field is empty or its text does not read.
    using ParaDinleyici = std::function<void(std::optional<qint64> kurus)>;

    SayiKutusu(std::optional<double> deger, Dinleyici dinleyici, const Ayar& ayar, QWidget* parent = nullptr);
    // A money field; `ayar.ondalikOlur` and `ayar.enFazla` do not apply.
    static SayiKutusu* paraKutusu(std::optional<qint64> kurus, ParaDinleyici dinleyici, const Ayar& ayar,
                                  QWidget* parent = nullptr);

    // The owner's new value. Text the user is typing that already means the
    // same number is left alone.
    void degerAyarla(std::optional<double> deger);
    void kurusAyarla(std::optional<qint64> kurus);

    QLineEdit* alan() const { return _alan; }
    QString metin() const;
    bool paraMi() const { return _para; }
    // A money field's reading of its text.
    money::Okuma okuma() const;
    // Whether the text means a value the field reports (an empty field
    // does: it means none).
    bool okunuyor() const;
    // The line under a money field: the amount it will use, or why none.
    QString ipucu() const;

    // "" for none, "12" for 12.0, "12,5" for 12.5.
    static QString gosterim(std::optional<double> deger);
    // The number a text means (comma read as point), or nothing.
    static std::optional<double> sayiOku(const QString& metin);
    // What an edit reports: nothing when it is not to be reported, else the
    // value (which is itself none for an empty field or a lone "-").
    static std::optional<std::optional<double>> duzenlemeSonucu(const QString& metin, bool negatifOlur,
                                                                bool ondalikOlur);
    // The line under a money field for a reading.
    static QString ipucuMetni(const money::Okuma& okuma);

Q_SIGNALS:
    // The text began or stopped meaning a value (see okunuyor); the owner
    // keeps its action off while it does not.
    void okunurlukDegisti(bool okunuyor);

private:
    // A number field whose text does not read is marked, as a money field
    // is by its line.
    void isaretGuncelle();

    SayiKutusu(bool para, const QString& metin, const Ayar& ayar, QWidget* parent);
    void duzenlendi(const QString& metin);
    void ipucuGuncelle();
    bool eventFilter(QObject* nesne, QEvent* olay) override;

    bool _para;
    Dinleyici _dinleyici;
    ParaDinleyici _paraDinleyici;
    Ayar _ayar;
    std::optional<double> _verilen;
    std::optional<qint64> _verilenKurus;
    QLineEdit* _alan;
    QLabel* _sonek = nullptr;
    QLabel* _ipucu = nullptr;
    bool _okunuyor = true;
};
