#pragma once
// Asking for an amount of money (with method and note) or for a count.
// The dialogs change nothing: the screen takes the answer to a store
// operation.

#include "features/shell/temel_dialog.h"

#include <optional>

class QPushButton;
class SayiKutusu;
class MetinKutusu;
class YontemSecici;

struct TutarSonucu
{
    qint64 tutar = 0;                      // kuruş
    QString yontem = QStringLiteral("nakit"); // the PayMethod's name
    QString not_;
};

class TutarPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TutarPenceresi)

public:
    struct Ayar
    {
        std::optional<double> baslangic; // lira
        bool notSor = true;
        bool yontemSor = true;
    };
    TutarPenceresi(QWidget* parent, const QString& aciklama, const QString& baslik, const QString& onayEtiketi,
                   const Ayar& ayar);

    TutarSonucu sonuc() const;
    QPushButton* onayDugmesi() const { return _onay; }
    SayiKutusu* tutarKutusu() const { return _tutar; }
    MetinKutusu* notKutusu() const { return _not; }
    YontemSecici* yontemSecici() const { return _yontemSecici; }

private:
    std::optional<qint64> _kurus;
    QString _yontem = QStringLiteral("nakit");
    SayiKutusu* _tutar;
    MetinKutusu* _not = nullptr;
    YontemSecici* _yontemSecici = nullptr;
    QPushButton* _onay;
};

class AdetPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdetPenceresi)

public:
    AdetPenceresi(QWidget* parent, const QString& baslik, int baslangic = 1,
                  const QString& etiket = QStringLiteral("Adet"));

    std::optional<qint64> adet() const { return _adet; }
    QPushButton* tamamDugmesi() const { return _tamam; }
    QPushButton* eksiDugmesi() const { return _eksi; }
    QPushButton* artiDugmesi() const { return _arti; }
    SayiKutusu* adetKutusu() const { return _kutu; }

private:
    void ayarla(std::optional<qint64> adet, bool kutuyuGuncelle);

    std::optional<qint64> _adet;
    SayiKutusu* _kutu;
    QPushButton* _eksi;
    QPushButton* _arti;
    QPushButton* _tamam;
};

namespace ortak {

// The dialogs belong to the window of `baglam` (see modal.h); none when
// cancelled, or when `baglam` went away meanwhile.
std::optional<TutarSonucu> tutarPenceresi(QWidget* baglam, const QString& aciklama, const QString& baslik,
                                          const QString& onayEtiketi, const TutarPenceresi::Ayar& ayar = {});
std::optional<qint64> adetPenceresi(QWidget* baglam, const QString& baslik, int baslangic = 1,
                                    const QString& etiket = QStringLiteral("Adet"));

} // namespace ortak
