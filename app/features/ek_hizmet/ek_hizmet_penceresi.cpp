#include "features/ek_hizmet/ek_hizmet_penceresi.h"

#include "features/shell/app_shell.h"
#include "features/shell/yer_tutucu_ekran.h"

#include <QPointer>

using namespace Qt::StringLiterals;

void ekHizmetPenceresi(QWidget* baglam, DareStore&, const QString&)
{
    // Until the dialog is written the shell shows its page for it.
    for (QWidget* w = baglam; w; w = w->parentWidget())
        if (auto* kabuk = qobject_cast<AppShell*>(w)) {
            auto* sayfa = new YerTutucuSayfa(u"Ek hizmet"_s, QString());
            QPointer<AppShell> k(kabuk);
            QObject::connect(sayfa, &YerTutucuSayfa::kapat, sayfa, [k, sayfa] {
                if (k)
                    k->sayfaKapat(sayfa);
            });
            kabuk->sayfaAc(sayfa);
            return;
        }
}
