#pragma once
// The end of the day: the period since the last day end, where it should
// end, the cash put in or taken out by hand, the day report, the count and
// the close, and the past day ends. It keeps nothing of its own but the
// count being typed; everything else is read from the store on each redraw.

#include "core/tarih.h"

#include <QWidget>

#include <functional>

class AppSettings;
class DareStore;
class QLabel;
class QTimer;
class QVBoxLayout;
class SayimPaneli;

class GunSonuScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GunSonuScreen)

public:
    GunSonuScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);
    ~GunSonuScreen() override;

    // "Bu rapor son gün sonundan (…) şu ana kadardır · 26 saat 5 dk."
    static QString gunSonuAciklama(const DareStore& d);

    // Redraws now; notifications ask for one redraw on the next turn of the
    // event loop however many come.
    void yenile();
    int yenilemeSayisi() const { return _yenileme; }

    SayimPaneli* sayimPaneli() const { return _panel; }
    QLabel* altBaslik() const { return _altBaslik; }
    // The main column as last drawn.
    QWidget* anaSutun() const { return _icerik; }

private:
    // A part of the main column, built anew only when what it shows changed:
    // a sale that changes nothing in the period costs no widgets, and a
    // half-typed field or a focused chip elsewhere stays as it is.
    struct Parca
    {
        QWidget* kap = nullptr;
        QWidget* icerik = nullptr;
        QString imza;
    };
    void parcaKoy(Parca& p, const QString& imza, const std::function<QWidget*()>& yap);

    void planla();
    QWidget* bitisSecici(const struct BitisBilgisi& b);
    void bitisSec(std::optional<Tarih> bitis);
    void serbestBitis();
    void nakit(bool giris);

    DareStore& _d;
    AppSettings& _a;
    QTimer* _planlayici;
    QLabel* _altBaslik;
    QWidget* _ana;
    QWidget* _icerik;
    Parca _bitis, _acik, _rapor, _gecmis;
    SayimPaneli* _panel;
    int _yenileme = 0;
};
