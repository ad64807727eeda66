#pragma once
// "PC kontrol": everything that runs on the customers' PCs through their
// agents — waking and shutting down, speed limits, the performance watch,
// the opening announcement, the clean-up at the end of a session, the game
// menu, printing and the banned programs. Each panel shows only while its
// module is on.

#include "data/oyun_menusu.h"
#include "data/pc_kurallari.h"
#include "features/pc_kontrol/hiz_paneli.h"
#include "features/pc_kontrol/liste_alani.h"
#include "features/pc_kontrol/oyun_penceresi.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AppSettings;
class DareStore;
class JovaSunucu;
class QLabel;
class QPushButton;
class QVBoxLayout;

class PcKontrolScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PcKontrolScreen)

public:
    // `jova`: the PC agent server of this run, none when there is none.
    PcKontrolScreen(DareStore& d, AppSettings& a, JovaSunucu* jova, QWidget* parent = nullptr);
    ~PcKontrolScreen() override;

    void yenile();

    // The steps the controls run.
    void _kaydet(const std::function<void(PcKurallari&)>& degisim);
    void _kapalilariAc(const QStringList& idler);
    void _bosPcleriKapat(const QStringList& idler);
    void _oyunPenceresi(const std::optional<MenuOyunu>& oyun);

    QStringList pcler() const;
    QStringList bagliPcler() const;
    QStringList bosPcler() const;
    QStringList kapaliPcler() const;
    HizPaneli* hizPaneli() const { return _hiz; }
    QPushButton* duvarDugmesi() const { return _duvar; }

private:
    void planla();
    // One panel each; `tum` is the PCs of this build.
    QWidget* acmaKapatmaPaneli(const QStringList& tum);
    QWidget* performansPaneli(const QStringList& tum);
    QWidget* duyuruPaneli();
    QWidget* temizlikPaneli();
    QWidget* oyunMenusuPaneli();
    QWidget* ciktiPaneli();
    QWidget* yasakliPaneli();

    DareStore& _d;
    AppSettings& _a;
    QPointer<JovaSunucu> _jova;
    // The texts of the three fields, taken from the settings at the first
    // build and kept while the screen lives.
    QString _yasakli;
    QString _sonlandir;
    QString _duyuru;
    bool _planli = false;
    QVBoxLayout* _govde = nullptr;
    QPointer<HizPaneli> _hiz;
    QPushButton* _duvar = nullptr;
    // Fields kept across redraws, so typing is not interrupted.
    QList<QPointer<QWidget>> _kalici;
    QPointer<ListeAlani> _yasakliAlani;
    QPointer<ListeAlani> _sonlandirAlani;
    QPointer<MetinKutusu> _duyuruAlani;
    QPointer<SayiKutusu> _isi;
    QPointer<SayiKutusu> _cpu;
    QPointer<SayiKutusu> _ram;
};
