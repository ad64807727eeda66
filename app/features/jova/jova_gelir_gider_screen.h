#pragma once
// "Simülatör gelir-gider": one calendar month of what the simulator tables
// earned, the share owed to the firms whose machines stand in the venue,
// what stays with the venue, and the payments recorded to each firm; the
// road to the payment dialog and to a per-table detail window. Every figure
// is computed from the store at each build.

#include "data/jova_kira.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "features/shell/temel_dialog.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class DareStore;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace jova_gelir {

// The rows of one firm (or of the venue's own machines) in a month, with
// the firm's balance over all months.
struct FirmaGrubu
{
    // The balance key: the firm's account id when known, else its name;
    // empty for the venue's own machines.
    QString anahtar;
    // The name shown; empty for the venue's own machines.
    QString ad;
    std::vector<SimGelirSatiri> satirlar;
    qint64 birikmis = 0; // accrued over all months
    qint64 odenen = 0;   // paid, as counted for the balance

    bool kendi() const { return anahtar.isEmpty() && ad.isEmpty(); }
    QString gorunenAd() const;
    template <typename F>
    qint64 topla(F f) const
    {
        qint64 t = 0;
        for (const SimGelirSatiri& s : satirlar)
            t += f(s);
        return t;
    }
    qint64 gelir() const;
    qint64 gider() const;
    qint64 net() const { return gelir() - gider(); }
    qint64 kalan() const { return birikmis - odenen; }
    qint64 oneri() const { return kalan() >= 1 ? kalan() : 0; }
    QString firmaUid() const;
    QStringList kiraIds() const;
    QStringList makineler() const;
};

} // namespace jova_gelir

class JovaGelirGiderScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JovaGelirGiderScreen)

public:
    explicit JovaGelirGiderScreen(DareStore& d, QWidget* parent = nullptr);

    void yenile();
    int ayFarki() const { return _ayFarki; }
    void ayaGit(int fark);
    // The first day of the shown month.
    Tarih gosterilenAy() const;
    const std::vector<jova_gelir::FirmaGrubu>& gruplar() const { return _gruplarSon; }
    // Rebuilds asked for, and those that built the page anew.
    int cizimSayisi() const { return _cizimSayisi; }
    int kurulumSayisi() const { return _kurulumSayisi; }

    QPushButton* odemeDugmesi() const { return _odeme; }
    QPushButton* oncekiDugmesi() const { return _onceki; }
    QPushButton* sonrakiDugmesi() const { return _sonraki; }
    QLabel* ayYazisi() const { return _ayYazi; }

    // 59 → "59 dk", 75 → "1 sa 15 dk", 125 → "2 sa 05 dk".
    static QString _sure(qint64 dakika);
    static std::vector<jova_gelir::FirmaGrubu> _gruplar(const std::vector<SimGelirSatiri>& satirlar,
                                       const SiraliHarita<QString, JovaKiraIslemleri::SimFirmaBakiyesi>& bakiyeler);
    // "03.2025"
    static QString ayMetni(const Tarih& ay);

    // The payment dialog; modal, then the notice of a saved payment.
    static void _odemePenceresi(QWidget* baglam, DareStore& d, const std::vector<jova_gelir::FirmaGrubu>& gruplar,
                                std::optional<QString> secili = std::nullopt);
    // The detail window of one row; its "Ödeme kapama" opens the payment
    // dialog once it has closed.
    static void _detayAc(QWidget* baglam, DareStore& d, const std::vector<jova_gelir::FirmaGrubu>& gruplar,
                         const SimGelirSatiri& satir, const Tarih& ay);

private:
    void planla();

    DareStore& _d;
    int _ayFarki = 0;
    std::vector<jova_gelir::FirmaGrubu> _gruplarSon;
    QWidget* _govde = nullptr;
    QVBoxLayout* _govdeDuzeni = nullptr;
    QPushButton* _odeme = nullptr;
    QPushButton* _onceki = nullptr;
    QPushButton* _sonraki = nullptr;
    QLabel* _ayYazi = nullptr;
    bool _planli = false;
    int _cizimSayisi = 0;
    int _kurulumSayisi = 0;
    QString _imza;
};

namespace jova_gelir {

// The panel of one group: its machines as a table, the total line, and
// the payments to the firm.
class FirmaPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FirmaPaneli)

public:
    // `odemeler`: the firm's payments, newest first; `gruplar`: all groups
    // of the month as the page has them when a dialog opens.
    FirmaPaneli(DareStore& d, const FirmaGrubu& grup, const std::vector<json::Object>& odemeler, const Tarih& ay,
                 std::function<std::vector<FirmaGrubu>()> gruplar, QWidget* parent = nullptr);
    // "ödenecek kalan 120 TL", "borç yok", "fazla ödenen 30 TL".
    static QString bakiyeYazi(qint64 kalan);
};

// One payment line of a firm.
class OdemeSatiri final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OdemeSatiri)

public:
    enum class Renk { yok, basari, uyari, soluk };
    struct Durum
    {
        QString metin;
        Renk renk = Renk::yok;
        friend bool operator==(const Durum&, const Durum&) = default;
    };
    // `kasadaCevaplanir`: firm-reported payments are answered on this register.
    OdemeSatiri(const json::Object& odeme, bool kasadaCevaplanir, QWidget* parent = nullptr);
    static Durum durum(const json::Object& odeme, bool kasadaCevaplanir);
    // The amount drawn muted (and struck through when disputed).
    static bool soluk(const json::Object& odeme);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    struct Hucre
    {
        QString metin;
        QRgb renk;
        Qt::Alignment hiza;
    };
    std::vector<Hucre> _hucreler;
    bool _ustuCizili = false;
};

// The per-table detail window of a month.
class SimDetayPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimDetayPenceresi)

public:
    SimDetayPenceresi(DareStore& d, const std::vector<FirmaGrubu>& gruplar, const SimGelirSatiri& satir, const Tarih& ay,
                       QWidget* parent = nullptr);
    bool odemeIstendi() const { return _odemeIstendi; }
    QPushButton* odemeDugmesi() const { return _odeme; }

private:
    bool _odemeIstendi = false;
    QPushButton* _odeme = nullptr;
};

} // namespace jova_gelir
