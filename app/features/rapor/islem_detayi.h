#pragma once
// What opens under a ledger row: the whole of a closed bill (lines, totals,
// payments and how it was closed) and the counts of a day close, and the
// dialog that moves a payment to another method.

#include "core/billing/bill_kayitlari.h"
#include "core/json.h"
#include "features/shell/dare_renk.h"
#include "features/shell/temel_dialog.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class DareStore;
class QPushButton;
struct GunSonu;

// The block's background: the accent-light colour, a little see-through.
class DetayBlogu : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DetayBlogu)

public:
    explicit DetayBlogu(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* olay) override;
};

class HesapDetayi final : public DetayBlogu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HesapDetayi)

public:
    // degistir: the correction of the given payment map.
    HesapDetayi(const DareStore& d, const json::Object& hesap, std::function<void(const json::Object&)> degistir,
                QWidget* parent = nullptr);

    // The information line's text; empty when it has no part.
    static QString bilgiSatiri(const DareStore& d, const json::Object& hesap);
    // "1. ödeme · Nakit · tamamı · 14:05 · Ayşe"
    static QString odemeYazisi(const DareStore& d, const json::Object& odeme);
    // Whether the payment may still move to another method.
    static bool degisebilir(const DareStore& d, const json::Object& hesap, const json::Object& odeme);

    const QList<QPushButton*>& degistirDugmeleri() const { return _dugmeler; }

private:
    QList<QPushButton*> _dugmeler;
};

class GunSonuBlogu final : public DetayBlogu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GunSonuBlogu)

public:
    explicit GunSonuBlogu(const GunSonu& g, QWidget* parent = nullptr);

    // "fark yok", "+5,00 TL", "-10,00 TL"
    static QString farkYazisi(qint64 fark);
};

// Asks for the right method of one payment.
class OdemeSekliPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OdemeSekliPenceresi)

public:
    OdemeSekliPenceresi(QWidget* parent, const QString& masa, qint64 no, qint64 tutar, PayMethod simdiki);

    std::optional<PayMethod> secilen() const { return _secilen; }
    const QList<QPushButton*>& secenekler() const { return _secenekler; }

private:
    std::optional<PayMethod> _secilen;
    QList<QPushButton*> _secenekler;
};
