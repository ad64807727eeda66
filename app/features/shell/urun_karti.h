#pragma once
// One product tile of the order picker: name and price; in the cart it is
// outlined in the accent with its quantity on a small disc.

#include "features/shell/secici_verileri.h"

#include <QWidget>

#include <functional>

class UrunKarti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UrunKarti)

public:
    static constexpr QSize boyut{156, 84};

    UrunKarti(const UrunOzeti& urun, std::function<qint64()> sepettekiAdet, std::function<void(int)> ekle,
              QWidget* parent = nullptr);
    const UrunOzeti& urun() const { return _urun; }
    // Reached with Down and Up from the search field: ringed in the deep
    // accent, so Enter's product is seen.
    void vurguAyarla(bool vurgu);
    bool vurgulu() const { return _vurgu; }
    QSize sizeHint() const override { return boyut; }

protected:
    void paintEvent(QPaintEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    UrunOzeti _urun;
    std::function<qint64()> _adet;
    std::function<void(int)> _ekle;
    bool _vurgu = false;
};
