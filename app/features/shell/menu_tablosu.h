#pragma once
// The fixed table of the 32 menu screens and the rules that decide which of
// them a user sees: role and rights, modules, venue type.

#include "data/kullanici.h"
#include "data/moduller.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/kisayollar.h"

#include <QList>
#include <QString>

#include <optional>

class AppSettings;

struct MenuSatiri
{
    QString etiket; // also the routing key
    CerceveSimgesi simge;
    QString grup;
    std::optional<DareIs> is;
    std::optional<Modul> modul;
};

namespace menu {

const QList<MenuSatiri>& satirlar();
// The index of a label; -1 when the table has none.
int sirasi(const QString& etiket);

// Role and rights: a manager sees every row.
bool gorunur(const MenuSatiri& satir, const Kullanici& kullanici);
// Hidden by the venue type or because no agent module is on.
bool gizli(const MenuSatiri& satir, const AppSettings& ayarlar);
// Whether the left menu lists the row for the logged-in user.
bool listelenir(const MenuSatiri& satir, const AppSettings& ayarlar);
// The selected row after the checks of a rebuild: the row itself when it
// is still allowed, else 0 ("Dare").
int seciliDenetle(int secili, const AppSettings& ayarlar);
// The text of the row; the internet café calls tables and customers by
// their own names.
QString yazisi(const MenuSatiri& satir, Paket paket);
// The first row started by the job; -1 when none carries it.
int isSatiri(DareIs is);
// The six screens only a manager may change.
bool yoneticiKilitli(const QString& etiket);
// At least one extra-service module is on.
bool ekHizmetVar(const AppSettings& ayarlar);

} // namespace menu
