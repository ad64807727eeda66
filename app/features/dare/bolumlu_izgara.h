#pragma once
// The header of one section of a mixed venue's floor: the family's icon and
// title, how many of its stations are taken and free, and a divider that
// fills the rest of the row.

#include "features/dare/zemin_hesabi.h"

#include <QWidget>

class BolumBasligi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BolumBasligi)

public:
    static constexpr int yukseklik = 24;
    // Space above every header but the first, and below each.
    static constexpr int ustBosluk = 14;
    static constexpr int altBosluk = 8;

    explicit BolumBasligi(QWidget* parent = nullptr);
    void ayarla(BolumTuru tur, const QString& baslik, int dolu, int bos);

    const QString& baslik() const { return _baslik; }
    // "<n> dolu · <m> boş".
    QString sayilar() const;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    BolumTuru _tur = BolumTuru::konsol;
    QString _baslik;
    int _dolu = 0;
    int _bos = 0;
};
