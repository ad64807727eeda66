#pragma once
// The row of preset reporting periods of the report screens. The owner keeps
// the choice; the chooser only reports taps.

#include "features/shell/donem.h"

#include <QWidget>

#include <functional>
#include <optional>

class AralikSecici final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AralikSecici)

public:
    using Dinleyici = std::function<void(HazirAralik, std::optional<ortak::Aralik>)>;

    AralikSecici(HazirAralik secili, const std::optional<ortak::Aralik>& ozel, Dinleyici degisince,
                 QWidget* parent = nullptr);

    // The label of a chip: the custom range's ends on the chosen "Tarih seç".
    static QString cipEtiketi(HazirAralik a, HazirAralik secili, const std::optional<ortak::Aralik>& ozel);

private:
    void ozelSec();

    std::optional<ortak::Aralik> _ozel;
    Dinleyici _degisince;
};
