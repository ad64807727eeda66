#pragma once
// One line of plain text cut with an ellipsis when it does not fit; the
// whole text is its tooltip.

#include <QWidget>

class KisaltilanYazi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KisaltilanYazi)

public:
    explicit KisaltilanYazi(const QString& metin, QWidget* parent = nullptr);
    QString metin() const { return _metin; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QString _metin;
};
