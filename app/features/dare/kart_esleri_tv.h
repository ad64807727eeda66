#pragma once
// The card menu's view of the program's TV app server and TV drivers.

#include "features/dare/kart_esleri.h"

#include <QPointer>

class QorTv;

namespace kart_esleri {

class TvBaglantisi final : public QorTv
{
public:
    explicit TvBaglantisi(::QorTv& s);
    ~TvBaglantisi() override;
    bool uygulamaBagli(const AgCihazKaydi& kayit) const override;
    // Runs the action and answers its outcome; the menu shows it as it is,
    // so it waits for the TV's answer while the event loop goes on.
    std::optional<QString> elle(const AgCihazKaydi& kayit, const QString& komut) override;

private:
    QPointer<::QorTv> _s;
};

// The driver the server itself would use for the record.
std::optional<TvSurucuTuru> tvSurucuTuru(const AgCihazKaydi& kayit);

} // namespace kart_esleri
