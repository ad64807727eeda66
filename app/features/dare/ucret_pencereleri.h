#pragma once
// The session dialogs that change what a table pays: gift minutes taken
// off the bill, a hand-given hourly rate, and a discount.

#include "features/dare/oturum_penceresi.h"

class HediyeSurePenceresi final : public OturumPenceresi
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HediyeSurePenceresi)

public:
    static constexpr int secenekler[] = {10, 15, 30, 60};

    HediyeSurePenceresi(DareStore& d, const Station& s, QWidget* parent = nullptr);
    qint64 hediye() const { return _dakika; }

protected:
    QList<QWidget*> govdeYap() override;
    std::function<void()> eylem() override;

private:
    void ver();

    qint64 _dakika = 30;
    QString _sebep;
    qint64 _fiyat = 0; // of the last drawing
};

class FiyatPenceresi final : public OturumPenceresi
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FiyatPenceresi)

public:
    FiyatPenceresi(DareStore& d, const Station& s, QWidget* parent = nullptr);

    // A new hourly rate, or none to go back to the price list.
    void _uygula(std::optional<qint64> saatUcreti);

protected:
    QList<QWidget*> govdeYap() override;
    std::function<void()> eylem() override;
    void showEvent(QShowEvent* olay) override;

private:
    qint64 yazilan() const;

    QString _metin;
    bool _kalici = false;
};

class IndirimPenceresi final : public OturumPenceresi
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndirimPenceresi)

public:
    static constexpr int yuzdeler[] = {5, 10, 15, 20, 25, 50};

    IndirimPenceresi(DareStore& d, const Station& s, QWidget* parent = nullptr);

    // The discount of a total at a percentage, to the nearest kuruş.
    static qint64 yuzdeIndirimi(qint64 toplam, int yuzde);
    qint64 indirim() const { return _indirim; }

protected:
    QList<QWidget*> govdeYap() override;
    std::function<void()> eylem() override;

private:
    void uygula();

    std::optional<int> _yuzde = 10;
    std::optional<qint64> _tutar; // kuruş typed
    QString _sebep;
    qint64 _indirim = 0; // of the last drawing
};
