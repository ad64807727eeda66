#pragma once
// Incomes beside table time and buffet sales: the period's list for
// everyone, the sums for whoever may see turnover, and the form. Managers
// add income types of the venue's own.

#include "features/giderler/para_kayit_ekrani.h"
#include "features/shell/temel_dialog.h"

class QPushButton;

class GelirlerScreen final : public ParaKayitEkrani
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GelirlerScreen)

public:
    GelirlerScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    // The type the form uses: the chosen one while it exists, else the first.
    QString kullanilanTur() const;
    QList<Secim*> turCipleri() const { return _turCipleri; }
    QPushButton* turEkleDugmesi() const { return _turEkleDugme; }
    void turSec(const QString& t);

    void _kaydet() override;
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
    QString yontemIpucu(PayMethod y) const override;
    void formuGuncelle() override;

private:
    void turleriKur();

    std::optional<QString> _tur;

    QWidget* _turKabi = nullptr;
    QList<Secim*> _turCipleri;
    QPushButton* _turEkleDugme = nullptr;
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
