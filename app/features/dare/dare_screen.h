#pragma once
// The cashier's floor: every station of the venue as a live card, in tabs
// by room and kind, in the chosen order, redrawn every 15 seconds and after
// every change of the store or the settings (one redraw per turn of the
// event loop however many changes arrive). Cards keep their identity by
// station id across redraws.

#include "core/tarih.h"
#include "features/dare/zemin_hesabi.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class DareStore;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QTimer;
class SuruklenenKart;
class ZeminParcasi;
class AkisDuzeni;

// One tab of the header: its label and, on a badge, its count.
class _Sekme final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_Sekme)

public:
    _Sekme(const Sekme& sekme, bool secili, std::function<void()> sec, QWidget* parent = nullptr);
    const QString& anahtar() const { return _sekme.anahtar; }
    const QString& etiket() const { return _sekme.etiket; }
    int sayi() const { return _sekme.sayi; }
    bool secili() const { return _secili; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    Sekme _sekme;
    bool _secili;
    std::function<void()> _sec;
};

class DareScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DareScreen)

public:
    static constexpr int yenilemeMs = 15000;
    static constexpr int panelSiniri = 1050;
    static constexpr int panelGenisligi = 300;

    explicit DareScreen(DareStore& d, QWidget* parent = nullptr);
    ~DareScreen() override;

    const Tarih& now() const { return _now; }
    const QString& seciliSekme() const { return _seciliSekme; }
    const ZeminPlani& plan() const { return _plan; }
    // Redraws since creation; a burst of notifications counts once.
    int yenilemeSayisi() const { return _yenileme; }

    // Rebuilds from the store at the unchanged clock now.
    void yenile();
    // The 15-second tick: the clock moves, then the floor redraws.
    void tik();

    QList<_Sekme*> sekmeler() const;
    // The cards in the order shown.
    QList<SuruklenenKart*> kartlar() const;
    SuruklenenKart* kart(const QString& masaId) const;
    int sutunSayisi() const { return _sutun; }
    QWidget* sagPanel() const;
    QLabel* jovaNotu() const { return _jovaNotu; }
    QTimer* zamanlayici() const { return _zamanlayici; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    class Izgara;
    void planla();
    void sekmeleriKur();
    void kartlariKur();
    void panelKur();
    void diz();

    DareStore& _d;
    Tarih _now;
    QString _seciliSekme;
    bool _duzenleme = false;
    ZeminPlani _plan;
    int _yenileme = 0;
    int _sutun = 1;

    QTimer* _zamanlayici;
    QTimer* _planlayici;
    QWidget* _baslik;
    AkisDuzeni* _sekmeDuzeni;
    QLabel* _jovaNotu;
    QHBoxLayout* _govde;
    QScrollArea* _kaydirma;
    Izgara* _izgara;
    QPointer<ZeminParcasi> _panel;
    QHash<QString, SuruklenenKart*> _kartlar;
    QList<SuruklenenKart*> _sira;
    QHash<QString, ZeminParcasi*> _jetonlar;
    QList<ZeminParcasi*> _jetonSira;
    QString _sekmeImzasi;
};

namespace dare_screen {

// A click on a station, from its card or the request panel: the bill of an
// open session, the notice of a station in maintenance, else the
// open-session dialog with the station's pending client time request.
// bitti runs once the page or dialog has closed, when baglam still exists.
void psyeDokun(QWidget* baglam, DareStore& d, const Station& s, std::function<void()> bitti = {});

} // namespace dare_screen
