#pragma once
// The logo: the mark, the word "zelvanto", the venue type's badge and
// tagline, and for the simulator look a chequered stripe.

#include <QRgb>
#include <QWidget>

class ZelvantoLogo final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZelvantoLogo)

public:
    ZelvantoLogo(QRgb yaziRengi, QRgb ikinciRenk, qreal olcek = 1, QWidget* parent = nullptr);
};

// The badge of a venue type: white label on its brand colour or gradient.
class PaketRozeti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaketRozeti)

public:
    PaketRozeti(const QString& paket, qreal olcek = 1, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QString _paket;
    qreal _olcek;
};
