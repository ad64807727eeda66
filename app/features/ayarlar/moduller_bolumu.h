#pragma once
// The modules the venue type offers, group by group, each with its switch,
// and the switches of a whole group.

#include "data/moduller.h"
#include "features/ayarlar/ayar_bolumu.h"

#include <QList>
#include <QMap>

class QGridLayout;
class QPushButton;

// One module: label and description, the accent colours while it is on,
// its switch or, for a coming-soon module, a lock and "Yakında".
class ModulKutusu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModulKutusu)

public:
    ModulKutusu(Modul m, AppSettings& a, QWidget* parent = nullptr);
    void yenile();
    Modul modul() const { return _m; }
    // Nothing for a coming-soon module.
    QCheckBox* anahtar() const { return _anahtar; }
    bool acikGorunuyor() const { return _acik; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    Modul _m;
    AppSettings& _a;
    bool _acik = false;
    QLabel* _ad;
    QLabel* _aciklama;
    QCheckBox* _anahtar = nullptr;
};

class ModullerBolumu final : public AyarBolumu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModullerBolumu)

public:
    ModullerBolumu(AppSettings& a, QWidget* parent = nullptr);
    void yenile() override;

    // Columns of boxes for a width: one per 300, one to five.
    static int sutunSayisi(int genislik);

    QLabel* ozet() const { return _ozet; }
    QList<ModulKutusu*> kutular() const { return _kutular; }
    ModulKutusu* kutu(Modul m) const;
    QPushButton* hepsiniAc(ModulGrubu g) const { return _ac.value(g); }
    QPushButton* hepsiniKapat(ModulGrubu g) const { return _kapat.value(g); }
    QList<QWidget*> basliklar() const { return _basliklar; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void yerlestir();

    AppSettings& _a;
    QLabel* _ozet;
    QList<ModulKutusu*> _kutular;
    QList<QWidget*> _basliklar;
    QMap<ModulGrubu, QGridLayout*> _izgaralar;
    QMap<ModulGrubu, QPushButton*> _ac, _kapat;
    int _sutun = 0;
};
