#pragma once
// The card menu's view of the program's PC agent server.

#include "features/dare/kart_esleri.h"

#include <QPointer>

class JovaSunucu;

namespace kart_esleri {

class JovaBaglantisi final : public JovaSunucu
{
public:
    explicit JovaBaglantisi(::JovaSunucu& s);
    ~JovaBaglantisi() override;
    bool bagli(const QString& masaId) const override;
    bool bakimda(const QString& masaId) const override;
    std::optional<QString> bakimBaslat(const QString& masaId) override;
    std::optional<QString> bakimBitir(const QString& masaId) override;
    std::optional<QString> guc(const QString& masaId, bool yenidenBaslat) override;
    std::optional<QString> uyandir(const QString& masaId) override;

private:
    QPointer<::JovaSunucu> _s;
};

} // namespace kart_esleri
