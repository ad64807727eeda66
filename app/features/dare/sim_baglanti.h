#pragma once
// The line on a client station's card that tells whether its agent is
// connected: a link or a broken link and one short text.

#include <QWidget>

class SimBaglanti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimBaglanti)

public:
    // koyu: drawn on the dark simulator card; pc: the station is a PC.
    SimBaglanti(bool bagli, bool koyu, bool pc, QWidget* parent = nullptr);
    void ayarla(bool bagli, bool koyu, bool pc);

    QString metin() const;
    QColor renk() const;
    bool bagli() const { return _bagli; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    bool _bagli;
    bool _koyu;
    bool _pc;
};
