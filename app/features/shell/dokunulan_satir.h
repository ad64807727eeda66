#pragma once
// A table row that opens something: a tap, or Space or Enter while it has
// the focus, runs its action. Buttons inside the row keep their own clicks.

#include <QAbstractButton>

#include <functional>

class DokunulanSatir final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DokunulanSatir)

public:
    DokunulanSatir(QWidget* icerik, std::function<void()> dokununca, QWidget* parent = nullptr);
    QWidget* icerik() const { return _icerik; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QWidget* _icerik;
};
