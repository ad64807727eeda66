#pragma once
// The dialog that makes a new price row or changes one of the tariff's
// working copy. It keeps its own working fields and hands back a new rule;
// the rule it was given stays as it was.

#include "core/pricing/pricing_settings.h"
#include "features/shell/temel_dialog.h"

#include <QList>
#include <QSet>

#include <functional>
#include <optional>

class DareStore;
class MetinKutusu;
class QCheckBox;
class QComboBox;
class QScrollArea;
class QLabel;
class QPushButton;
class Secim;
class SayiKutusu;

class SatirPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SatirPenceresi)

public:
    SatirPenceresi(QWidget* parent, const DareStore& d, const std::optional<PriceRule>& kural);

    // The rule "Tamam" made; none until then.
    const std::optional<PriceRule>& sonuc() const { return _sonuc; }

    // Whether the per-person field is shown for the working kind.
    bool _kisiBasiGoster() const;
    // Asks for the start (true) or the end of the window.
    void _saatSec(bool baslangic);
    // The window's ends as the picker sets them: an end of 00:00 is 24:00.
    void saatAyarla(bool baslangic, int dakika);

    MetinKutusu* adAlani() const { return _adAlani; }
    SayiKutusu* ucretAlani() const { return _ucretAlani; }
    SayiKutusu* kisiBasiAlani() const { return _kisiBasiAlani; }
    QCheckBox* saatAnahtari() const { return _saatli; }
    QPushButton* basDugmesi() const { return _basDugme; }
    QPushButton* bitDugmesi() const { return _bitDugme; }
    QPushButton* tamamDugmesi() const { return _tamam; }
    QList<Secim*> gunCipleri() const { return _gunCipleri; }
    Secim* ozelCip() const { return _ozelCip; }
    QList<Secim*> masaCipleri() const { return _masaCipleri; }
    QComboBox* alanSecici() const { return _alanSecici; }
    QComboBox* turSecici() const { return _turSecici; }
    QComboBox* oyunSecici() const { return _oyunSecici; }
    QComboBox* kolSecici() const { return _kolSecici; }

private:
    // One labelled drop-down; `Hepsi` stands for none. A stored value that is
    // no longer among the choices is shown as it is until another is picked.
    QWidget* _secici(const QString& etiket, const std::optional<QString>& deger, const QStringList& secenekler,
                     const std::function<QString(const QString&)>& yazi,
                     std::function<void(std::optional<QString>)> degisti, QComboBox** kutu);
    void guncelle();
    // As tall as the contents at the dialog's width, up to a screenful.
    void boyAyarla();
    PriceRule kur() const;

    const DareStore& _d;
    std::optional<PriceRule> _eski;
    std::optional<PriceRule> _sonuc;

    QString _ad;
    std::optional<qint64> _ucret;   // kuruş
    std::optional<qint64> _kisiBasi; // kuruş
    QSet<qint64> _gunler;
    bool _ozel = false;
    bool _saatliMi = false;
    qint64 _bas = 1080;
    qint64 _bit = 1440;
    QSet<QString> _masalar;
    std::optional<QString> _alan;
    std::optional<QString> _ps;
    std::optional<QString> _oyun;
    std::optional<qint64> _kol;

    MetinKutusu* _adAlani;
    SayiKutusu* _ucretAlani;
    SayiKutusu* _kisiBasiAlani;
    QWidget* _kisiBasiNotu;
    QList<Secim*> _gunCipleri;
    Secim* _ozelCip;
    QCheckBox* _saatli;
    QWidget* _saatler;
    QLabel* _butunGun;
    QPushButton* _basDugme;
    QPushButton* _bitDugme;
    QList<Secim*> _masaCipleri;
    QComboBox* _alanSecici = nullptr;
    QComboBox* _turSecici = nullptr;
    QComboBox* _oyunSecici = nullptr;
    QComboBox* _kolSecici = nullptr;
    QPushButton* _tamam;
    QScrollArea* _kaydirma = nullptr;
};

namespace gun_saat {

// "07:05"; 1440 is "24:00".
QString _dk(qint64 dakika);

} // namespace gun_saat
