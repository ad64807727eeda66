#pragma once
// One of the three buttons of the program's title bar. The close button
// turns red under the pointer, the others take the neutral fill.

#include "features/shell/simgeler.h"

#include <QAbstractButton>

class PencereDugmesi final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PencereDugmesi)

public:
    static constexpr QRgb kapatmaRengi = 0xFFE81123;

    PencereDugmesi(Simge simge, bool kapatmaMi, QWidget* parent = nullptr);
    bool uzerindeMi() const { return _uzerinde; }
    QSize sizeHint() const override { return QSize(46, 32); }

protected:
    void enterEvent(QEnterEvent* olay) override;
    void leaveEvent(QEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;

private:
    Simge _simge;
    bool _kapatma;
    bool _uzerinde = false;
};
