#pragma once
// Moving a running session, with its bill and the time played, onto a free
// station; in the room mode only stations of another room are offered.
// Each target shows the rate the session will be priced by after the move.

#include "data/modeller.h"
#include "features/dare/masa_islemleri.h"
#include "features/shell/temel_dialog.h"

#include <QAbstractButton>

#include <functional>
#include <optional>

class DareStore;
class QLabel;
class QPushButton;

// One target station: its name, and its kind with the rate after the move.
class MasaSecenek final : public IstasyonKarosu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MasaSecenek)

public:
    MasaSecenek(const QString& ad, const QString& detay, bool secili, std::function<void()> dokununca,
                 QWidget* parent = nullptr);
    bool secili() const { return _secili; }

protected:
    Gorunum gorunum() const override;

private:
    bool _secili;
};

class MasaAktarDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MasaAktarDialog)

public:
    MasaAktarDialog(DareStore& d, const Station& masa, bool odaDegistir, QWidget* parent = nullptr);

    // Opens the dialog modally, then tells the outcome of the move.
    static void ac(QWidget* baglam, DareStore& d, const Station& masa, bool odaDegistir = false);

    // The free stations offered, in the floor's order.
    QList<Station> adaylar() const;
    const QList<MasaSecenek*>& secenekler() const { return _secenekler; }
    void hedefSec(const QString& masaId);
    QPushButton* aktarDugmesi() const { return _aktar; }
    // The notice of the move once tried.
    const std::optional<QString>& sonuc() const { return _sonuc; }
    void aktar();

private:
    void ciz();

    DareStore& _d;
    Station _masa;
    bool _odaDegistir;
    std::optional<QString> _hedefId;
    std::optional<QString> _sonuc;
    QWidget* _govde = nullptr;
    QList<MasaSecenek*> _secenekler;
    QPushButton* _aktar;
};
