#pragma once
// Picking a customer by search, or registering a new one on the spot.

#include "features/shell/secici_verileri.h"
#include "features/shell/temel_dialog.h"

#include <QSize>

#include <optional>

class MetinKutusu;
class QCheckBox;
class QPushButton;
class QStackedWidget;
class QScrollArea;
class QVBoxLayout;
class SeciciTuslari;
class TabloSatiri;

class MusteriSecDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MusteriSecDialog)

public:
    MusteriSecDialog(QWidget* parent, MusteriKaynagi kaynak, const QString& baslik = QStringLiteral("Müşteri seç"));

    // The chosen or newly registered customer's id, once accepted.
    std::optional<QString> secilen() const { return _secilen; }

    void aramaAyarla(const QString& metin);
    QStringList listelenenAdlar() const;
    bool bosDurumGorunur() const;
    void satiraDokun(int sira);
    // The row Down and Up have reached in the search field (-1: none).
    int vurgulanan() const;
    MetinKutusu* aramaKutusu() const { return _aramaKutusu; }
    void yeniMusteriFormu();
    bool formAcik() const;
    MetinKutusu* adKutusu() const { return _ad; }
    MetinKutusu* telefonKutusu() const { return _telefon; }
    QCheckBox* kvkkKutusu() const { return _kvkk; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QPushButton* geriDugmesi() const { return _geri; }

private:
    void listeyiKur();
    void kaydet();
    void sayfaGoster(int sayfa);

    MusteriKaynagi _kaynak;
    QString _baslik;
    QString _arama;
    QList<MusteriOzeti> _liste;
    std::optional<QString> _secilen;
    QSize _aramaBoyu;

    QStackedWidget* _yigin;
    MetinKutusu* _aramaKutusu;
    SeciciTuslari* _tuslar = nullptr;
    QScrollArea* _kaydirma;
    QVBoxLayout* _listeDuzeni;
    QList<TabloSatiri*> _satirlar;
    QWidget* _bosDurum;
    MetinKutusu* _ad;
    MetinKutusu* _telefon;
    QCheckBox* _kvkk;
    QPushButton* _geri;
    QPushButton* _kaydet;
};

namespace ortak {

std::optional<QString> musteriSecPenceresi(QWidget* baglam, MusteriKaynagi kaynak,
                                           const QString& baslik = QStringLiteral("Müşteri seç"));

} // namespace ortak
