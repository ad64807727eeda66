#pragma once
// A column chart on a common base line, labels under every k-th column.

#include "features/shell/dare_renk.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class SutunGrafik final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SutunGrafik)

public:
    SutunGrafik(const QList<double>& degerler, const QStringList& etiketler, int yukseklik,
                std::optional<QRgb> renk = {}, std::function<QString(int)> ipucu = {}, QWidget* parent = nullptr);

    // At most about twelve labels: every k-th column, k = ⌈n / 12⌉ in 1..1000.
    static int etiketAdimi(int n);
    // Bar height: value × h / max, between 0 and h; 0 when max is not above 0.
    static double cubukYuksekligi(double deger, double enBuyuk, double yukseklik);
    static bool bosMu(const QList<double>& degerler);

protected:
    void paintEvent(QPaintEvent* olay) override;
    bool event(QEvent* olay) override;

private:
    QList<double> _degerler;
    QStringList _etiketler;
    int _h;
    QRgb _renk;
    std::function<QString(int)> _ipucu;
};
