#pragma once
// "Oyunlar ve PS Plus": the game catalogue the cashier picks from when
// opening a session, with its genres, consoles, PS Plus games and passive
// games, and the dialog that adds or changes one game.

#include "data/modeller.h"
#include "features/shell/temel_dialog.h"

#include <QSet>
#include <QWidget>

#include <optional>
#include <variant>

class AppSettings;
class DareStore;
class MetinKutusu;
class QCheckBox;
class QScrollArea;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class Secim;
class SayiKutusu;

// What the game dialog returns: the game to save, or "sil".
struct OyunSil
{
};
using OyunSonucu = std::variant<Game, OyunSil>;

class OyunPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OyunPenceresi)

public:
    static const QStringList& hazirTurler();

    OyunPenceresi(QWidget* parent, const std::optional<Game>& oyun, const QStringList& kategoriler);

    const std::optional<OyunSonucu>& sonuc() const { return _sonuc; }

    MetinKutusu* adAlani() const { return _adAlani; }
    SayiKutusu* kisiAlani() const { return _kisiAlani; }
    MetinKutusu* turAlani() const { return _turAlani; }
    QCheckBox* psPlusKutusu() const { return _psPlusKutu; }
    QCheckBox* aktifKutusu() const { return _aktifKutu; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QPushButton* silDugmesi() const { return _sil; }
    QLabel* cihazUyarisi() const { return _uyari; }
    Secim* cip(const QString& etiket) const;
    int kisi() const { return _kisi; }
    QString kategori() const { return _kategori; }

private:
    void ciz();

    std::optional<Game> _oyun;
    QStringList _turler;
    QString _ad;
    int _kisi = 4;
    QString _kategori;
    QStringList _platformlar{QStringLiteral("PS5"), QStringLiteral("PS4")};
    bool _psPlus = false;
    bool _aktif = true;
    std::optional<OyunSonucu> _sonuc;

    MetinKutusu* _adAlani;
    SayiKutusu* _kisiAlani;
    MetinKutusu* _turAlani;
    QList<Secim*> _turCipleri;
    QList<Secim*> _cihazCipleri;
    QLabel* _uyari;
    QCheckBox* _psPlusKutu;
    QCheckBox* _aktifKutu;
    QScrollArea* _kaydirma = nullptr;
    QPushButton* _kaydet;
    QPushButton* _sil = nullptr;
};

class OyunlarScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OyunlarScreen)

public:
    OyunlarScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    // Redraws now; notifications ask for one on the event loop.
    void yenile();
    int cizimSayisi() const { return _cizimSayisi; }

    QStringList _kategoriler() const;
    bool _duzenler() const;
    // The games the filters let through, in the order shown.
    QList<Game> listelenenler() const;
    void _duzenle(const std::optional<Game>& oyun);

    QLineEdit* aramaAlani() const { return _arama; }
    QPushButton* ekleDugmesi() const { return _ekle; }
    Secim* filtreCipi(const QString& etiket) const;
    QList<QWidget*> satirlar() const;

    // "+13 TL/sa", "-10 TL/sa", "—".
    static QString farkYazisi(qint64 kurus);

private:
    void planla();
    void filtreleriCiz();
    void listeyiCiz();
    QWidget* _satir(const Game& g);

    DareStore& _d;
    AppSettings& _a;
    QString _aramaMetni;
    std::optional<QString> _tur;
    std::optional<QString> _cihaz;
    bool _psPlus = false;
    bool _pasifler = false;

    QLineEdit* _arama;
    QPushButton* _ekle = nullptr;
    QWidget* _filtreler;
    QVBoxLayout* _listeDuzeni;
    QString _filtreImzasi;
    QString _listeImzasi;
    int _cizimSayisi = 0;
    QTimer* _planlayici;
};
