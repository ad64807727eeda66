#pragma once
// One counted service (print, scan) sold by the piece: how many, the total
// the tier gives or one typed by hand, and "Ekle". The secondary register's
// own dialog uses it too, with its own way of selling.

#include "data/hizmet_modelleri.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class SayiKutusu;

class HizmetAdetSatiri final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HizmetAdetSatiri)

public:
    // Sells `adet` units; `toplam` is a typed total, only when it differs
    // from the computed one. The action calls `bitti` once the sale is over,
    // whatever became of it (it may be later, over the network).
    using EkleEylemi = std::function<void(qint64 adet, std::optional<qint64> toplam, std::function<void()> bitti)>;

    HizmetAdetSatiri(const YaziciHizmeti& hizmet, qint64 hesaptaki, EkleEylemi ekle, QWidget* parent = nullptr);

    // The service as stored now and the units of it already on the bill.
    void guncelle(const YaziciHizmeti& hizmet, qint64 hesaptaki);

    const YaziciHizmeti& hizmet() const { return _h; }
    SayiKutusu* adetKutusu() const { return _adetKutusu; }
    SayiKutusu* tutarKutusu() const { return _tutarKutusu; }
    QPushButton* ekleDugmesi() const { return _ekle; }
    QLabel* bilgiSatiri() const { return _bilgi; }
    // Goes up after every sale; the fields are back to one unit then.
    int nesil() const { return _nesil; }

    // What the row works out of its state.
    bool fiyatYok() const { return _h.fiyat < 1; }
    qint64 adet() const { return _adet.value_or(0); }
    qint64 hesaplanan() const;
    // The typed total while it stands in for the computed one.
    std::optional<qint64> yazilan() const { return _elle ? _yazilan : std::nullopt; }
    bool farkli() const;
    // The warning colour of the line under the name, when it says the total differs.
    bool uyariRengiMi() const { return _uyari; }

private:
    void ciz();
    void ekleBasildi();
    void sifirla();

    YaziciHizmeti _h;
    qint64 _hesaptaki;
    EkleEylemi _ekleEylemi;
    std::optional<qint64> _adet = 1;
    bool _elle = false;
    std::optional<qint64> _yazilan;
    int _nesil = 0;
    bool _uyari = false;
    bool _satista = false;

    QLabel* _ad;
    QLabel* _bilgi;
    SayiKutusu* _adetKutusu;
    SayiKutusu* _tutarKutusu;
    QPushButton* _ekle;
};
