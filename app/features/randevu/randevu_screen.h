#pragma once
// The appointments screen: a table or a room booked ahead, perhaps with a
// deposit, then marked arrived, not arrived or cancelled. Above the table
// stands the day's timeline, the week or the month; the state is only the
// chosen day, view and filter.

#include "data/randevu_modelleri.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class AppSettings;
class DareStore;
class QCheckBox;
class QPushButton;
class QVBoxLayout;
class RandevuCizelgesi;
class RandevuHaftasi;
class RandevuAyi;
class RandevuTablosu;
struct RandevuSatiri;

class RandevuScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RandevuScreen)

public:
    enum class Gorunum { gun, hafta, ay, yaklasan };

    RandevuScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    // The period of a view: its start and exclusive end.
    static std::pair<Tarih, Tarih> _aralik(Gorunum g, const QDate& gun, const QDate& bugun);
    static QString _aralikYazisi(Gorunum g, const QDate& gun);
    // The chosen day one period on (+1) or back (−1).
    static QDate _kaydir(Gorunum g, const QDate& gun, int adim);
    static bool _gorunur(const Randevu& r, const std::optional<RandevuDurumu>& filtre, bool iptaller);
    // The text of the summary: "<n> randevu · bekleyen kapora <amount>".
    static QString ozetYazisi(const QList<Randevu>& donem);

    RandevuSatiri _satir(const Randevu& r) const;
    QString _yerAdi(const Randevu& r) const;

    // Redraws now; notifications ask for one on the event loop.
    void yenile();

    const QDate& gun() const { return _gun; }
    Gorunum gorunum() const { return _gorunum; }
    const std::optional<RandevuDurumu>& filtre() const { return _filtre; }
    void gorunumSec(Gorunum g);
    void gunSec(const QDate& gun);
    void filtreSec(const std::optional<RandevuDurumu>& filtre);
    void iptalleriGoster(bool goster);

    RandevuCizelgesi* cizelge() const { return _cizelge; }
    RandevuHaftasi* hafta() const { return _hafta; }
    RandevuAyi* ay() const { return _ay; }
    RandevuTablosu* tablo() const { return _tablo; }
    QPushButton* ekleDugmesi() const { return _ekle; }

    // The flows; each waits for its dialogs.
    void _duzenle(const std::optional<Randevu>& r, const std::optional<Tarih>& baslangic = std::nullopt,
                  const std::optional<QString>& masaId = std::nullopt);
    void _iptal(const Randevu& r);
    void _gelmedi(const Randevu& r);
    void _geldi(const Randevu& r);

private:
    void planla();
    // Runs `f` on the next turn of the event loop while the screen lives:
    // the widget that was tapped may be rebuilt under the dialog.
    void sonra(std::function<void()> f);
    QWidget* ustSatir();
    QWidget* durumSatiri(const QList<Randevu>& donem);
    QWidget* govde(const QList<Randevu>& gorunen);
    Tarih yeniBaslangic() const;

    DareStore& _d;
    AppSettings& _a;
    QDate _gun;
    Gorunum _gorunum = Gorunum::gun;
    std::optional<RandevuDurumu> _filtre;
    bool _iptaller = false;

    class QTimer* _planlayici;
    QPushButton* _ekle;
    QVBoxLayout* _degisen;
    QWidget* _bos;
    QWidget* _tabloKutusu;
    RandevuTablosu* _tablo;
    RandevuCizelgesi* _cizelge = nullptr;
    RandevuHaftasi* _hafta = nullptr;
    RandevuAyi* _ay = nullptr;
};
