#pragma once
// The venue's token machines: a press on a number sells that many tokens
// into the till, a sale can be taken back for two minutes, and the counter
// read off a machine is held against the tokens the register sold.

#include "core/billing/bill_kayitlari.h"
#include "data/kol_modelleri.h"

#include <QWidget>

#include <optional>
#include <vector>

class AppSettings;
class DareStore;
class JetonKarti;
class QPushButton;
class QTimer;
class QVBoxLayout;
class YontemSecici;

class JetonScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JetonScreen)

public:
    JetonScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    // Redraws now; notifications ask for one on the event loop.
    void yenile();
    // The next redraw builds every part anew.
    void yenidenKur() { _renkImza.clear(); }
    QList<JetonKarti*> kartlar() const;
    JetonKarti* kart(const QString& makineId) const;
    QPushButton* ekleDugmesi() const { return _ekle; }
    PayMethod odeme() const { return _odeme; }
    void odemeSec(PayMethod y);

    void _sat(const JetonMakine& m, qint64 adet);
    void _sayac(const JetonMakine& m);
    void _duzenle(const std::optional<JetonMakine>& m);
    void _sil(const JetonMakine& m);

private:
    void planla();
    void _geriAl(const QString& hareketId);
    QWidget* _okumalar(const std::vector<const SayacOkuma*>& okumalar);
    QWidget* _ustParca(qint64 donemSatisi, qint64 aktifSayisi);
    QWidget* _kartParcasi(const QList<JetonMakine>& makineler, bool yonetici);

    DareStore& _d;
    AppSettings& _a;
    PayMethod _odeme = PayMethod::nakit;
    QPushButton* _ekle = nullptr;
    QWidget* _govde = nullptr;
    QVBoxLayout* _govdeDuzeni = nullptr;
    QWidget* _ust = nullptr;
    YontemSecici* _odemeSecici = nullptr;
    QWidget* _kartAlani = nullptr;
    QWidget* _okumaPaneli = nullptr;
    QString _renkImza, _ustImza, _kartImza, _okumaImza;
    QVBoxLayout* _tasiyici;
    QTimer* _planlayici;
};
