#pragma once
// The dialog that adds stations (one or a numbered series) or changes one:
// name, kind, room and, for a billiard table, its rail and cloth colours.
// It checks nothing; the screen applies what it returns.

#include "data/modeller.h"
#include "features/shell/temel_dialog.h"

#include <QStringList>

#include <optional>

class BilardoRenkSecimi;
class MetinKutusu;
class QLabel;
class QVBoxLayout;
class Secim;
class SayiKutusu;

struct MasaPenceresiBilgisi
{
    QStringList odalar;    // the store's rooms
    QStringList turler;    // the kinds offered
    int n = 1;             // shown stations plus one
    bool bilardoPaketi = false;
    bool simulatorModulu = false;
    bool net = false;      // the PC venue's words
    bool konsolPaketi = true;
    QString seciliOda;     // the room selected on the screen, if any
    int simulatorSayisi = 0; // stations of the kind "Simülatör"
};

struct MasaSonucu
{
    QString ad; // as typed, not trimmed
    QString tur;
    QString alan;
    std::optional<qint64> kenar;
    std::optional<qint64> cuha;
    int adet = 1;
};

class MasaPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MasaPenceresi)

public:
    MasaPenceresi(QWidget* parent, const std::optional<Station>& masa, const MasaPenceresiBilgisi& bilgi);

    const std::optional<MasaSonucu>& sonuc() const { return _sonuc; }
    const MasaSonucu& calisma() const { return _c; }

    MetinKutusu* adAlani() const { return _adAlani; }
    SayiKutusu* adetAlani() const { return _adetAlani; }
    QList<Secim*> turCipleri() const;
    QList<Secim*> odaCipleri() const;
    Secim* cip(const QString& etiket) const;
    BilardoRenkSecimi* renkSecimi() const { return _renk; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QLabel* adEtiketi() const { return _adEtiketi; }

    // Picks a kind chip, as a tap does.
    void turSec(const QString& tur);

private:
    void ciz();
    void renkleriGoster();

    bool _yeni;
    MasaPenceresiBilgisi _b;
    MasaSonucu _c;
    std::optional<MasaSonucu> _sonuc;

    MetinKutusu* _adAlani;
    QLabel* _adEtiketi;
    SayiKutusu* _adetAlani = nullptr;
    QWidget* _degisken = nullptr;
    QVBoxLayout* _degiskenDuzeni;
    BilardoRenkSecimi* _renk = nullptr;
    QPushButton* _kaydet;
};

namespace masalar {

// The names a series of `adet` stations gets from the first name: a name
// ending in digits counts on from them ("PS 9" × 3 → PS 9, PS 10, PS 11;
// leading zeros dropped), any other name is numbered from 2 ("VIP", "VIP 2").
QStringList seriAdlari(const QString& ad, int adet);

} // namespace masalar
