#pragma once
// The dialog that adds a customer or edits one. It returns a whole record
// and changes nothing itself: what the form does not show is carried over
// from the customer being edited.

#include "data/veresiye.h"
#include "features/shell/temel_dialog.h"

#include <optional>

class DareStore;
class MetinKutusu;
class QCheckBox;
class QPushButton;
class QToolButton;
class SayiKutusu;

class MusteriFormPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MusteriFormPenceresi)

public:
    MusteriFormPenceresi(QWidget* parent, DareStore& d, const std::optional<Musteri>& musteri, bool yonetici);

    // The record to store; set once "Kaydet" was pressed.
    const std::optional<Musteri>& sonuc() const { return _sonuc; }
    // The record the form stands for now (as "Kaydet" would give it).
    Musteri kayit() const;

    MetinKutusu* adKutusu() const { return _adKutusu; }
    MetinKutusu* telefonKutusu() const { return _telKutusu; }
    MetinKutusu* uyeNoKutusu() const { return _uyeNoKutusu; }
    MetinKutusu* sifreKutusu() const { return _sifreKutusu; }
    QCheckBox* girisiKapatKutusu() const { return _girisiKapat; }
    MetinKutusu* notKutusu() const { return _notKutusu; }
    QPushButton* dogumDugmesi() const { return _dogumDugmesi; }
    QToolButton* dogumSilDugmesi() const { return _dogumSil; }
    SayiKutusu* limitKutusu() const { return _limitKutusu; }
    QCheckBox* kvkkKutusu() const { return _kvkkKutusu; }
    QCheckBox* aktifKutusu() const { return _aktifKutusu; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    void dogumAyarla(const std::optional<QDate>& gun);

private:
    void dogumIste();
    void guncelle();

    DareStore& _d;
    bool _yonetici;
    std::optional<Musteri> _musteri;
    std::optional<Musteri> _sonuc;
    QString _ad, _tel, _uyeNo, _sifre, _not;
    std::optional<qint64> _limit; // kuruş as typed
    std::optional<Tarih> _dogum;

    MetinKutusu* _adKutusu;
    MetinKutusu* _telKutusu;
    MetinKutusu* _uyeNoKutusu;
    MetinKutusu* _sifreKutusu = nullptr;
    QCheckBox* _girisiKapat = nullptr;
    MetinKutusu* _notKutusu;
    QPushButton* _dogumDugmesi;
    QToolButton* _dogumSil;
    SayiKutusu* _limitKutusu;
    QCheckBox* _kvkkKutusu;
    QCheckBox* _aktifKutusu;
    QPushButton* _kaydet;
};
