#pragma once
// The module-gated sections of the statistics screen, a panel each: the
// comparison with an earlier period, the income per table and the outages.

#include "data/hizmet_modelleri.h"
#include "data/isletme_modelleri.h"
#include "data/parcalar/donem_raporu.h"
#include "features/shell/donem.h"

#include <QWidget>

#include <functional>
#include <optional>

class AppSettings;
class DareStore;
class QLabel;
class QPushButton;

// A fixed-width cell of the comparison and per-table tables: right-aligned
// unless told, in tabular figures.
struct SabitHucre
{
    QString metin;
    int genislik = 0;
    int kalinlik = 400;
    std::optional<QRgb> renk{};
    Qt::Alignment hiza = Qt::AlignRight;
};
SabitHucre tabloHucresi(const QString& metin, int genislik, std::optional<int> kalin = {},
                          std::optional<QRgb> renk = {});

// A small table painted in one piece: rows of fixed-width cells, a rule
// under the heading row. One widget rather than one label per cell, so a
// redraw of forty tables' rows stays cheap.
class SabitTablo final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SabitTablo)

public:
    explicit SabitTablo(const QList<QList<SabitHucre>>& satirlar, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The texts of a row, as drawn (before any eliding).
    QStringList satir(int i) const;
    int satirSayisi() const { return int(_satirlar.size()); }

protected:
    void paintEvent(QPaintEvent* olay) override;
    bool event(QEvent* olay) override;

private:
    QList<QList<SabitHucre>> _satirlar;
};

class KarsilastirmaPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KarsilastirmaPaneli)

public:
    // a: the chosen period's report; the compared one is built here.
    KarsilastirmaPaneli(const DareStore& d, const AppSettings& a, const ortak::Aralik& secilen,
                        const DonemRaporu& rapor, KarsilastirmaTuru tur,
                        std::function<void(KarsilastirmaTuru)> turSecildi, QWidget* parent = nullptr);

    // "Önceki dönem", "1 ay önce", "1 yıl önce"
    static QString etiket(KarsilastirmaTuru t);
    // The subtitle for the chosen and the compared period.
    static QString altBaslik(const ortak::Aralik& secilen, const std::pair<Tarih, Tarih>& karsilastirilan);
};

class MasaGeliriPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MasaGeliriPaneli)

public:
    MasaGeliriPaneli(const AppSettings& a, const DonemRaporu& rapor, qint64 gun, QWidget* parent = nullptr);
};

class KesintiPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KesintiPaneli)

public:
    KesintiPaneli(const DareStore& d, const ortak::Aralik& aralik, std::function<void(const KesintiKaydi&)> degistir,
                  QWidget* parent = nullptr);

    // The second line of a record.
    static QString kararYazisi(const KesintiKaydi& k);
    const QList<QPushButton*>& dugmeler() const { return _dugmeler; }

private:
    QList<QPushButton*> _dugmeler;
};
