#pragma once
// Per-PC internet speed limits: the panel of the PC control screen that
// edits the router's settings and password, tests the connection, edits the
// speed profiles and the default and applies the speeds to every connected
// PC; and the dialog that picks one PC's profile from its card menu.

#include "data/ayar_kayitlari.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/temel_dialog.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <optional>

class AppSettings;
class DareStore;
class JovaSunucu;
class QVBoxLayout;

class HizPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HizPaneli)

public:
    // `jova`: the PC agent server of this run, none when there is none.
    HizPaneli(DareStore& d, AppSettings& a, JovaSunucu* jova, QWidget* parent = nullptr);

    void yenile();

    // The steps the controls run.
    void _cihaziKaydet(std::optional<bool> https = std::nullopt, std::optional<AgCihaziTuru> tur = std::nullopt);
    void _dene();
    void _hepsineUygula();
    void _profilPenceresi(const std::optional<HizProfili>& profil);

    bool mesgul() const { return _mesgul; }
    void mesgulBitti();
    MetinKutusu* adresKutusu() const { return _adresKutusu; }
    MetinKutusu* kullaniciKutusu() const { return _kullaniciKutusu; }
    MetinKutusu* sifreKutusu() const { return _sifreKutusu; }
    QCheckBox* httpsKutusu() const { return _https; }
    QPushButton* deneDugmesi() const { return _deneDugme; }
    QPushButton* uygulaDugmesi() const { return _uygulaDugme; }

private:
    void planla();

    const DareStore& _d;
    AppSettings& _a;
    QPointer<JovaSunucu> _jova;
    QString _adres;
    QString _kullanici;
    QString _sifre;
    bool _mesgul = false;
    bool _planli = false;
    QVBoxLayout* _govde = nullptr;
    // The typed texts' fields live as long as the panel, so a redraw keeps
    // what is being typed and where.
    QPointer<MetinKutusu> _adresKutusu;
    QPointer<MetinKutusu> _kullaniciKutusu;
    QPointer<MetinKutusu> _sifreKutusu;
    QPointer<QCheckBox> _https;
    QPointer<QPushButton> _deneDugme;
    QPointer<QPushButton> _uygulaDugme;
};

// The add/edit dialog of a speed profile. Its answer: "sil", "kaydet" or
// none, with the working values.
class HizProfiliPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HizProfiliPenceresi)

public:
    HizProfiliPenceresi(const std::optional<HizProfili>& profil, QWidget* parent = nullptr);

    std::optional<QString> cevap;
    QString ad;
    double indirme = 0;
    double yukleme = 0;
};

// The dialog of one PC's profile: "Salonun varsayılanı" or a profile.
class PcHiziPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PcHiziPenceresi)

public:
    PcHiziPenceresi(const AppSettings& a, const QString& ad, const std::optional<QString>& secili,
                     QWidget* parent = nullptr);
    // The choice: "" for the default, else a profile id; none when closed.
    std::optional<QString> cevap;
    // The entries' buttons in order (the default first).
    QList<QAbstractButton*> secenekler() const { return _secenekler; }

private:
    QList<QAbstractButton*> _secenekler;
};

// Picks the profile of the PC station `pcId` and applies it at once;
// nothing when the store has no settings.
void pcHiziSec(QWidget* baglam, DareStore& d, const QString& pcId, JovaSunucu* jova);
