#include "features/shell/whatsapp.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/tema.h"
#include "platform/adres_ac.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace whatsapp {

namespace {

std::function<bool(const QString&)>& acici()
{
    static std::function<bool(const QString&)> a = [](const QString& adres) { return adres_ac::webAc(adres); };
    return a;
}

} // namespace

std::optional<QString> whatsappNumarasi(const QString& telefon)
{
    QString r;
    for (const QChar c : telefon)
        if (c >= u'0' && c <= u'9')
            r += c;
    if (r.startsWith(u"00"_s))
        r.remove(0, 2);
    if (r.size() == 11 && r.startsWith(u'0'))
        r.prepend(u'9');
    if (r.size() == 10 && r.startsWith(u'5'))
        r.prepend(u"90"_s);
    if (r.size() < 11 || r.size() > 15)
        return std::nullopt;
    return r;
}

QString whatsappAdresi(const QString& numara, const QString& mesaj)
{
    // Everything but the unreserved characters is encoded, so line breaks,
    // "&", "?" and "#" stay part of the one query value.
    return u"https://wa.me/"_s + numara + u"?text="_s + QString::fromLatin1(QUrl::toPercentEncoding(mesaj));
}

bool baglantiAc(const QString& adres)
{
    return acici()(adres);
}

void aciciAyarla(std::function<bool(const QString&)> yeni)
{
    acici() = yeni ? std::move(yeni) : [](const QString& adres) { return adres_ac::webAc(adres); };
}

std::optional<QString> whatsappMesajiAc(QWidget* baglam, const QString& baslik, const QString& mesaj,
                                        const QString& telefon, const std::function<std::optional<QString>()>& gitti)
{
    QPointer<QWidget> gozcu(baglam);
    Modal<WhatsappPenceresi> pencere(baglam, baslik, mesaj, telefon);
    if (pencere.exec() != QDialog::Accepted)
        return std::nullopt;
    // What the message was about may have gone while the dialog was open.
    if (const auto neden = gitti ? gitti() : std::nullopt) {
        pencere.gitti(*neden);
        return std::nullopt;
    }
    const QString yazilan = pencere->telefon();
    const auto numara = whatsappNumarasi(yazilan);
    if (!numara)
        return std::nullopt;
    if (!baglantiAc(whatsappAdresi(*numara, pencere->mesaj().trimmed()))) {
        if (gozcu && gozcu->isVisible())
            widgets::bildir(gozcu, u"WhatsApp açılamadı. İnternet bağlantısını kontrol et."_s);
        return std::nullopt;
    }
    return yazilan.trimmed();
}

QString bekleyenMesaji(const DareStore& d, const Bekleyen& b)
{
    if (!d.ayarlar)
        return {};
    const QString isletme = d.ayarlar->isletmeAdi.trimmed().isEmpty() ? u"salonumuz"_s : d.ayarlar->isletmeAdi;
    QString m = d.ayarlar->bekleyenMesaji;
    m.replace(u"{ad}"_s, b.ad);
    m.replace(u"{isletme}"_s, isletme);
    return m;
}

QString bekleyenTelefonu(const DareStore& d, const Bekleyen& b)
{
    if (!b.telefon.isEmpty())
        return b.telefon;
    if (const auto m = MusteriIslemleri::musteri(d, b.musteriId))
        return m->telefon;
    return {};
}

void bekleyeneHaberVer(QWidget* baglam, DareStore& d, const Bekleyen& b)
{
    // The row or page that asks may be dropped while the dialog is open (the
    // guest left or was seated elsewhere): the answer is checked against the
    // waiting list as it is then.
    const QString id = b.id;
    const QString ad = b.ad;
    const auto gitti = [&d, id, ad]() -> std::optional<QString> {
        if (SalonIslemleri::bekleyen(d, id))
            return std::nullopt;
        return ad + u" artık sırada değil; haber verilmedi."_s;
    };
    if (const auto telefon = whatsappMesajiAc(baglam, ad + u" · masan hazır"_s, bekleyenMesaji(d, b),
                                              bekleyenTelefonu(d, b), gitti))
        SalonIslemleri::bekleyeneHaberVerildi(d, id, *telefon);
}

} // namespace whatsapp

WhatsappPenceresi::WhatsappPenceresi(QWidget* parent, const QString& baslik, const QString& mesaj,
                                     const QString& telefon)
    : TemelDialog(parent, baslik)
{
    const DareRenk& r = renk();
    setFixedWidth(440);
    MetinKutusu::Ayar telefonAyari;
    telefonAyari.etiket = u"Telefon"_s;
    _telefon = new MetinKutusu(telefon, [this](const QString&) { guncelle(); }, telefonAyari);
    icerik()->addWidget(_telefon);
    _uyari = duzEtiket(u"Telefon eksik ya da hatalı (örn. 0532 123 45 67)."_s, 12, 400, r.uyari, this);
    icerik()->addWidget(_uyari);
    MetinKutusu::Ayar mesajAyari;
    mesajAyari.etiket = u"Mesaj"_s;
    mesajAyari.satir = 4;
    _mesaj = new MetinKutusu(mesaj, {}, mesajAyari);
    icerik()->addWidget(_mesaj);
    icerik()->addWidget(duzEtiket(u"WhatsApp mesaj yazılmış halde açılır; orada \"Gönder\"e bas."_s, 12, 400,
                                  r.yaziSoluk, this));
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _ac = dugmeEkle(u"WhatsApp'ta aç"_s, true);
    _ac->setIcon(cerceveSimgesi(CerceveSimgesi::sohbet, Qt::white, 18));
    connect(_ac, &QPushButton::clicked, this, &QDialog::accept);
    guncelle();
}

QString WhatsappPenceresi::telefon() const
{
    return _telefon->metin();
}

QString WhatsappPenceresi::mesaj() const
{
    return _mesaj->metin();
}

void WhatsappPenceresi::guncelle()
{
    const QString t = _telefon->metin().trimmed();
    const bool kullanilir = whatsapp::whatsappNumarasi(t).has_value();
    _uyari->setVisible(!t.isEmpty() && !kullanilir);
    _ac->setEnabled(kullanilir);
}
