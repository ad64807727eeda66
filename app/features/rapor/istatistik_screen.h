#pragma once
// "İstatistik": what the venue earned in a chosen period and how — income,
// expenses, bills, hours and occupancy, where the money came from and how
// it was paid, turnover per day, and the module-gated comparison, income
// per table and outage list. Figures are worked out on every redraw.

#include "data/isletme_modelleri.h"
#include "features/shell/donem.h"

#include <QWidget>

#include <optional>

class AppSettings;
class DareStore;
class QTimer;
class QVBoxLayout;
struct KesintiKaydi;

class IstatistikScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IstatistikScreen)

public:
    IstatistikScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);
    ~IstatistikScreen() override;

    // Rebuilds now; notifications ask for one on the event loop.
    void yenile();
    void aralikSec(HazirAralik a, const std::optional<ortak::Aralik>& ozel);
    void karsilastirmaSec(KarsilastirmaTuru t);
    // The outage list's button.
    void kesintiDegistir(const KesintiKaydi& k);

    ortak::Aralik aralik() const;
    int yenilemeSayisi() const { return _yenileme; }
    QWidget* icerik() const { return _icerik; }

private:
    void planla();
    QWidget* govdeYap();
    bool yetkili() const;

    DareStore& _d;
    AppSettings& _a;
    HazirAralik _hazir;
    std::optional<ortak::Aralik> _ozel;
    KarsilastirmaTuru _karsilastirma = KarsilastirmaTuru::onceki;

    QVBoxLayout* _dis;
    QWidget* _sayfa = nullptr;
    std::optional<bool> _sayfaYetkili;
    QVBoxLayout* _govde = nullptr;
    QWidget* _aralikSecici = nullptr;
    QString _aralikAnahtari;
    QWidget* _icerik = nullptr;
    QTimer* _zamanlayici;
    int _yenileme = 0;
};
