#pragma once
// A layout that lays its items in a row and wraps to the next line when the
// row is full: chips, tiles, anything that should flow.

#include <QLayout>
#include <QList>

class AkisDuzeni final : public QLayout
{
public:
    explicit AkisDuzeni(QWidget* parent = nullptr, int yatayAra = 8, int dikeyAra = 8);
    ~AkisDuzeni() override;

    void addItem(QLayoutItem* oge) override;
    int count() const override { return int(_ogeler.size()); }
    QLayoutItem* itemAt(int i) const override { return _ogeler.value(i); }
    QLayoutItem* takeAt(int i) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override { return diz(QRect(0, 0, genislik, 0), true); }
    void setGeometry(const QRect& alan) override;
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;

private:
    int diz(const QRect& alan, bool sadeceOlc) const;

    QList<QLayoutItem*> _ogeler;
    int _yatay;
    int _dikey;
};
