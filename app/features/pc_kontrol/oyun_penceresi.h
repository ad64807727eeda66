#pragma once
// The add/edit dialog of one entry of the game menu the client PCs show.

#include "data/oyun_menusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/temel_dialog.h"

#include <QPointer>

#include <optional>

class QVBoxLayout;

// The add/edit dialog of a game-menu entry. Its answer: "sil", "kaydet" or
// none; `oyun` holds the edited copy.
class OyunSecimPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OyunSecimPenceresi)

public:
    OyunSecimPenceresi(const std::optional<MenuOyunu>& oyun, QWidget* parent = nullptr);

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
