#pragma once
// Taking a rental back: rent up to now, a free return, damage, what the
// deposit covers, what the customer pays and what he gets back.

#include "features/kiralama/kiralama_hesabi.h"
#include "features/shell/temel_dialog.h"

class MetinKutusu;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class SayiKutusu;

class TeslimPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TeslimPenceresi)

public:
    TeslimPenceresi(QWidget* parent, const Kiralama& k, const QString& ad, const Tarih& an);

    const kiralama_hesap::TeslimSecimi& secim() const { return _s; }
    kiralama_hesap::TeslimHesabi hesap() const;
    QString sebep() const { return _sebep.trimmed(); }
    QString hasarAciklamasi() const { return _hasarNot.trimmed(); }
    PayMethod yontem() const { return _yontem; }

    QCheckBox* ucretsizKutusu() const { return _ucretsiz; }
    QCheckBox* hasarKutusu() const { return _hasar; }
    SayiKutusu* hasarTutariKutusu() const { return _hasarTutari; }
    QCheckBox* depozitoKutusu() const { return _depozito; }
    SayiKutusu* alinanKutusu() const { return _alinan; }
    QPushButton* teslimDugmesi() const { return _teslim; }
    // The settlement rows and warnings as shown.
    QStringList hesapYazilari() const;

private:
    void kur();
    void eksikGuncelle();
    void boyunuAyarla();

    Kiralama _k;
    Tarih _an;
    kiralama_hesap::TeslimSecimi _s;
    QString _sebep;
    QString _hasarNot;
    PayMethod _yontem = PayMethod::nakit;
    QWidget* _govde = nullptr;
    QScrollArea* _kaydirma;
    QVBoxLayout* _tasiyici;
    QCheckBox* _ucretsiz = nullptr;
    QCheckBox* _hasar = nullptr;
    SayiKutusu* _hasarTutari = nullptr;
    QCheckBox* _depozito = nullptr;
    SayiKutusu* _alinan = nullptr;
    QWidget* _hesapAlani = nullptr;
    QLabel* _eksik = nullptr;
    QPushButton* _teslim;
};
