#pragma once
// Adds or edits one counted print or scan service: its name, its price per
// unit and the optional prices from a count on.

#include "data/hizmet_modelleri.h"
#include "features/shell/temel_dialog.h"

#include <QList>

#include <optional>

class DareStore;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class SayiKutusu;

class HizmetPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HizmetPenceresi)

public:
    // A tier row as typed: its key, the count and the price (kuruş).
    struct KademeSatiri
    {
        int anahtar = 0;
        std::optional<qint64> adet;
        std::optional<qint64> fiyat;
    };

    HizmetPenceresi(DareStore& d, const std::optional<YaziciHizmeti>& hizmet, QWidget* parent = nullptr);

    // Whether the typed service can be saved.
    bool _gecerli() const;

    QLineEdit* adAlani() const { return _adAlani; }
    SayiKutusu* fiyatKutusu() const { return _fiyatKutusu; }
    QPushButton* kademeEkleDugmesi() const { return _kademeEkle; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    // The tier rows on screen, in order: the row widget by its key.
    QWidget* kademeSatiri(int anahtar) const;
    const QList<KademeSatiri>& kademeler() const { return _kademe; }
    void kademeEkle();

private:
    void kademeSatiriEkle(const KademeSatiri& k);
    void kademeKaldir(int anahtar);
    void denetle();
    void kaydet();

    DareStore& _d;
    std::optional<QString> _id;
    QString _ad;
    std::optional<qint64> _fiyat;
    QList<KademeSatiri> _kademe;
    int _sayac = 1000;

    QLineEdit* _adAlani;
    SayiKutusu* _fiyatKutusu;
    QVBoxLayout* _kademeListe;
    QPushButton* _kademeEkle;
    QPushButton* _kaydet;
};
