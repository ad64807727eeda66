#pragma once
// The dialogs of the controllers screen: adding (one or a numbered series)
// and editing a controller, reporting a fault, closing a fault as repaired.
// They only gather values; the screen saves them.

#include "data/kol_modelleri.h"
#include "features/shell/temel_dialog.h"

#include <optional>

class DareStore;
class MetinKutusu;
class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class SayiKutusu;
class Secim;

class KolDuzenlePenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KolDuzenlePenceresi)

public:
    enum class Sonuc { vazgec, kaydet, sil };

    // `kol` none adds.
    KolDuzenlePenceresi(QWidget* parent, const DareStore& d, const std::optional<Kol>& kol);

    Sonuc sonuc() const { return _sonuc; }
    QString kod() const;
    QString ad() const;
    QString platform() const { return _platform; }
    QString renkIsaret() const;
    QString not_() const;
    qint64 fiyat() const { return _fiyat.value_or(0); }
    // The state, only when a state chip was picked.
    std::optional<KolDurumu> secilenDurum() const { return _durumSecildi ? std::optional(_durum) : std::nullopt; }
    // The count, brought into 1 to 50.
    int adet() const;

    // The codes the saved controllers get: the code alone for one, else the
    // series.
    QStringList kodlar() const;

    MetinKutusu* kodKutusu() const { return _kodKutusu; }
    MetinKutusu* adKutusu() const { return _adKutusu; }
    SayiKutusu* adetKutusu() const { return _adetKutusu; }
    SayiKutusu* fiyatKutusu() const { return _fiyatKutusu; }
    MetinKutusu* renkKutusu() const { return _renkKutusu; }
    MetinKutusu* notKutusu() const { return _notKutusu; }
    QLabel* yardimSatiri() const { return _yardim; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QPushButton* silDugmesi() const { return _sil; }
    QList<Secim*> platformSecimleri() const { return _platformlar; }
    QList<Secim*> durumSecimleri() const { return _durumlar; }

private:
    void guncelle();

    const DareStore& _d;
    std::optional<Kol> _kol;
    Sonuc _sonuc = Sonuc::vazgec;
    QString _platform;
    KolDurumu _durum = KolDurumu::saglam;
    bool _durumSecildi = false;
    std::optional<qint64> _fiyat;
    std::optional<double> _adet = 1;
    MetinKutusu* _kodKutusu = nullptr;
    MetinKutusu* _adKutusu = nullptr;
    SayiKutusu* _adetKutusu = nullptr;
    MetinKutusu* _renkKutusu = nullptr;
    SayiKutusu* _fiyatKutusu = nullptr;
    MetinKutusu* _notKutusu = nullptr;
    QLabel* _yardim = nullptr;
    QPushButton* _kaydet = nullptr;
    QPushButton* _sil = nullptr;
    QList<Secim*> _platformlar;
    QList<Secim*> _durumlar;
};

// A fault of a sound controller: a preset chip or a typed description.
class ArizaPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ArizaPenceresi)

public:
    static const QStringList& hazirlar();

    ArizaPenceresi(QWidget* parent, const Kol& kol);
    // The trimmed description, "Arıza" when empty.
    QString aciklama() const;
    MetinKutusu* aciklamaKutusu() const { return _aciklamaKutusu; }
    QList<Secim*> secimler() const { return _secimler; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }

private:
    void isaretle();

    QString _aciklama;
    MetinKutusu* _aciklamaKutusu;
    QList<Secim*> _secimler;
    QPushButton* _kaydet;
};

// Closes a fault as repaired, with its cost and whether the till pays it.
class ArizaCozPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ArizaCozPenceresi)

public:
    ArizaCozPenceresi(QWidget* parent, const QString& kolEtiketi);
    qint64 maliyet() const { return _maliyet.value_or(0); }
    bool giderYaz() const;
    SayiKutusu* maliyetKutusu() const { return _maliyetKutusu; }
    QCheckBox* giderKutusu() const { return _gider; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }

private:
    std::optional<qint64> _maliyet;
    SayiKutusu* _maliyetKutusu;
    QCheckBox* _gider;
    QPushButton* _kaydet;
};
