#pragma once
// Picking a station: a free one (an arriving appointment, for example) or an
// open one that takes over the remainder of a bill. A picker with nothing to
// offer says so in a notice and opens no dialog.

#include "features/shell/secici_verileri.h"
#include "features/shell/temel_dialog.h"

#include <optional>

class Secim;

class MasaSecDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MasaSecDialog)

public:
    // One chip per candidate, labelled by `etiket`; a chip is selected when
    // `seciliMi` says so.
    MasaSecDialog(QWidget* parent, const QString& baslik, const QList<MasaOzeti>& adaylar,
                  const std::function<QString(const MasaOzeti&)>& etiket,
                  const std::function<bool(const MasaOzeti&)>& seciliMi = {});

    std::optional<MasaOzeti> secilen() const { return _secilen; }
    const QList<Secim*>& cipler() const { return _cipler; }

    // "PS 3 · PS5 · Ana salon"
    static QString bosMasaEtiketi(const MasaOzeti& m);
    // "PS 3 · 250 TL"
    static QString acikMasaEtiketi(const MasaOzeti& m);
    // The mark names the station, its room or its kind.
    static bool isaretliMi(const MasaOzeti& m, const std::optional<QString>& isaret);

private:
    QList<MasaOzeti> _adaylar;
    QList<Secim*> _cipler;
    std::optional<MasaOzeti> _secilen;
};

namespace ortak {

std::optional<MasaOzeti> bosMasaSecPenceresi(QWidget* baglam, const QList<MasaOzeti>& gorunenMasalar,
                                             const QString& baslik, const std::optional<QString>& isaret = {});
std::optional<MasaOzeti> acikMasaSecPenceresi(QWidget* baglam, const QList<MasaOzeti>& gorunenMasalar,
                                              const QString& kaynakId);

} // namespace ortak
