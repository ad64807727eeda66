#pragma once
// The "Vardiya devri" tab: the giver counts the drawer and types the card
// and transfer takings, the receiver confirms with their PIN, and the
// till passes. What was typed survives every redraw until the handover.

#include "core/tarih.h"
#include "data/kullanici.h"

#include <QList>
#include <QWidget>

#include <optional>

class AppSettings;
class DareStore;
class MetinKutusu;
class NakitSayim;
class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class Secim;
class YontemSayimSatiri;

class DevirSekmesi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DevirSekmesi)

public:
    static constexpr int yanYanaGenislik = 1000;
    static constexpr int gecmisSatiri = 30;

    DevirSekmesi(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    void yenile();
    // "Vardiyayı devret": the receiver's PIN, then the handover.
    void _devir();

    // "Dare tutuyor.", "Dare 50 TL eksik." …; empty before the count.
    static QString farkSatiri(qint64 fark);

    // Form state.
    const std::optional<QString>& devralan() const { return _devralan; }
    const std::optional<qint64>& sayilanNakit() const { return _nakit; }
    const std::optional<qint64>& kart() const { return _kart; }
    const std::optional<qint64>& havale() const { return _havale; }
    const QString& not_() const { return _not; }
    int nesil() const { return _nesil; }

    QList<Secim*> devralanCipleri() const { return _cipler; }
    NakitSayim* nakitSayim() const { return _sayim; }
    YontemSayimSatiri* kartSatiri() const { return _kartSatiri; }
    YontemSayimSatiri* havaleSatiri() const { return _havaleSatiri; }
    MetinKutusu* notKutusu() const { return _notKutusu; }
    QPushButton* devretDugmesi() const { return _devret; }
    QLabel* farkEtiketi() const { return _farkEtiketi; }
    QLabel* beklenenEtiketi() const { return _beklenen; }
    QLabel* ciroEtiketi() const { return _ciro; }
    QLabel* baslangicEtiketi() const { return _baslangic; }
    // History rows as shown: date, people, turnover, difference.
    QList<QStringList> gecmis() const { return _gecmisSatirlari; }
    bool yanYana() const;

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void formuKur();
    void formuGuncelle();
    void yontemSatirlariniKur(std::optional<qint64> kartBeklenen, std::optional<qint64> havaleBeklenen);
    void gecmisiKur();
    QList<Kullanici> adaylar() const;

    DareStore& _d;
    AppSettings& _a;

    std::optional<QString> _devralan;
    std::optional<qint64> _nakit;
    std::optional<qint64> _kart;
    std::optional<qint64> _havale;
    QString _not;
    int _nesil = 0;

    Kullanici _devreden;
    qint64 _beklenenNakit = 0;
    std::optional<std::pair<std::optional<qint64>, std::optional<qint64>>> _yontemBeklenen;

    QBoxLayout* _duzen;
    QWidget* _form = nullptr;
    QWidget* _gecmisPaneli = nullptr;
    QLabel* _baslangic = nullptr;
    QLabel* _ciro = nullptr;
    QLabel* _beklenen = nullptr;
    QLabel* _devredenEtiketi = nullptr;
    QVBoxLayout* _ciplerYeri = nullptr;
    QWidget* _ciplerAlani = nullptr;
    QList<Secim*> _cipler;
    NakitSayim* _sayim = nullptr;
    QLabel* _farkEtiketi = nullptr;
    QVBoxLayout* _yontemYeri = nullptr;
    YontemSayimSatiri* _kartSatiri = nullptr;
    YontemSayimSatiri* _havaleSatiri = nullptr;
    MetinKutusu* _notKutusu = nullptr;
    QPushButton* _devret = nullptr;
    QList<QStringList> _gecmisSatirlari;
};
