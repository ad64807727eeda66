#include "features/dare/kart_esleri_tv.h"

#include "data/tv/qor_tv.h"

#include <QEventLoop>

using namespace Qt::StringLiterals;

namespace kart_esleri {

TvBaglantisi::TvBaglantisi(::QorTv& s) : _s(&s) {}
TvBaglantisi::~TvBaglantisi() = default;

bool TvBaglantisi::uygulamaBagli(const AgCihazKaydi& kayit) const
{
    return _s && _s->uygulamaBagli(kayit);
}

std::optional<QString> TvBaglantisi::elle(const AgCihazKaydi& kayit, const QString& komut)
{
    if (!_s)
        return TvSurucu::desteklenmiyor;
    struct Bekleyen
    {
        bool bitti = false;
        std::optional<QString> hata;
        QEventLoop* dongu = nullptr;
    };
    auto b = std::make_shared<Bekleyen>();
    _s->elle(kayit, komut, [b](const std::optional<QString>& hata) {
        b->bitti = true;
        b->hata = hata;
        if (b->dongu)
            b->dongu->quit();
    });
    if (!b->bitti) {
        QEventLoop dongu;
        b->dongu = &dongu;
        // The server going away ends the wait too.
        QObject::connect(_s.data(), &QObject::destroyed, &dongu, &QEventLoop::quit);
        dongu.exec();
        b->dongu = nullptr;
        if (!b->bitti)
            return u"TV'ye ulaşılamadı."_s;
    }
    return b->hata;
}

std::optional<TvSurucuTuru> tvSurucuTuru(const AgCihazKaydi& kayit)
{
    switch (TvSurucu::kayittan(kayit, false)->tur()) {
    case TvSurucu::Tur::sony: return TvSurucuTuru::sony;
    case TvSurucu::Tur::lg: return TvSurucuTuru::lg;
    case TvSurucu::Tur::samsung: return TvSurucuTuru::samsung;
    case TvSurucu::Tur::yok: break;
    }
    return TvSurucuTuru::yok;
}

} // namespace kart_esleri
