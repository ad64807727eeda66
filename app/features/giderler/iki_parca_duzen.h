#pragma once
// Two parts side by side in given shares when the width allows, else one
// above the other. The back-office screens put a list beside its panel or
// its detail with it.

#include <QWidget>

class QBoxLayout;

class IkiParcaDuzen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IkiParcaDuzen)

public:
    struct Ayar
    {
        int esik = 1000;          // side by side from this width on
        int birinciPay = 1;
        int ikinciPay = 1;
        bool darIkinciUstte = false; // narrow: the second part above the first
        int ara = 16;
    };
    IkiParcaDuzen(QWidget* birinci, QWidget* ikinci, const Ayar& ayar, QWidget* parent = nullptr);

    bool yanYana() const { return _yanYana; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void diz(bool yanYana);

    QWidget* _birinci;
    QWidget* _ikinci;
    Ayar _ayar;
    QBoxLayout* _duzen;
    bool _yanYana = true;
};
