#pragma once
// The expenses of a chosen period against its turnover, and the form that
// enters one: a user enters an expense with his own right and up to his
// limit, beyond that a manager approves it at the register.

#include "features/giderler/para_kayit_ekrani.h"

class MetinKutusu;
class QLabel;
class QPushButton;
class SayiKutusu;
class YontemSecici;

class GiderlerScreen final : public ParaKayitEkrani
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GiderlerScreen)

public:
    GiderlerScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    static const QStringList& kategoriler();

    // The form as it stands.
    const QString& kategori() const { return _kategori; }
    std::optional<qint64> tutar() const { return _tutar; }
    PayMethod yontem() const { return _yontem; }
    const Tarih& tarih() const { return _tarih; }
    QPushButton* kaydetDugmesi() const { return _kaydetDugme; }
    QPushButton* tarihDugmesi() const { return _tarihDugmesi; }
    SayiKutusu* tutarKutusu() const { return _tutarKutusu; }
    MetinKutusu* notKutusu() const { return _notKutusu; }
    QList<Secim*> kategoriCipleri() const { return _kategoriCipleri; }
    void kategoriSec(const QString& k);
    void yontemSec(PayMethod y);
    void tarihSec(const QDate& gun);

    // The save button's work.
    void _kaydet();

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

private:
    void kaydetGuncelle();
    void tarihIste();

    QString _kategori;
    std::optional<qint64> _tutar;
    PayMethod _yontem = PayMethod::nakit;
    QString _not;
    Tarih _tarih;

    QList<Secim*> _kategoriCipleri;
    SayiKutusu* _tutarKutusu = nullptr;
    MetinKutusu* _notKutusu = nullptr;
    QPushButton* _tarihDugmesi = nullptr;
    QPushButton* _kaydetDugme = nullptr;
    QLabel* _ipucu = nullptr;
    YontemSecici* _yontemSecici = nullptr;
};
