#include "features/dare/panel_kaynaklari.h"

#include "data/parcalar/wuz_islemleri.h"

namespace panel_kaynaklari {

namespace {

// The stand-ins: nothing arrives, so there is nothing to answer.
class YokUyari final : public UyariIslemleri
{
public:
    void performansGoruldu(DareStore&, const QString&) override {}
    void yasakliGoruldu(DareStore&, const QString&) override {}
    void kacakYoksayIsaretle(DareStore&, const QString&) override {}
};

// The member app's requests are the store's own operations.
class StoreWuz final : public WuzIslemleri
{
public:
    bool wuzMasaTalebiSecimli(const DareStore& d, const WuzIstek& i) const override
    {
        return ::WuzIslemleri::wuzMasaTalebiSecimli(d, i);
    }
    std::optional<QString> wuzMusteri(DareStore& d, const WuzIstek& i) override
    {
        return ::WuzIslemleri::wuzMusteri(d, i.ad, i.kvkk, i.telefon, i.musteriUid).id;
    }
    std::optional<QString> wuzMasaTalebiOnayla(DareStore& d, const WuzIstek& i) override
    {
        return ::WuzIslemleri::wuzMasaTalebiOnayla(d, i);
    }
    void wuzBekleyenMasalariBagla(DareStore& d) override { ::WuzIslemleri::wuzBekleyenMasalariBagla(d); }
    void wuzMasaBagla(DareStore& d, const QString& masaId, const QString& musteriId) override
    {
        ::WuzIslemleri::wuzMasaBagla(d, masaId, musteriId);
    }
    std::optional<QString> wuzIstekOnayla(DareStore& d, const WuzIstek& i) override
    {
        return ::WuzIslemleri::wuzIstekOnayla(d, i);
    }
    void wuzIstekReddet(DareStore& d, const WuzIstek& i, const QString& mesaj) override
    {
        ::WuzIslemleri::wuzIstekReddet(d, i, mesaj);
    }
};

class YokQr final : public QrIslemleri
{
public:
    QString qrSiparisYazi(const DareStore&, const QrIstek&) const override { return {}; }
    qint64 qrSiparisTutari(const DareStore&, const QrIstek&) const override { return 0; }
    std::optional<QString> qrSiparisOnayla(DareStore&, const QrIstek&) override { return std::nullopt; }
    void qrIstekTamam(DareStore&, const QrIstek&) override {}
    void qrIstekReddet(DareStore&, const QrIstek&, const QString&) override {}
};

class YokIstemci final : public JovaIstemciIslemleri
{
public:
    QStringList simMesajBekleyen(const DareStore&) const override { return {}; }
    SiraliHarita<QString, Tarih> simEkSureBekleyen(DareStore&) override { return {}; }
    SiraliHarita<QString, Tarih> simMolaBekleyen(DareStore&) override { return {}; }
    void simEkSureReddet(DareStore&, const QString&) override {}
    void simMolaReddet(DareStore&, const QString&) override {}
    std::optional<QString> simMolaOnayla(DareStore&, const QString&) override { return std::nullopt; }
};

} // namespace

UyariIslemleri& uyari(const Kaynaklar& k)
{
    static YokUyari yok;
    return k.uyari ? *k.uyari : yok;
}

WuzIslemleri& wuz(const Kaynaklar& k)
{
    static StoreWuz store;
    return k.wuz ? *k.wuz : store;
}

QrIslemleri& qr(const Kaynaklar& k)
{
    static YokQr yok;
    return k.qr ? *k.qr : yok;
}

JovaIstemciIslemleri& istemci(const Kaynaklar& k)
{
    static YokIstemci yok;
    return k.istemci ? *k.istemci : yok;
}

bool bulutGirisYapildi(const Kaynaklar& k)
{
    return k.bulutGirisYapildi && k.bulutGirisYapildi();
}

void WuzIslemleri::wuzMasaBagla(DareStore& d, const QString& masaId, const QString& musteriId)
{
    ::WuzIslemleri::wuzMasaBaglaKaydet(d, masaId, musteriId);
    wuzBekleyenMasalariBagla(d);
}

} // namespace panel_kaynaklari
