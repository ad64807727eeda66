#pragma once
// The bracket of a tournament, round by round, with the buttons that move a
// player up, the score dialog, the champion's box, and the list of past
// champions.

#include "data/dare_store.h"
#include "features/shell/temel_dialog.h"

#include <QWidget>

#include <functional>
#include <optional>

class MetinKutusu;
class QPushButton;
class Secim;

namespace fikstur {

// "Final", "Yarı final", "Çeyrek final", else "Son <players>".
QString turAdi(qsizetype macSayisi);

// What one player row of a match card shows.
struct OyuncuSatiri
{
    enum class Dugme { yok, cikar, kazandi };
    QString ad;
    bool bos = false;        // no player (yet) in this slot
    bool kazanan = false;
    bool kaybeden = false;
    bool bayGecti = false;   // a first-round bye: goes up without playing
    Dugme dugme = Dugme::yok;
};
// The row of side a (or b) of a match of the rebuilt bracket.
OyuncuSatiri oyuncuSatiri(const Turnuva& t, qsizetype tur, qsizetype mac, bool aTarafi);
// Both players are known and the tournament is not cancelled.
bool oynanabilir(const Turnuva& t, const Eslesme& e);

} // namespace fikstur

class FiksturPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FiksturPaneli)

public:
    struct Isler
    {
        std::function<void(qsizetype tur, qsizetype mac, const QString& kazanan)> kazandi;
        std::function<void(qsizetype tur, qsizetype mac)> skorGir;
    };
    // `t` is the bracket as rebuilt.
    FiksturPaneli(const Turnuva& t, Isler isler, QWidget* parent = nullptr);
};

class SkorPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkorPenceresi)

public:
    SkorPenceresi(QWidget* parent, const Katilimci& a, const Katilimci& b, const Eslesme& e);

    QString skor() const { return _skor.trimmed(); }
    std::optional<QString> kazanan() const { return _kazanan; }
    MetinKutusu* skorKutusu() const { return _skorKutu; }
    QList<Secim*> kazananCipleri() const { return _cipler; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }

private:
    QString _skor;
    std::optional<QString> _kazanan;
    MetinKutusu* _skorKutu;
    QList<Secim*> _cipler;
    QPushButton* _kaydet;
};

// The panel "Şampiyonlar".
QWidget* sampiyonListesi(const DareStore& d);
