#include "features/baslangic/panel_baglantilari.h"

#include "data/dare_store.h"
#include "data/net/bulut.h"
#include "data/net/ajan_sunucusu.h"
#include "data/parcalar/jova_istemci_islemleri.h"
#include "data/parcalar/kacak_islemleri.h"
#include "data/parcalar/pc_kontrol_islemleri.h"
#include "data/parcalar/qr_islemleri.h"
#include "data/parcalar/wuz_islemleri.h"
#include "features/baslangic/baslangic.h"
#include "features/dare/panel_kaynaklari.h"
#include "features/shell/tercih_sorulari.h"

using namespace Qt::StringLiterals;

namespace panel_baglantilari {

namespace {

namespace pk = panel_kaynaklari;

class Ajan final : public pk::AjanSunucusu
{
public:
    SiraliHarita<QString, Tarih> kopukUyarilari() const override
    {
        SiraliHarita<QString, Tarih> l;
        if (const JovaSunucu* s = program::jovaSunucu())
            for (const auto& [masa, an] : s->kopukUyarilari().asKeyValueRange())
                l.insert(masa, an);
        return l;
    }
    void kopmaGoruldu(const QString& masaId) override
    {
        if (JovaSunucu* s = program::jovaSunucu())
            s->kopmaGoruldu(masaId);
    }
};

class Uyari final : public pk::UyariIslemleri
{
public:
    void performansGoruldu(DareStore& d, const QString& masaId) override
    {
        PcKontrolIslemleri::performansGoruldu(d, masaId);
    }
    void yasakliGoruldu(DareStore& d, const QString& masaId) override
    {
        PcKontrolIslemleri::yasakliGoruldu(d, masaId);
    }
    void kacakYoksayIsaretle(DareStore& d, const QString& masaId) override
    {
        KacakIslemleri::kacakYoksayIsaretle(d, masaId);
    }
};

class Qr final : public pk::QrIslemleri
{
public:
    QString qrSiparisYazi(const DareStore& d, const QrIstek& i) const override
    {
        return ::QrIslemleri::qrSiparisYazi(d, i);
    }
    qint64 qrSiparisTutari(const DareStore& d, const QrIstek& i) const override
    {
        return ::QrIslemleri::qrSiparisTutari(d, i);
    }
    std::optional<QString> qrSiparisOnayla(DareStore& d, const QrIstek& i) override
    {
        return ::QrIslemleri::qrSiparisOnayla(d, i);
    }
    void qrIstekTamam(DareStore& d, const QrIstek& i) override { ::QrIslemleri::qrIstekTamam(d, i); }
    void qrIstekReddet(DareStore& d, const QrIstek& i, const QString& mesaj) override
    {
        ::QrIslemleri::qrIstekReddet(d, i, mesaj);
    }
};

class Istemci final : public pk::JovaIstemciIslemleri
{
public:
    QStringList simMesajBekleyen(const DareStore& d) const override
    {
        return ::JovaIstemciIslemleri::simMesajBekleyen(d);
    }
    SiraliHarita<QString, Tarih> simEkSureBekleyen(DareStore& d) override
    {
        return ::JovaIstemciIslemleri::simEkSureBekleyen(d);
    }
    SiraliHarita<QString, Tarih> simMolaBekleyen(DareStore& d) override
    {
        return ::JovaIstemciIslemleri::simMolaBekleyen(d);
    }
    void simEkSureReddet(DareStore& d, const QString& masaId) override
    {
        ::JovaIstemciIslemleri::simEkSureReddet(d, masaId);
    }
    void simMolaReddet(DareStore& d, const QString& masaId) override
    {
        ::JovaIstemciIslemleri::simMolaReddet(d, masaId);
    }
    std::optional<QString> simMolaOnayla(DareStore& d, const QString& masaId) override
    {
        return ::JovaIstemciIslemleri::simMolaOnayla(d, masaId);
    }
};

// The venue's amenities for the member app: the questions about the venue
// itself and seven about its equipment, each as the label or text of its
// answer (or of the default answer).
json::Object olanaklar(const json::Object& tercihler)
{
    static const QStringList ekler{u"ekran"_s, u"direksiyon"_s, u"vr"_s, u"bilardo"_s, u"saat"_s, u"gun"_s, u"vip"_s};
    json::Object o;
    for (const Soru& s : tercih_sorulari::tercihSorulari()) {
        if (s.konu != Konu::salon && !ekler.contains(s.anahtar))
            continue;
        const json::Value c = tercih_sorulari::cevap(tercihler, s.anahtar);
        if (c.is_null())
            continue;
        const std::string anahtar(json::str(s.anahtar).get_string());
        if (s.tur == SoruTuru::secmeli) {
            if (const std::optional<QString> e = tercih_sorulari::secenekEtiketi(s, c))
                o[anahtar] = json::str(*e);
        } else {
            o[anahtar] = json::str(c.is_string() ? json::jStr(c) : QString::fromStdString(json::yaz(c)));
        }
    }
    return o;
}

Ajan g_ajan;
Uyari g_uyari;
Qr g_qr;
Istemci g_istemci;

} // namespace

pk::Kaynaklar kaynaklar()
{
    pk::Kaynaklar k;
    k.ajan = &g_ajan;
    k.uyari = &g_uyari;
    k.qr = &g_qr;
    k.istemci = &g_istemci;
    k.bulutGirisYapildi = [] {
        const Bulut* b = program::bulut();
        return b && b->girisYapildi();
    };
    return k;
}

void bagla()
{
    WuzIslemleri::olanakKaynagiAyarla(olanaklar);
    if (JovaSunucu* s = program::jovaSunucu())
        QObject::connect(s, &JovaSunucu::degisti, &g_ajan, &pk::AjanSunucusu::degisti, Qt::UniqueConnection);
}

} // namespace panel_baglantilari
