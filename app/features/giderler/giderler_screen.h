#pragma once
// The expenses of a chosen period against its turnover, and the form that
// enters one: a user enters an expense with his own right and up to his
// limit, beyond that a manager approves it at the register.

#include "features/giderler/para_kayit_ekrani.h"

class QPushButton;

class GiderlerScreen final : public ParaKayitEkrani
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GiderlerScreen)

public:
    GiderlerScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    static const QStringList& kategoriler();

    // The form as it stands.
    const QString& kategori() const { return _kategori; }
    const Tarih& tarih() const { return _tarih; }
    QPushButton* tarihDugmesi() const { return _tarihDugmesi; }
    QList<Secim*> kategoriCipleri() const { return _kategoriCipleri; }
    void kategoriSec(const QString& k);
    void tarihSec(const QDate& gun);

    void _kaydet() override;

protected:
    QString baslik() const override;
    QString altBaslik() const override;
    QList<ParaKaydi> kayitlar() const override;
    QList<QWidget*> kartlar(const ParaDonemi& p, const ortak::Aralik& aralik) override;
    QString kategoriSutunu() const override;
    QString panelBasligi() const override;
    std::optional<QRgb> cubukRengi() const override;
    QString bosMetin() const override;
    std::optional<QString> sil(const QString& id) override;
    QWidget* formYap() override;
    QString yontemIpucu(PayMethod y) const override;

private:
    void tarihIste();

    QString _kategori;
    Tarih _tarih;

    QList<Secim*> _kategoriCipleri;
    QPushButton* _tarihDugmesi = nullptr;
};
