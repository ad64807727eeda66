#pragma once
// Staff time at the register: who is at work today, the weekly plan, the
// handover of the till between shifts and the work and wage report. One
// class per tab; the screen holds the chips and redraws the tab in view
// once per turn of the event loop after the store or the settings change.

#include "data/kullanici.h"

#include <QList>
#include <QWidget>

#include <array>

class AppSettings;
class BugunSekmesi;
class CalismaSekmesi;
class DareStore;
class DevirSekmesi;
class PlanSekmesi;
class QLayout;
class QTimer;
class QVBoxLayout;
class Secim;

class VardiyaScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VardiyaScreen)

public:
    static inline const std::array<QString, 4> sekmeAdlari{
        QStringLiteral("Bugün"), QStringLiteral("Haftalık plan"), QStringLiteral("Vardiya devri"),
        QStringLiteral("Çalışma ve ücret")};

    VardiyaScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    int seciliSekme() const { return _secili; }
    void sekmeSec(int i);
    // Redraws the tab in view now.
    void yenile();

    QList<Secim*> cipler() const { return _cipler; }
    BugunSekmesi* bugun() const { return _bugun; }
    PlanSekmesi* plan() const { return _plan; }
    DevirSekmesi* devir() const { return _devir; }
    CalismaSekmesi* calisma() const { return _calisma; }

    // The active users, in the stored order.
    static QList<Kullanici> _personel(const AppSettings& a);
    // 45 → "45 dk", 75 → "1 sa 15 dk", 120 → "2 sa".
    static QString _sure(qint64 dakika);
    static QString gunAdi(int gun);  // 1 = "Pazartesi"
    static QString gunKisa(int gun); // 1 = "Pzt"
    // Makes Tab run over the widgets under `l` in the order its layouts
    // place them, whatever order they were built in.
    static void sekmeSirasiKur(const QLayout* l);

private:
    void planla();

    const DareStore& _d;
    AppSettings& _a;
    int _secili = 0;
    QTimer* _planlayici;
    QList<Secim*> _cipler;
    QVBoxLayout* _sekmeYeri;
    BugunSekmesi* _bugun;
    PlanSekmesi* _plan;
    DevirSekmesi* _devir;
    CalismaSekmesi* _calisma;
};
