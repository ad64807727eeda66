#include "features/shell/aralik_secici.h"

#include <QVBoxLayout>

#include "core/saat.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/secim.h"
#include "features/shell/tarih_secici.h"

AralikSecici::AralikSecici(HazirAralik secili, const std::optional<ortak::Aralik>& ozel, Dinleyici degisince,
                           QWidget* parent)
    : QWidget(parent), _ozel(ozel), _degisince(std::move(degisince))
{
    auto* d = new AkisDuzeni(this, 8, 8);
    for (const HazirAralik a : ortak::hazirAraliklar)
        d->addWidget(new Secim(cipEtiketi(a, secili, ozel), a == secili, [this, a] {
            if (a == HazirAralik::ozel)
                ozelSec();
            else if (_degisince)
                _degisince(a, std::nullopt);
        }));
}

QString AralikSecici::cipEtiketi(HazirAralik a, HazirAralik secili, const std::optional<ortak::Aralik>& ozel)
{
    if (a == HazirAralik::ozel && secili == HazirAralik::ozel && ozel)
        return ortak::tarihSaat(ozel->bas) + QStringLiteral(" – ") + ortak::tarihSaat(ozel->son);
    return ortak::etiket(a);
}

void AralikSecici::ozelSec()
{
    const Tarih simdi = saat::simdi();
    const ortak::Aralik ilk = _ozel.value_or(ortak::Aralik{ortak::aralik(HazirAralik::yediGun, simdi).bas,
                                                           ortak::aralik(HazirAralik::bugun, simdi).son});
    if (auto a = ortak::tarihSaatAraligiSec(this, ilk); a && _degisince)
        _degisince(HazirAralik::ozel, a);
}

void AralikSecici::yerlestir(QVBoxLayout* duzen, QWidget*& yer, QString& anahtar, HazirAralik secili,
                             const std::optional<ortak::Aralik>& ozel, Dinleyici degisince)
{
    const QString yeniAnahtar =
        QString::number(int(secili)) + (ozel ? ozel->bas.iso() + ozel->son.iso() : QString());
    if (yer && yeniAnahtar == anahtar)
        return;
    anahtar = yeniAnahtar;
    if (yer) {
        duzen->removeWidget(yer);
        // The old chooser may be running the handler that asked for this:
        // it leaves the page now and goes once that handler has returned.
        yer->hide();
        yer->setParent(nullptr);
        yer->deleteLater();
    }
    yer = new AralikSecici(secili, ozel, std::move(degisince));
    duzen->insertWidget(0, yer);
}
