#pragma once
// Adding or editing a token machine, and the verdict of a counter reading:
// tokens the machine took in against tokens the register sold.

#include "data/kol_modelleri.h"
#include "features/shell/temel_dialog.h"

#include <optional>

class MetinKutusu;
class QCheckBox;
class QLabel;
class QPushButton;
class SayiKutusu;

class MakinePenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MakinePenceresi)

public:
    // What the dialog was closed with.
    enum class Sonuc { vazgec, kaydet, sil };

    MakinePenceresi(QWidget* parent, const std::optional<JetonMakine>& makine);

    Sonuc sonuc() const { return _sonuc; }
    // The machine to save once "Kaydet" was pressed; its id is empty for a
    // new machine.
    JetonMakine makine() const;

    MetinKutusu* adKutusu() const { return _ad; }
    SayiKutusu* fiyatKutusu() const { return _fiyat; }
    SayiKutusu* sayacKutusu() const { return _sayac; }
    QCheckBox* aktifKutusu() const { return _aktif; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QPushButton* silDugmesi() const { return _sil; }

private:
    void guncelle();

    std::optional<JetonMakine> _eski;
    QString _adMetni;
    std::optional<qint64> _fiyatKurus;
    qint64 _ilkSayac = 0;
    Sonuc _sonuc = Sonuc::vazgec;
    MetinKutusu* _ad;
    SayiKutusu* _fiyat;
    SayiKutusu* _sayac = nullptr;
    QCheckBox* _aktif;
    QPushButton* _kaydet;
    QPushButton* _sil = nullptr;
};

// The verdict of a reading: the text and whether it needs attention.
struct SayacHukmu
{
    QString metin;
    bool uyari = false;
};
SayacHukmu sayacHukmu(qint64 atilan, qint64 satilan, qint64 jetonFiyati);

class SayacSonucuPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SayacSonucuPenceresi)

public:
    SayacSonucuPenceresi(QWidget* parent, const QString& makineAdi, const SayacOkuma& okuma, qint64 jetonFiyati);
    QLabel* hukumEtiketi() const { return _hukum; }
    QPushButton* tamamDugmesi() const { return _tamam; }

private:
    QLabel* _hukum;
    QPushButton* _tamam;
};
