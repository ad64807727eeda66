#pragma once
// The two dialogs that change a running session's planned time: making an
// open-ended session timed, and adding or taking off minutes of a timed one
// (or adding what an amount handed over buys).

#include "features/dare/oturum_penceresi.h"

class SureliYapPenceresi final : public OturumPenceresi
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SureliYapPenceresi)

public:
    static constexpr int secenekler[] = {30, 45, 60, 90, 120, 150, 180, 240};

    SureliYapPenceresi(DareStore& d, const Station& s, QWidget* parent = nullptr);

    // The chosen total in minutes.
    qint64 secilenToplam() const { return _elle ? _elleSaat * 60 + _elleDk : _secilen; }

protected:
    QList<QWidget*> govdeYap() override;
    std::function<void()> eylem() override;

private:
    qint64 _secilen = 0;
    qint64 _elleSaat = 0;
    qint64 _elleDk = 0;
    bool _elle = false;
    // What the last drawing showed, for the notice.
    qint64 _oynanan = 0;
    Tarih _bitis;
};

class SureEklePenceresi final : public OturumPenceresi
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SureEklePenceresi)

public:
    enum class Mod { ekle, tutar, dus };
    static constexpr int eklemeler[] = {5, 10, 15, 30, 45, 60, 90, 120, 180};
    static constexpr int tutarlar[] = {50, 100, 150, 200, 300};
    static constexpr int dusmeler[] = {5, 10, 15, 30};

    SureEklePenceresi(DareStore& d, const Station& s, QWidget* parent = nullptr);

    Mod mod() const { return _mod; }
    // The price of n minutes at the drawing's rate: up to the kuruş, then
    // up to the next 5 TL.
    static qint64 sureFiyati(qint64 dakika, qint64 saatUcreti);

protected:
    QList<QWidget*> govdeYap() override;
    std::function<void()> eylem() override;

private:
    void modSec(Mod m);
    void dus();

    Mod _mod = Mod::ekle;
    qint64 _secilen = 30;
    qint64 _elleSaat = 0;
    qint64 _elleDk = 0;
    bool _elle = false;
    std::optional<qint64> _tutar; // kuruş handed over
    // What the last drawing worked out.
    qint64 _dakika = 0;   // the chosen minutes c
    qint64 _dusulebilir = 0; // d
    qint64 _ucret = 0;       // the price shown for c
    bool _gecerli = false;
};
