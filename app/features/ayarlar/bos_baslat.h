#pragma once
// Starting the register empty: after a manual backup a new data document
// with an empty store and one manager takes the place of the data file, and
// the program ends without its closing save; the next start opens it.

#include "core/json.h"
#include "features/shell/temel_dialog.h"
#include "features/shell/yonetici_formu.h"

#include <functional>
#include <optional>

class AppSettings;
class DareStore;
class KaliciKayit;
class MetinKutusu;
class QLabel;
class QRadioButton;

struct BosBaslatSecimi
{
    bool kurulumuKoru = true;
    QString yoneticiAdi;
    QString pin;
};

namespace bos_baslat {

// The first failing check of the dialog's entries, as its sentence.
std::optional<QString> denetle(const QString& ad, const QString& pin, const QString& tekrar);

// The data document of the empty register: "program", "kaydedildi", "dare",
// "ayarlar" (the current settings with only the new manager as user "u1").
json::Object baslangicBelgesi(const DareStore& d, const AppSettings& a, const BosBaslatSecimi& secim);

// Backup, start file, replacement of the data file. bitince gets the start
// file's path, or the error's text; the program is not ended here.
struct Sonuc
{
    QString dosya;
    std::optional<QString> hata;
};
void uygula(DareStore& d, AppSettings& a, KaliciKayit& kayit, const BosBaslatSecimi& secim,
            std::function<void(const Sonuc&)> bitince);

// The whole flow from the sample-data notice or the backup page.
void kasayiBosBaslat(QWidget* baglam, DareStore& d, AppSettings& a);

// How the program ends after the data file was replaced; tests replace it
// (an empty function puts the real end back).
void bitiriciAyarla(std::function<void()> bitirici);

// The end after a restore that succeeded: the heartbeat is marked as a
// closing (the planned end is no power cut), then the program ends with
// code 0 and without its closing save, through the end set above.
void programiBitir(KaliciKayit* kayit);

} // namespace bos_baslat

class BosBaslatPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BosBaslatPenceresi)

public:
    BosBaslatPenceresi(bool ornekVeri, QWidget* parent = nullptr);

    const std::optional<BosBaslatSecimi>& secim() const { return _secim; }
    QRadioButton* koruSecenegi() const { return _koru; }
    QRadioButton* sifirSecenegi() const { return _sifir; }
    MetinKutusu* adKutusu() const { return _form->adKutusu(); }
    MetinKutusu* pinKutusu() const { return _form->pinKutusu(); }
    MetinKutusu* tekrarKutusu() const { return _form->tekrarKutusu(); }
    QLabel* hataSatiri() const { return _form->hataSatiri(); }
    QPushButton* baslatDugmesi() const { return _baslat; }

    void gonder();

private:
    std::optional<BosBaslatSecimi> _secim;
    QRadioButton* _koru;
    QRadioButton* _sifir;
    YoneticiFormu* _form;
    QPushButton* _baslat;
};
