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

// Money typed the Turkish or the international way, in kuruş: the one
// reader of typed money (money::tlOku), so the change shown here and the
// amounts the money fields take never read a text differently. Nothing for
// an empty, unreadable, negative or too large text.
std::optional<qint64> verilenParaCoz(const QString& metin);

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
    qint64 odenecek() const { return _odenecek; }
    // Whether the money typed pays the amount due: a text that reads as
    // money (within money::enBuyukTutar) and is not below it.
    bool karsilar() const;

    QLineEdit* alan() const { return _alan; }
    QString sonucEtiketi() const;
    QString sonucTutari() const;
    bool sonucGorunur() const;
    // The line under the field while its text is not an amount ("Tutar
    // okunamadı", "Tutar çok büyük"); hidden otherwise.
    QLabel* okunmazYazisi() const { return _okunmaz; }
    // Chips in order: "Tam", "50 TL", "100 TL", "200 TL", "Temizle".
    QList<Secim*> cipler() const { return _cipler; }

private:
    void guncelle();
    void yaz(qint64 kurus);
    // Once the cashier typed or picked an amount, the change (or what is
    // missing) is brought into view of the scrolling column it sits in.
    void sonucuGoster();

    qint64 _odenecek;
    QLineEdit* _alan;
    QList<Secim*> _cipler;
    QWidget* _sonuc;
    QLabel* _sonucEtiketi;
    QLabel* _sonucTutari;
    QLabel* _okunmaz;
};
