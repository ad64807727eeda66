#pragma once
// The row of preset reporting periods of the report screens. The owner keeps
// the choice; the chooser only reports taps.

#include "features/shell/donem.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

class AralikSecici final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AralikSecici)

public:
    using Dinleyici = std::function<void(HazirAralik, std::optional<ortak::Aralik>)>;

    AralikSecici(HazirAralik secili, const std::optional<ortak::Aralik>& ozel, Dinleyici degisince,
                 QWidget* parent = nullptr);

    // Puts a chooser for the period at the top of `duzen`, in place of the
    // one `yer` holds, and made anew only when the period changed (`anahtar`
    // keeps the period it shows): the custom range's dialog runs under one
    // of its chips, and a store notification while it is open must not take
    // it away.
    static void yerlestir(QVBoxLayout* duzen, QWidget*& yer, QString& anahtar, HazirAralik secili,
                          const std::optional<ortak::Aralik>& ozel, Dinleyici degisince);

    // The label of a chip: the custom range's ends on the chosen "Tarih seç".
    static QString cipEtiketi(HazirAralik a, HazirAralik secili, const std::optional<ortak::Aralik>& ozel);

private:
    void ozelSec();

    std::optional<ortak::Aralik> _ozel;
    Dinleyici _degisince;
};
