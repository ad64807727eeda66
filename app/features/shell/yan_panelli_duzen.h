#pragma once
// A main area with a side panel beside it when there is room, above it
// when there is not.

#include <QWidget>

class QScrollArea;

class YanPanelliDuzen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YanPanelliDuzen)

public:
    YanPanelliDuzen(QWidget* ana, QWidget* yan, int yanGenislik, bool yanSolda = false, QWidget* parent = nullptr);

    // Side by side from 420 pixels of main area on.
    static bool yanYanaMi(int genislik, int yanGenislik) { return genislik >= 420 + yanGenislik; }
    bool yanYana() const { return _yanYana; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void diz(bool yanYana);

    QWidget* _ana;
    QWidget* _yan;
    int _yanGenislik;
    bool _yanSolda;
    bool _yanYana = true;
    bool _dizildi = false;
    QScrollArea* _anaKaydirma;
    QScrollArea* _yanKaydirma;
    QScrollArea* _tekKaydirma;
    QWidget* _tekSutun;
};
