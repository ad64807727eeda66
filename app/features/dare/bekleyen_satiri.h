#pragma once
// One guest of the waiting list on the request panel: people, name, how
// long the guest has waited, whether a free table may be announced, what
// the guest bought while waiting, and the buttons to sell, to let the
// guest go, to write on WhatsApp and to seat the guest.

#include "core/tarih.h"
#include "data/randevu_modelleri.h"
#include "features/dare/sag_panel_simgeleri.h"

#include <QAbstractButton>
#include <QRgb>

class DareStore;
class PanelDugmesi;

// A small square button with an icon; its label is its tooltip.
class SimgeDugmesi final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimgeDugmesi)

public:
    SimgeDugmesi(PanelSimgesi simge, QWidget* parent = nullptr);
    // The label, shown as the tooltip.
    void etiketAyarla(const QString& etiket);
    QString etiket() const { return accessibleName(); }
    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    PanelSimgesi _simge;
};

class BekleyenSatiri final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BekleyenSatiri)

public:
    BekleyenSatiri(DareStore& d, QWidget* parent = nullptr);
    void ayarla(const Bekleyen& bekleyen, const Tarih& now, bool masaBos);

    const Bekleyen& bekleyen() const { return _bekleyen; }
    bool masaBos() const { return _masaBos; }
    // What the rows under the name say ("" when not shown) and the colour of
    // the waiting time.
    QString bekleme() const;
    QRgb beklemeRengi() const;
    QString haberSatiri() const;
    QRgb haberRengi() const;
    QString hesapSatiri() const;
    // The icon buttons shown, left to right, then "Masaya al".
    QList<SimgeDugmesi*> dugmeler() const;
    PanelDugmesi* masayaAlDugmesi() const { return _masayaAl; }

    void urunSat();
    void hesabiAlGit();
    void siradanCikar();
    void haberVer();
    void masayaAl();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    void yerlestir();

    DareStore& _d;
    Bekleyen _bekleyen;
    Tarih _now;
    bool _masaBos = false;
    SimgeDugmesi* _sat;
    SimgeDugmesi* _git;
    SimgeDugmesi* _cikar;
    SimgeDugmesi* _whatsapp;
    PanelDugmesi* _masayaAl;
};
