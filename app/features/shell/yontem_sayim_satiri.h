#pragma once
// One line of a cash count per payment method: what was counted, and, when
// the expected amount may be shown, whether the two agree.

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class SayiKutusu;

class YontemSayimSatiri final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YontemSayimSatiri)

public:
    // Amounts in kuruş; the counted one is none while nothing readable is
    // typed.
    YontemSayimSatiri(const QString& baslik, const QString& not_, std::optional<qint64> sayilan,
                      std::function<void(std::optional<qint64>)> degisince, std::optional<qint64> beklenen,
                      QWidget* parent = nullptr);

    // The counted amount changed outside (the owner's echo).
    void sayilanAyarla(std::optional<qint64> sayilan);

    enum class Durum { sayilmadi, tutuyor, fark };
    struct Sonuc
    {
        QString metin;
        Durum durum;
    };
    // "Olması gereken 1.500 TL · fark −50 TL" and how it is to be coloured.
    static Sonuc sonucSatiri(qint64 beklenen, std::optional<qint64> sayilan);

    SayiKutusu* kutu() const { return _kutu; }
    QString sonucMetni() const;

private:
    void sonucuGuncelle(std::optional<qint64> sayilan);

    std::function<void(std::optional<qint64>)> _degisince;
    std::optional<qint64> _beklenen;
    SayiKutusu* _kutu;
    QLabel* _sonuc = nullptr;
};
