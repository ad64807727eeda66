#pragma once
// Incomes beside table time and buffet sales: the period's list for
// everyone, the sums for whoever may see turnover, and the form. Managers
// add income types of the venue's own.

#include "features/giderler/para_kayit_ekrani.h"
#include "features/shell/temel_dialog.h"

class MetinKutusu;
class QLabel;
class QPushButton;
class SayiKutusu;
class YontemSecici;

class GelirlerScreen final : public ParaKayitEkrani
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GelirlerScreen)

public:
    GelirlerScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    // The type the form uses: the chosen one while it exists, else the first.
    QString kullanilanTur() const;
    std::optional<qint64> tutar() const { return _tutar; }
    QPushButton* kaydetDugmesi() const { return _kaydetDugme; }
    SayiKutusu* tutarKutusu() const { return _tutarKutusu; }
    MetinKutusu* notKutusu() const { return _notKutusu; }
    QList<Secim*> turCipleri() const { return _turCipleri; }
    QPushButton* turEkleDugmesi() const { return _turEkleDugme; }
    void turSec(const QString& t);
    void yontemSec(PayMethod y);

    void _kaydet();
    void _turEkle();

protected:
    QString baslik() const override;
    QString altBaslik() const override;
    QList<ParaKaydi> kayitlar() const override;
    QList<QWidget*> kartlar(const ParaDonemi& p, const ortak::Aralik& aralik) override;
    QString kategoriSutunu() const override;
    QString panelBasligi() const override;
    bool cubuklarGorunur() const override;
    std::optional<QRgb> cubukRengi() const override;
    QString bosMetin() const override;
    std::optional<QString> sil(const QString& id) override;
    QWidget* formYap() override;
    void formuGuncelle() override;

private:
    void kaydetGuncelle();
    void turleriKur();

    std::optional<QString> _tur;
    std::optional<qint64> _tutar;
    PayMethod _yontem = PayMethod::nakit;
    QString _not;

    QWidget* _turKabi = nullptr;
    QList<Secim*> _turCipleri;
    QPushButton* _turEkleDugme = nullptr;
    SayiKutusu* _tutarKutusu = nullptr;
    MetinKutusu* _notKutusu = nullptr;
    QPushButton* _kaydetDugme = nullptr;
    QLabel* _ipucu = nullptr;
    YontemSecici* _yontemSecici = nullptr;
};

// The dialog that asks the name of a new income type.
class GelirTuruPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GelirTuruPenceresi)

public:
    explicit GelirTuruPenceresi(QWidget* parent);
    QString ad() const;
    MetinKutusu* adKutusu() const { return _ad; }
    QPushButton* ekleDugmesi() const { return _ekle; }

private:
    MetinKutusu* _ad;
    QPushButton* _ekle;
};
