#pragma once
// What waits for the cashier beside the secondary register's tables: guests'
// QR orders and calls, client stations' calls, continue requests and orders,
// open quick sales, appointments about to begin and the waiting list; and
// the token-machine card. All of it is built from the last status document;
// every button is one command of the main register or one of the hall's
// flows.

#include "core/json.h"
#include "core/tarih.h"

#include <QList>
#include <QRgb>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class Secim;

namespace ek_dare {

// What the panel's buttons do; the hall screen fills it in.
struct PanelEylemleri
{
    bool bagli = false;
    Tarih simdi;
    std::function<void(const QString& tur, const json::Object& veri, const QString& tamam)> sonuc2;
    std::function<void(const json::Object& masa)> hesap;
    std::function<void(const json::Object& randevu)> randevuGeldi;
    std::function<void(const json::Object& bekleyen)> bekleyeniMasayaAl;
    std::function<void()> bekleyenEkle;
};

struct KartDugmesi
{
    QString etiket;
    QRgb renk;
    std::function<void()> eylem;
};

// A section heading: the title in its colour, a badge with the count from
// 1 up, and `sag` at the right end.
QWidget* baslik(const QString& baslik, qsizetype sayi, QRgb renk, QWidget* sag = nullptr);
// A bordered item card; every button is disabled while not connected.
QWidget* kart(const QString& baslik, const QString& alt, const QList<KartDugmesi>& dugmeler, bool bagli,
              std::optional<QRgb> kenar = std::nullopt, std::optional<QRgb> arka = std::nullopt);

// The panel, or nullptr when it has nothing to show.
QWidget* simPaneli(const json::Object& durum, const PanelEylemleri& e);

class TalepJetonKarti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TalepJetonKarti)

public:
    using Eylem = std::function<void(const QString& yontem)>;

    // `secilen` is the method the cashier chose on this card before it was
    // drawn again.
    TalepJetonKarti(const json::Object& makine, const std::optional<QString>& jetonYontemi, Eylem sat, Eylem geriAl,
                const QString& secilen = QStringLiteral("nakit"), QWidget* parent = nullptr);

    QString yontem() const;
    const QString& secilen() const { return _secilen; }
    void secilenAyarla(const QString& y);
    QPushButton* arti() const { return _arti; }
    QPushButton* eksi() const { return _eksi; }
    QList<Secim*> cipler() const { return _cipler; }
    QLabel* yontemYazisi() const { return _yontemYazisi; }

Q_SIGNALS:
    void secildi(const QString& yontem);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    std::optional<QString> _sabit;
    QString _secilen;
    QPushButton* _arti;
    QPushButton* _eksi;
    QList<Secim*> _cipler;
    QLabel* _yontemYazisi = nullptr;
};

} // namespace ek_dare
