#pragma once
// Seating a guest of the waiting list: the free stations room by room, the
// ones that suit the guest's wish first and starred, then the open-session
// dialog for the chosen one, which moves the guest and the waiting bill
// onto the new session.

#include "data/modeller.h"
#include "data/randevu_modelleri.h"
#include "features/shell/temel_dialog.h"

#include <QAbstractButton>

#include <functional>
#include <optional>

class DareStore;

namespace masa_islemleri {

// Picks a station and opens the session dialog for it with the guest
// attached; returns once both have closed.
void bekleyeniMasayaAl(QWidget* baglam, DareStore& d, const Bekleyen& bekleyen);

} // namespace masa_islemleri

// A station tile to choose: its name over a detail line. The kinds of tile
// differ only in their colours and the mark after the name.
class IstasyonKarosu : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IstasyonKarosu)

public:
    static constexpr int genislik = 140;

    QString ad() const { return _ad; }
    QString detay() const { return _detay; }
    QSize sizeHint() const override;

protected:
    IstasyonKarosu(const QString& ad, const QString& detay, std::function<void()> dokununca, QWidget* parent);

    struct Gorunum
    {
        QRgb kenar = 0, dolgu = 0, adRengi = 0;
        int kalinlik = 1;
        Qt::PenStyle cizgi = Qt::SolidLine;
        QString isaret; // after the name, in the border's colour
    };
    virtual Gorunum gorunum() const = 0;
    void paintEvent(QPaintEvent* olay) override;

private:
    QString _ad;
    QString _detay;
};

// One selectable free station for a waiting guest, starred when it suits
// the guest's wish.
class MasaKutusu final : public IstasyonKarosu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MasaKutusu)

public:
    MasaKutusu(const QString& ad, const QString& detay, bool tercih, std::function<void()> dokununca,
                QWidget* parent = nullptr);
    bool tercih() const { return _tercih; }

protected:
    Gorunum gorunum() const override;

private:
    bool _tercih;
};

// The choice of a free station for a waiting guest; closes with the
// station, or with nothing.
class MasayaAlPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MasayaAlPenceresi)

public:
    MasayaAlPenceresi(DareStore& d, const Bekleyen& bekleyen, QWidget* parent = nullptr);

    // The station suits the guest: no wish, or its kind or room is the wish.
    bool _uygun(const Station& s) const;
    // The free stations in the order shown.
    const QList<Station>& bosMasalar() const { return _bos; }
    const QList<MasaKutusu*>& kutular() const { return _kutular; }
    const std::optional<Station>& secilen() const { return _secilen; }

private:
    const Bekleyen _bekleyen;
    QList<Station> _bos;
    QList<MasaKutusu*> _kutular;
    std::optional<Station> _secilen;
};
