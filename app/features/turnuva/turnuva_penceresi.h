#pragma once
// The tournament's dialogs: creating or editing one (with its cancellation),
// registering a participant, and asking how an entry fee was paid.

#include "data/dare_store.h"
#include "features/shell/temel_dialog.h"

#include <optional>

class MetinKutusu;
class QPushButton;
class QVBoxLayout;
class SayiKutusu;
class Secim;

class TurnuvaPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TurnuvaPenceresi)

public:
    enum class Sonuc { vazgec, kaydet, iptal };

    TurnuvaPenceresi(QWidget* parent, const DareStore& d, const std::optional<Turnuva>& turnuva);

    Sonuc sonuc() const { return _sonuc; }
    // The tournament with the dialog's values; a new one has no id yet.
    Turnuva turnuva() const;
    // An empty capacity is 16; the rest is held to 2..256.
    static qint64 kapasite(std::optional<double> yazilan);

    MetinKutusu* adKutusu() const { return _ad; }
    QList<Secim*> oyunCipleri() const { return _oyunCipleri; }
    QPushButton* tarihDugmesi() const { return _tarihDugme; }
    QPushButton* saatDugmesi() const { return _saatDugme; }
    SayiKutusu* ucretKutusu() const { return _ucretKutu; }
    SayiKutusu* kapasiteKutusu() const { return _kapasiteKutu; }
    MetinKutusu* odulKutusu() const { return _odulKutu; }
    SayiKutusu* odulTutariKutusu() const { return _odulTutariKutu; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QPushButton* iptalDugmesi() const { return _iptal; }
    void tarihSec(const QDate& gun);
    // Minutes since midnight; the date stays.
    void saatSec(int dakika);

private:
    void guncelle();

    Turnuva _t;
    std::optional<double> _kapasite;
    std::optional<qint64> _ucret;
    std::optional<qint64> _odulTutari;
    Sonuc _sonuc = Sonuc::vazgec;
    MetinKutusu* _ad;
    QList<Secim*> _oyunCipleri;
    QPushButton* _tarihDugme;
    QPushButton* _saatDugme;
    SayiKutusu* _ucretKutu;
    SayiKutusu* _kapasiteKutu;
    MetinKutusu* _odulKutu;
    SayiKutusu* _odulTutariKutu;
    QPushButton* _kaydet;
    QPushButton* _iptal = nullptr;
};

class KatilimciPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KatilimciPenceresi)

public:
    KatilimciPenceresi(QWidget* parent, DareStore& d, const Turnuva& turnuva);

    QString ad() const { return _adMetni.trimmed(); }
    QString telefon() const { return _telefonMetni.trimmed(); }
    std::optional<QString> musteriId() const { return _musteriId; }
    // The fee's method; none for "Sonra ödeyecek" and a free tournament.
    std::optional<PayMethod> odeme() const;

    MetinKutusu* adKutusu() const { return _ad; }
    MetinKutusu* telefonKutusu() const { return _telefon; }
    QPushButton* uyedenSecDugmesi() const { return _uyeden; }
    QList<Secim*> odemeCipleri() const { return _cipler; }
    QPushButton* ekleDugmesi() const { return _ekle; }
    // Takes a registered customer's id, name and phone.
    void musteriAl(const QString& id);

private:
    void alanlariKur();
    void guncelle();

    DareStore& _d;
    qint64 _ucret;
    QString _adMetni;
    QString _telefonMetni;
    std::optional<QString> _musteriId;
    int _odeme = 0; // 0 nakit, 1 kart, 2 havale, 3 later
    QWidget* _alanlar = nullptr;
    QVBoxLayout* _alanDuzeni;
    MetinKutusu* _ad = nullptr;
    MetinKutusu* _telefon = nullptr;
    QPushButton* _uyeden = nullptr;
    QList<Secim*> _cipler;
    QPushButton* _ekle;
};

class YontemSorPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YontemSorPenceresi)

public:
    YontemSorPenceresi(QWidget* parent, const QString& baslik);
    std::optional<PayMethod> secilen() const { return _secilen; }
    QList<QPushButton*> dugmeler_() const { return _dugmeler; }

private:
    std::optional<PayMethod> _secilen;
    QList<QPushButton*> _dugmeler;
};
