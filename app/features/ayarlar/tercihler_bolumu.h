#pragma once
// The venue's answers to its questionnaire, topic by topic, and the box that
// rebuilds the register's PS boxes from the hardware answers.

#include "features/ayarlar/ayar_bolumu.h"
#include "features/shell/tercih_sorulari.h"

#include <QList>

#include <array>

class MetinKutusu;
class QGridLayout;
class QPushButton;
class SayiKutusu;
class Secim;

class TercihlerBolumu final : public AyarBolumu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TercihlerBolumu)

public:
    TercihlerBolumu(DareStore& d, AppSettings& a, Konu& konu, QWidget* parent = nullptr);
    void yenile() override;

    // Columns of cards for a width: one per 330, one to four.
    static int sutunSayisi(int genislik);
    // The counts of PS5, PS5 Pro, PS4 and VIP in the answers (whole parts;
    // anything but a number is 0).
    static std::array<int, 4> kutuSayilari(const AppSettings& a);
    // The consoles a rebuild replaces: not the rented machines, the PCs,
    // the billiard tables or the simulators.
    static int konsolSayisi(const DareStore& d);
    static QString kutuMetni(const DareStore& d, const AppSettings& a);

    QList<Secim*> konuCipleri() const { return _konular; }
    QLabel* kutuYazisi() const { return _kutuYazisi; }
    QPushButton* uygulaDugmesi() const { return _uygula; }
    // The widgets of a question's answer on the cards now shown.
    SayiKutusu* sayiKutusu(const QString& anahtar) const;
    MetinKutusu* metinKutusu(const QString& anahtar) const;
    QList<Secim*> secenekler(const QString& anahtar) const;
    QList<QWidget*> kartlar() const { return _kartlar; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    struct Kart
    {
        const Soru* soru = nullptr;
        QList<Secim*> secenekler;
        SayiKutusu* sayi = nullptr;
        MetinKutusu* metin = nullptr;
    };
    void kartlariKur();
    void yerlestir();
    QWidget* kartYap(int no, const Soru& s);
    void donanimUygula();

    DareStore& _d;
    AppSettings& _a;
    Konu& _konu;
    QList<Secim*> _konular;
    QLabel* _aciklama;
    QWidget* _kutu;
    QLabel* _kutuYazisi;
    QPushButton* _uygula;
    QGridLayout* _izgara;
    QList<QWidget*> _kartlar;
    QList<Kart> _kartBilgisi;
    int _sutun = 0;
};
