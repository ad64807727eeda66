#pragma once
// The change calculator under the payment panel: the cashier types what the
// guest handed over and sees the change or what is still missing.

#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;
class Secim;

namespace para_ustu {

// Money typed the Turkish or the international way, in kuruş. With a comma
// the points group thousands ("1.250,75"); without one, several points or a
// point before exactly three digits group thousands ("1.250" is 1250 lira),
// a single other point is the decimal mark ("12.5"). Nothing for an empty,
// unreadable or negative text.
std::optional<qint64> verilenParaCoz(const QString& metin);

// What a chip writes into the field: "50" for 5000, "12,50" for 1250.
QString alanMetni(qint64 kurus);

} // namespace para_ustu

class ParaUstu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ParaUstu)

public:
    static constexpr std::array<int, 3> banknotlar{50, 100, 200};

    explicit ParaUstu(qint64 odenecek, QWidget* parent = nullptr);

    // A new amount due keeps what was typed.
    void odenecekAyarla(qint64 odenecek);

    QLineEdit* alan() const { return _alan; }
    QString sonucEtiketi() const;
    QString sonucTutari() const;
    bool sonucGorunur() const;
    // Chips in order: "Tam", "50 TL", "100 TL", "200 TL", "Temizle".
    QList<Secim*> cipler() const { return _cipler; }

private:
    void guncelle();
    void yaz(qint64 kurus);

    qint64 _odenecek;
    QLineEdit* _alan;
    QList<Secim*> _cipler;
    QWidget* _sonuc;
    QLabel* _sonucEtiketi;
    QLabel* _sonucTutari;
};
