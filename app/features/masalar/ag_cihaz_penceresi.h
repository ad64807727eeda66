#pragma once
// The dialog of one console or television found on the network: its
// nickname and the station it stands at. It changes nothing itself; the
// network panel saves or removes what it answers.

#include "data/modeller.h"
#include "data/net/ag_tarayici.h"
#include "features/shell/temel_dialog.h"

#include <QMap>

#include <optional>

class MetinKutusu;
class QLabel;
class QVBoxLayout;
class Secim;

class AgCihazPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AgCihazPenceresi)

public:
    enum class Karar { vazgec, kaydet, sil };

    // `dolular`: station id → label of the other device of the same kind
    // bound there. `kayitli`: whether the address has a record to remove.
    AgCihazPenceresi(QWidget* parent, const ag_tarayici::AgCihazi& cihaz, const QString& takmaAd,
                     const std::optional<QString>& masaId, const QList<Station>& masalar,
                     const QMap<QString, QString>& dolular, bool kayitli);

    Karar karar() const { return _karar; }
    QString takmaAd() const { return _takmaAd; }
    const std::optional<QString>& masaId() const { return _masaId; }

    MetinKutusu* adAlani() const { return _adAlani; }
    Secim* cip(const QString& etiket) const;
    QLabel* uyari() const { return _uyari; }
    QPushButton* silDugmesi() const { return _sil; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }

private:
    void ciz();

    QList<Station> _masalar;
    QMap<QString, QString> _dolular;
    QString _takmaAd;
    std::optional<QString> _masaId;
    Karar _karar = Karar::vazgec;
    MetinKutusu* _adAlani = nullptr;
    QWidget* _cipler = nullptr;
    QLabel* _uyari = nullptr;
    QPushButton* _sil = nullptr;
    QPushButton* _kaydet = nullptr;
};
