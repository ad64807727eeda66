#pragma once
// What customers owe on credit: totals, the debtors by debt with a search,
// one customer's account with its movements and the bill lines behind each
// debt, collection, editing the customer, and the credit sale that opens a
// quick sale in the bill screen with the customer bound.

#include "data/parcalar/musteri_islemleri.h"
#include "data/veresiye.h"
#include "features/shell/temel_dialog.h"
#include "features/shell/yapi_taslari.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AppSettings;
class DareStore;
class MetinKutusu;
class MusteriTablosu;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class SayiKutusu;
class Secim;
class YontemSecici;

namespace veresiye_screen {

// Opens the bill page of an open table or quick sale in credit mode (the
// bound customer paying, credit preselected) as a page of the shell, and
// calls `kapandi` once that page has closed. The frame hands it to the
// credit screen it builds; a credit screen without it offers no credit sale.
using HesapSayfasi =
    std::function<void(QWidget* baglam, DareStore& d, const QString& masaId, std::function<void()> kapandi)>;

} // namespace veresiye_screen

// A summary box: a small title over a large value.
class VeresiyeOzeti final : public Kutu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VeresiyeOzeti)

public:
    VeresiyeOzeti(const QString& baslik, const QString& deger, std::optional<QRgb> renk, QWidget* parent = nullptr);
};

// Taking a payment against a customer's debt.
class TahsilatPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TahsilatPenceresi)

public:
    TahsilatPenceresi(QWidget* parent, const QString& ad, qint64 borc);

    qint64 tutar() const { return _tutar.value_or(0); }
    PayMethod yontem() const { return _yontem; }
    QString not_() const { return _not.trimmed(); }
    SayiKutusu* tutarKutusu() const { return _tutarKutusu; }
    QPushButton* tamamiDugmesi() const { return _tamami; }
    QPushButton* tahsilDugmesi() const { return _tahsil; }
    YontemSecici* yontemSecici() const { return _yontemSecici; }
    MetinKutusu* notKutusu() const { return _notKutusu; }

private:
    void guncelle();

    std::optional<qint64> _tutar;
    PayMethod _yontem = PayMethod::nakit;
    QString _not;
    SayiKutusu* _tutarKutusu;
    QPushButton* _tamami;
    YontemSecici* _yontemSecici;
    MetinKutusu* _notKutusu;
    QPushButton* _tahsil;
};

// Name, phone, note, credit limit and the active flag of a customer.
class VeresiyeMusteriPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VeresiyeMusteriPenceresi)

public:
    VeresiyeMusteriPenceresi(QWidget* parent, const Musteri& m, bool yonetici);

    // The customer with the form's fields; every other field as it was.
    Musteri kayit() const;
    MetinKutusu* adKutusu() const { return _adKutusu; }
    MetinKutusu* telefonKutusu() const { return _telKutusu; }
    MetinKutusu* notKutusu() const { return _notKutusu; }
    SayiKutusu* limitKutusu() const { return _limitKutusu; }
    QCheckBox* aktifKutusu() const { return _aktifKutusu; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }

private:
    Musteri _m;
    bool _yonetici;
    QString _ad, _tel, _not;
    std::optional<qint64> _limit;
    MetinKutusu* _adKutusu;
    MetinKutusu* _telKutusu;
    MetinKutusu* _notKutusu;
    SayiKutusu* _limitKutusu;
    QCheckBox* _aktifKutusu;
    QPushButton* _kaydet;
};

class VeresiyeScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VeresiyeScreen)

public:
    VeresiyeScreen(DareStore& d, AppSettings& a, veresiye_screen::HesapSayfasi hesapSayfasi = {},
                   QWidget* parent = nullptr);
    ~VeresiyeScreen() override;

    void yenile();

    const QString& arama() const { return _arama; }
    void aramaAyarla(const QString& metin);
    bool sadeceBorclular() const { return _sadeceBorclu; }
    void sadeceBorclularAyarla(bool acik);
    const std::optional<QString>& secili() const { return _secili; }
    void sec(const QString& musteriId);

    MusteriTablosu* tablo() const { return _tablo; }
    QList<Secim*> cipler() const { return _cipler; }
    QLabel* bosEtiketi() const { return _bos; }
    QWidget* detay() const { return _detayWidget; }
    QStringList ozetler() const { return _ozetler; }
    QPushButton* detayDugmesi(const QString& metin) const;

    void _tahsilat(const Musteri& m);
    void _musteriDuzenle(const Musteri& m);
    void _veresiyeYaz(const Musteri& m);
    void _musteriSec();

private:
    void planla();
    QWidget* _listePaneli();
    void listeyiGuncelle(const QHash<QString, MusteriIslemleri::HesapOzeti>& ozet);
    QWidget* _detay(const Musteri& m);
    void detayiGuncelle();
    QWidget* ozetKutulari(const QHash<QString, MusteriIslemleri::HesapOzeti>& ozet);

    DareStore& _d;
    AppSettings& _a;
    const veresiye_screen::HesapSayfasi _hesapSayfasi;
    QString _arama;
    bool _sadeceBorclu = true;
    std::optional<QString> _secili;

    QVBoxLayout* _ozetDuzeni = nullptr;
    QWidget* _ozetKabi = nullptr;
    QStringList _ozetler;
    MetinKutusu* _aramaKutusu = nullptr;
    QList<Secim*> _cipler;
    QLabel* _bos = nullptr;
    MusteriTablosu* _tablo = nullptr;
    QVBoxLayout* _detayDuzeni = nullptr;
    QWidget* _detayWidget = nullptr;
    QTimer* _zamanlayici;
};
