#pragma once
// The newest day closes under the end-of-day screen, and the detail of one.
// Someone without the right to see turnover sees the counts but not the
// turnover or the differences, and cannot open a detail.

#include "data/isletme_modelleri.h"
#include "features/shell/temel_dialog.h"

#include <QWidget>

class DareStore;

class GecmisGunSonlari final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GecmisGunSonlari)

public:
    static constexpr int enFazla = 30;

    GecmisGunSonlari(const DareStore& d, bool gorur, QWidget* parent = nullptr);

    // One method's cell: what was counted, and what the register expected
    // when it differs and may be shown.
    static QWidget* yontemHucresi(bool gorur, qint64 sayilan, qint64 beklenen);
};

class GunSonuDetayi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GunSonuDetayi)

public:
    GunSonuDetayi(QWidget* parent, const GunSonu& k);
    // The rows as (label, amount), dividers as ("—", "").
    QList<std::pair<QString, QString>> satirlar() const { return _satirlar; }

private:
    QList<std::pair<QString, QString>> _satirlar;
};
