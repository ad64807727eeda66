#include "features/masalar/ajan_baglantilari.h"

#include "data/net/servisler.h"
#include "features/baslangic/baslangic.h"

#include <QPointer>
#include <QTimer>

namespace {

// The agent server of this run, read through its public face.
class ProgramAjanBaglantilari final : public AjanBaglantilari
{
public:
    explicit ProgramAjanBaglantilari(JovaSunucu& s) : _s(&s)
    {
        connect(&s, &JovaSunucu::degisti, this, &AjanBaglantilari::degisti);
    }

    std::optional<QString> hata() const override { return _s ? _s->hata() : std::nullopt; }
    bool bagli(const QString& masaId) const override { return _s && _s->bagli(masaId); }
    QString cihaz(const QString& masaId) const override { return _s ? _s->cihazlar().value(masaId) : QString(); }
    QString surum(const QString& masaId) const override { return _s ? _s->surumler().value(masaId) : QString(); }
    void adresler(std::function<void(QStringList)> bitince) override
    {
        QTimer::singleShot(0, this, [bitince = std::move(bitince)] { bitince(JovaSunucu::adresler()); });
    }

private:
    QPointer<JovaSunucu> _s;
};

} // namespace

std::unique_ptr<AjanBaglantilari> AjanBaglantilari::program()
{
    JovaSunucu* s = program::jovaSunucu();
    if (!s)
        return nullptr;
    return std::make_unique<ProgramAjanBaglantilari>(*s);
}
