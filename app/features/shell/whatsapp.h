#pragma once
// WhatsApp messages without sending anything ourselves: the number is put
// into international form, the cashier checks number and text in a dialog,
// and the desktop opens the click-to-chat address with the text filled in.

#include "features/shell/temel_dialog.h"

#include <functional>
#include <optional>

class DareStore;
class MetinKutusu;
struct Bekleyen;
class QLabel;
class QPushButton;

namespace whatsapp {

// Digits in international form (Turkish numbers get 90), or nothing when
// the number cannot be used.
std::optional<QString> whatsappNumarasi(const QString& telefon);
// The click-to-chat address: the number as the path, the whole message as
// one percent-encoded "text" value.
QString whatsappAdresi(const QString& numara, const QString& mesaj);

// Opens a web address (http or https) with the desktop's handler; false
// when it was refused or could not be opened. Tests replace the opener.
bool baglantiAc(const QString& adres);
void aciciAyarla(std::function<bool(const QString&)> acici);

// The dialog (held by the window of `baglam`), then the opening. The phone
// as finally typed (trimmed) when WhatsApp was opened; nothing otherwise.
// `gitti`, asked when the dialog is accepted, gives a notice when what the
// message is about has gone meanwhile: then nothing is opened.
std::optional<QString> whatsappMesajiAc(QWidget* baglam, const QString& baslik, const QString& mesaj,
                                        const QString& telefon,
                                        const std::function<std::optional<QString>()>& gitti = {});

// The waiting-list message: the settings' template with "{ad}" and
// "{isletme}" filled in ("salonumuz" for a venue without a name).
QString bekleyenMesaji(const DareStore& d, const Bekleyen& b);
// The entry's phone, else its customer's, else "".
QString bekleyenTelefonu(const DareStore& d, const Bekleyen& b);
// Tells a waiting customer that his table is ready; when WhatsApp was
// opened, the entry records the notice with the phone as typed.
void bekleyeneHaberVer(QWidget* baglam, DareStore& d, const Bekleyen& b);

} // namespace whatsapp

class WhatsappPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WhatsappPenceresi)

public:
    WhatsappPenceresi(QWidget* parent, const QString& baslik, const QString& mesaj, const QString& telefon);

    QString telefon() const;
    QString mesaj() const;
    MetinKutusu* telefonKutusu() const { return _telefon; }
    QLabel* uyariSatiri() const { return _uyari; }
    QPushButton* acDugmesi() const { return _ac; }

private:
    void guncelle();

    MetinKutusu* _telefon;
    MetinKutusu* _mesaj;
    QLabel* _uyari;
    QPushButton* _ac;
};
