#pragma once
// The venue's game controllers: the number written on each, where it is,
// its state, which ones a running session uses, the open faults, and each
// controller's tests and faults.

#include "data/kol_modelleri.h"

#include <QIcon>
#include <QRgb>
#include <QWidget>

#include <memory>
#include <optional>

struct Ariza;

class DareStore;
class QPushButton;
class KolSatirlari;
class QTimer;
class QVBoxLayout;

class KollarScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KollarScreen)

public:
    explicit KollarScreen(DareStore& d, QWidget* parent = nullptr);

    // Redraws now; notifications ask for one on the event loop.
    void yenile();
    std::optional<KolDurumu> filtre() const { return _filtre; }
    void filtreAyarla(std::optional<KolDurumu> f);
    QPushButton* testDugmesi() const { return _testDugmesi; }
    QPushButton* ekleDugmesi() const { return _ekleDugmesi; }

    // The codes of a series of `adet` controllers from `kod` on, skipping
    // codes that any controller has.
    static QStringList _seriKodlar(const DareStore& d, const QString& kod, int adet);
    static QRgb _renk(KolDurumu durum);

    void _kolMenu(const Kol& k);
    void _ata(const Kol& k);
    void _sil(const Kol& k);
    void _gecmis(const Kol& k);
    void _testSec();
    void _duzenle(const std::optional<Kol>& k);
    void _ariza(const Kol& k);
    void _coz(const Ariza& a);
    // The test of one controller (none: not registered).
    void _test(const std::optional<Kol>& k);

private:
    void planla();
    // The cards; none when they would show what `onceki` stands for.
    QWidget* _ozet(QString* imza, const QString& onceki);
    QStringList _eksikMasalar() const;
    QWidget* _uyari(const QStringList& eksik);
    QWidget* _filtreler();
    void _liste();
    void _masalar();
    QWidget* _masaSatiri(const QString& baslik, const QList<Kol>& kollar);
    QWidget* _acikArizalar();

    DareStore& _d;
    std::optional<KolDurumu> _filtre;
    QPushButton* _testDugmesi;
    QPushButton* _ekleDugmesi;
    QWidget* _govde = nullptr;
    QWidget* _ozetW = nullptr;
    QWidget* _uyariYeri = nullptr;
    QWidget* _filtreW = nullptr;
    QWidget* _alt = nullptr;
    std::shared_ptr<KolSatirlari> _listeSatirlari;
    std::shared_ptr<KolSatirlari> _masaSatirlari;
    QString _tema, _ozetImza, _uyariImza, _filtreImza, _arizaImza;
    struct
    {
        QIcon test, ata, kalem, cop;
    } _simgeler;
    QVBoxLayout* _tasiyici;
    QTimer* _planlayici;
};
