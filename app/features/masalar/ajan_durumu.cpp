#include "features/masalar/ajan_durumu.h"

#include "data/net/duyurucu.h"
#include "data/net/servisler.h"
#include "features/baslangic/baslangic.h"

#include <QPointer>
#include <QTimer>

namespace {

// The agent server of this run, read through its public face.
class ProgramAjanDurumu final : public AjanDurumu
{
public:
    explicit ProgramAjanDurumu(JovaSunucu& s) : _s(&s)
    {
        connect(&s, &JovaSunucu::degisti, this, &AjanDurumu::degisti);
    }

    std::optional<QString> hata() const override
    {
        if (!_s || _s->baglanmaHatasi().isEmpty())
            return std::nullopt;
        return _s->baglanmaHatasi();
    }
    bool bagli(const QString&) const override { return false; }
    QString cihaz(const QString&) const override { return {}; }
    QString surum(const QString&) const override { return {}; }
    void adresler(std::function<void(QStringList)> bitince) override
    {
        QTimer::singleShot(0, this, [bitince = std::move(bitince)] { bitince(ag::adresler(false)); });
    }

private:
    QPointer<JovaSunucu> _s;
};

} // namespace

std::unique_ptr<AjanDurumu> AjanDurumu::program()
{
    JovaSunucu* s = program::jovaSunucu();
    if (!s)
        return nullptr;
    return std::make_unique<ProgramAjanDurumu>(*s);
}
