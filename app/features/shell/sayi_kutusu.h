#pragma once
// The number field of every form: right-aligned figures with a unit, comma
// or point as the decimal mark. It reports only numbers it accepts, so the
// owner keeps its last good value while the user is typing something else.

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
    };
    using Dinleyici = std::function<void(std::optional<double>)>;

    SayiKutusu(std::optional<double> deger, Dinleyici dinleyici, const Ayar& ayar, QWidget* parent = nullptr);

    // The owner's new value. Text the user is typing that already means the
    // same number is left alone.
    void degerAyarla(std::optional<double> deger);

    QLineEdit* alan() const { return _alan; }
    QString metin() const;

    // "" for none, "12" for 12.0, "12,5" for 12.5.
    static QString gosterim(std::optional<double> deger);
    // The number a text means (comma read as point), or nothing.
    static std::optional<double> sayiOku(const QString& metin);
    // What an edit reports: nothing when it is not to be reported, else the
    // value (which is itself none for an empty field or a lone "-").
    static std::optional<std::optional<double>> duzenlemeSonucu(const QString& metin, bool negatifOlur,
                                                                bool ondalikOlur);

private:
    void duzenlendi(const QString& metin);
    bool eventFilter(QObject* nesne, QEvent* olay) override;

    Dinleyici _dinleyici;
    Ayar _ayar;
    std::optional<double> _verilen;
    QLineEdit* _alan;
    QLabel* _sonek = nullptr;
};
