#include "features/shell/secici_masa.h"

#include "core/money/money.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/secim.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

MasaSecDialog::MasaSecDialog(QWidget* parent, const QString& baslik, const QList<MasaOzeti>& adaylar,
                             const std::function<QString(const MasaOzeti&)>& etiket,
                             const std::function<bool(const MasaOzeti&)>& seciliMi)
    : TemelDialog(parent, baslik), _adaylar(adaylar)
{
    setMinimumWidth(420);
    auto* kap = new QWidget(this);
    auto* akis = new AkisDuzeni(kap, 8, 8);
    for (int i = 0; i < _adaylar.size(); ++i) {
        const MasaOzeti& m = _adaylar[i];
        auto* s = new Secim(etiket(m), seciliMi && seciliMi(m), [this, i] {
            _secilen = _adaylar[i];
            accept();
        });
        akis->addWidget(s);
        _cipler << s;
    }
    icerik()->addWidget(kap);
    auto* vazgec = dugmeEkle(QStringLiteral("Vazgeç"), false, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);

    // The keyboard goes through the chips: Down and Up move the focus from
    // chip to chip, Enter picks the focused one, Escape closes.
    auto* tuslar = new SeciciTuslari(this, {.sayi = [this] { return int(_cipler.size()); },
                                            .vurgula = [this](int sira) { _cipler[sira]->setFocus(Qt::TabFocusReason); },
                                            .sec = [this](int sira) { _cipler[sira]->click(); },
                                            .enterOnce = {},
                                            .simdiki = [this] {
                                                for (int i = 0; i < _cipler.size(); ++i)
                                                    if (_cipler[i]->hasFocus())
                                                        return i;
                                                return -1;
                                            }});
    for (Secim* c : std::as_const(_cipler))
        tuslar->dinle(c);
    // It starts on the chip the caller marked, else on the first.
    int ilk = 0;
    for (int i = 0; i < _cipler.size(); ++i)
        if (_cipler[i]->secili()) {
            ilk = i;
            break;
        }
    if (!_cipler.isEmpty())
        _cipler[ilk]->setFocus(Qt::OtherFocusReason);
}

QString MasaSecDialog::bosMasaEtiketi(const MasaOzeti& m)
{
    return m.ad + QStringLiteral(" · ") + m.tur + QStringLiteral(" · ") + m.alan;
}

QString MasaSecDialog::acikMasaEtiketi(const MasaOzeti& m)
{
    return m.ad + QStringLiteral(" · ") + money::formatTl(m.hesapToplami);
}

bool MasaSecDialog::isaretliMi(const MasaOzeti& m, const std::optional<QString>& isaret)
{
    return isaret && (*isaret == m.id || *isaret == m.alan || *isaret == m.tur);
}

namespace ortak {

std::optional<MasaOzeti> bosMasaSecPenceresi(QWidget* baglam, const QList<MasaOzeti>& gorunenMasalar,
                                             const QString& baslik, const std::optional<QString>& isaret)
{
    const QList<MasaOzeti> adaylar = bosMasalar(gorunenMasalar);
    if (adaylar.isEmpty()) {
        widgets::bildir(baglam, QStringLiteral("Boş masa yok."));
        return std::nullopt;
    }
    Modal<MasaSecDialog> d(baglam, baslik, adaylar, &MasaSecDialog::bosMasaEtiketi,
                           [&isaret](const MasaOzeti& m) { return MasaSecDialog::isaretliMi(m, isaret); });
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d->secilen();
}

std::optional<MasaOzeti> acikMasaSecPenceresi(QWidget* baglam, const QList<MasaOzeti>& gorunenMasalar,
                                              const QString& kaynakId)
{
    const QList<MasaOzeti> adaylar = aktarilabilirMasalar(gorunenMasalar, kaynakId);
    if (adaylar.isEmpty()) {
        widgets::bildir(baglam,
                        QStringLiteral("Aktarılacak açık masa yok. Kalan yalnız açık bir masaya aktarılabilir."));
        return std::nullopt;
    }
    Modal<MasaSecDialog> d(baglam, QStringLiteral("Kalan hangi masaya aktarılsın?"), adaylar, &MasaSecDialog::acikMasaEtiketi);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d->secilen();
}

} // namespace ortak
