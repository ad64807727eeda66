#pragma once
// The register's quick jobs, the function keys that start them and the
// dialog in which a user sets his own keys. The tables themselves live in
// the settings (KisayolAyarlari), by the jobs' names.

#include "core/json.h"
#include "data/kisayol_ayarlari.h"
#include "data/moduller.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/temel_dialog.h"

#include <QList>
#include <QPair>

#include <array>
#include <optional>

class QComboBox;
class QKeyEvent;

enum class DareIs {
    sureAc, masaAktar, veresiye, hizliSatis, personelTuketimi, randevu, bekleme, gunSonu, ara, dare, stok,
    musteriler, jeton, qrMenu, kollar, temaDegistir, kisayolAyarlari,
};

inline constexpr int dareIsSayisi = 17;

template <>
struct json::EnumAdlari<DareIs> {
    static constexpr std::array<std::string_view, dareIsSayisi> adlar{
        "sureAc", "masaAktar", "veresiye", "hizliSatis", "personelTuketimi", "randevu", "bekleme", "gunSonu", "ara",
        "dare", "stok", "musteriler", "jeton", "qrMenu", "kollar", "temaDegistir", "kisayolAyarlari",
    };
};

const std::array<DareIs, dareIsSayisi>& tumIsler();
QString etiket(DareIs is);
// "DareIs.sureAc"
QString tani(DareIs is);
CerceveSimgesi simgesi(DareIs is);
// The module that must be on before the job runs; none for the jobs that
// every register has.
std::optional<Modul> modulu(DareIs is);
std::optional<DareIs> isAdindan(const QString& ad);

namespace kisayollar {

using Tablo = QList<QPair<int, DareIs>>;

// "F7"
QString kisayolAdi(int no);
// F1…F12 give 1…12 unless the Windows key, Control or Alt is held; Shift
// does not matter.
std::optional<int> kisayolNumarasi(const QKeyEvent& olay);

// The settings' tables as jobs.
Tablo of(const KisayolAyarlari& k, const QString& kullanici);
std::optional<int> tusOf(const KisayolAyarlari& k, const QString& kullanici, DareIs is);
void ata(KisayolAyarlari& k, const QString& kullanici, int no, std::optional<DareIs> is);

} // namespace kisayollar

// The dialog that edits one user's keys; every choice takes effect at once.
class KisayolPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KisayolPenceresi)

public:
    KisayolPenceresi(KisayolAyarlari& ayarlar, const QString& kullanici, QWidget* parent = nullptr);

    // The drop-down of key n (1…12).
    QComboBox* secici(int no) const { return _seciciler.value(no - 1); }
    QPushButton* varsayilanDugmesi() const { return _varsayilan; }

private:
    void doldur();

    KisayolAyarlari& _ayarlar;
    QString _kullanici;
    QList<QComboBox*> _seciciler;
    QPushButton* _varsayilan;
    bool _dolduruluyor = false;
};
