#pragma once
// "PC kontrol": everything that runs on the customers' PCs through their
// agents — waking and shutting down, speed limits, the performance watch,
// the opening announcement, the clean-up at the end of a session, the game
// menu, printing and the banned programs. Each panel shows only while its
// module is on.

#include "data/oyun_menusu.h"
#include "data/pc_kurallari.h"
#include "features/pc_kontrol/hiz_paneli.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/temel_dialog.h"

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

// A list of program names typed one per line, with its "Kaydet" button.
class _ListeAlani final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_ListeAlani)

public:
    // `metin`: the text the field keeps while the screen lives.
    _ListeAlani(const QString& etiket, const QString& ipucu, QString* metin, std::function<void()> kaydet,
                QWidget* parent = nullptr);
    MetinKutusu* kutu() const { return _kutu; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }

private:
    MetinKutusu* _kutu;
    QPushButton* _kaydet;
};

// The add/edit dialog of a game-menu entry. Its answer: "sil", "kaydet" or
// none; `oyun` holds the edited copy.
class _OyunPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_OyunPenceresi)

public:
    _OyunPenceresi(const std::optional<MenuOyunu>& oyun, QWidget* parent = nullptr);

    MenuOyunu oyun;
    std::optional<QString> cevap;
    std::optional<QString> hata;

    void kaynakSec(OyunKaynagi k);
    void sekmeSec(const QString& sekme);
    void yenile();

private:
    QVBoxLayout* _govde;
    QPointer<MetinKutusu> _hedef;
    bool _yeni;
};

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
    QPointer<_ListeAlani> _yasakliAlani;
    QPointer<_ListeAlani> _sonlandirAlani;
    QPointer<MetinKutusu> _duyuruAlani;
    QPointer<SayiKutusu> _isi;
    QPointer<SayiKutusu> _cpu;
    QPointer<SayiKutusu> _ram;
};
