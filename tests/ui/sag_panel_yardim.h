#pragma once
// The request panel's tests: a mixed venue on a clock set to 14 December
// 2026, 15:30 (three consoles, two PCs, a simulator and a pool table),
// every module off until a test switches it on, and fakes of the agent
// server, the alert operations, the member app, the QR menu, the client
// stations and the cloud sign-in that record what they are told.

#include "core/dare_test_yardim.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/dare/ajan_durumu.h"
#include "features/dare/dare_ekleri.h"
#include "features/dare/panel_kaynaklari.h"
#include "features/dare/sag_panel.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/tema.h"
#include "hesap_yardim.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace sag_panel_test {

using dare_test::q;
using namespace Qt::StringLiterals;
using hesap_test::Cevaplayici;

inline Tarih t0(int dk = 0) { return Tarih::yerel(2026, 12, 14, 15, 30).addMins(dk); }

class SahteAjan final : public panel_kaynaklari::AjanSunucusu
{
public:
    SiraliHarita<QString, Tarih> kopuk;
    QStringList gorulen;
    SiraliHarita<QString, Tarih> kopukUyarilari() const override { return kopuk; }
    void kopmaGoruldu(const QString& id) override
    {
        gorulen << id;
        kopuk.remove(id);
    }
};

class SahteUyari final : public panel_kaynaklari::UyariIslemleri
{
public:
    QStringList cagrilar;
    void performansGoruldu(DareStore& d, const QString& id) override
    {
        cagrilar << u"performans "_s + id;
        d.performansUyarilari.remove(id);
    }
    void yasakliGoruldu(DareStore& d, const QString& id) override
    {
        cagrilar << u"yasakli "_s + id;
        d.yasakliUyarilari.remove(id);
    }
    void kacakYoksayIsaretle(DareStore& d, const QString& id) override
    {
        cagrilar << u"kacak "_s + id;
        d.kacakUyarilari.remove(id);
    }
};

// The member app: choices count as made when the table exists, is no
// billiard table and the request has minutes; answers leave the list; the
// bindings are settled as the member app settles them.
class SahteWuz final : public panel_kaynaklari::WuzIslemleri
{
public:
    QStringList cagrilar;
    std::optional<QString> red;
    QString musteriId = u"m-uye"_s;
    // The pending bindings at the moment they were settled.
    QList<SiraliHarita<QString, QString>> baglanirken;

    bool wuzMasaTalebiSecimli(const DareStore& d, const WuzIstek& w) const override
    {
        const json::Okuyucu v(w.veri);
        const Station* s = d.stationById(json::jStr(v["masaId"]));
        return s && !s->bilardo() && !json::jBool(v["bos"]) && v["sureDk"].is_number();
    }
    std::optional<QString> wuzMusteri(DareStore&, const WuzIstek& w) override
    {
        cagrilar << u"musteri "_s + w.id;
        return musteriId;
    }
    std::optional<QString> wuzMasaTalebiOnayla(DareStore& d, const WuzIstek& w) override
    {
        return cevapla(d, u"masaOnayla "_s + w.id, w);
    }
    void wuzBekleyenMasalariBagla(DareStore& d) override
    {
        cagrilar << u"bagla"_s;
        baglanirken << d.wuzBekleyenMasalar;
        const SiraliHarita<QString, QString> bekleyen = d.wuzBekleyenMasalar;
        for (const auto& [masa, musteri] : bekleyen) {
            if (!d.oturumlar.contains(masa))
                continue;
            d.wuzBekleyenMasalar.remove(masa);
            std::erase_if(d.wuzIstekleri, [&](const WuzIstek& w) {
                return w.tip == u"masaBagla"_s && json::jStr(json::Okuyucu(w.veri)["masaId"]) == masa;
            });
        }
        Q_EMIT d.degisti();
    }
    std::optional<QString> wuzIstekOnayla(DareStore& d, const WuzIstek& w) override
    {
        return cevapla(d, u"onayla "_s + w.id, w);
    }
    void wuzIstekReddet(DareStore& d, const WuzIstek& w, const QString& mesaj) override
    {
        cagrilar << u"reddet "_s + w.id + u": "_s + mesaj;
        kaldir(d, w.id);
    }

private:
    std::optional<QString> cevapla(DareStore& d, const QString& kayit, const WuzIstek& w)
    {
        cagrilar << kayit;
        if (red)
            return red;
        kaldir(d, w.id);
        return std::nullopt;
    }
    static void kaldir(DareStore& d, const QString& id)
    {
        std::erase_if(d.wuzIstekleri, [&](const WuzIstek& x) { return x.id == id; });
        Q_EMIT d.degisti();
    }
};

class SahteQr final : public panel_kaynaklari::QrIslemleri
{
public:
    QStringList cagrilar;
    std::optional<QString> red;
    QString qrSiparisYazi(const DareStore&, const QrIstek& i) const override
    {
        QStringList l;
        for (const auto& [id, adet] : i.kalemler)
            l << QString::number(adet) + u"× "_s + id;
        return l.join(u", "_s);
    }
    qint64 qrSiparisTutari(const DareStore&, const QrIstek& i) const override
    {
        qint64 t = 0;
        for (const auto& [id, adet] : i.kalemler)
            t += adet * 4500;
        return t;
    }
    std::optional<QString> qrSiparisOnayla(DareStore& d, const QrIstek& i) override
    {
        cagrilar << u"siparis "_s + i.id;
        if (red)
            return red;
        kaldir(d, i.id);
        return std::nullopt;
    }
    void qrIstekTamam(DareStore& d, const QrIstek& i) override
    {
        cagrilar << u"tamam "_s + i.id + (d.oturumlar.contains(i.masa) ? u" (açık)"_s : QString());
        kaldir(d, i.id);
    }
    void qrIstekReddet(DareStore& d, const QrIstek& i, const QString& mesaj) override
    {
        cagrilar << u"reddet "_s + i.id + u": "_s + mesaj;
        kaldir(d, i.id);
    }

private:
    static void kaldir(DareStore& d, const QString& id)
    {
        std::erase_if(d.qrIstekleri, [&](const QrIstek& x) { return x.id == id; });
        Q_EMIT d.degisti();
    }
};

// Client stations: the store's own lists, with the pruning of the real
// operations left out, so that the panel's own checks show.
class SahteIstemci final : public panel_kaynaklari::JovaIstemciIslemleri
{
public:
    QStringList cagrilar;
    QStringList simMesajBekleyen(const DareStore& d) const override
    {
        QStringList l;
        for (const auto& [id, mesajlar] : d.simMesajlari)
            for (const SimMesaj& m : mesajlar)
                if (!m.kasadan && !m.okundu) {
                    l << id;
                    break;
                }
        return l;
    }
    SiraliHarita<QString, Tarih> simEkSureBekleyen(DareStore& d) override { return d.simEkSureTalepleri; }
    SiraliHarita<QString, Tarih> simMolaBekleyen(DareStore& d) override { return d.simMolaTalepleri; }
    void simEkSureReddet(DareStore& d, const QString& id) override
    {
        cagrilar << u"ekSureReddet "_s + id;
        d.simEkSureTalepleri.remove(id);
    }
    void simMolaReddet(DareStore& d, const QString& id) override
    {
        cagrilar << u"molaReddet "_s + id;
        d.simMolaTalepleri.remove(id);
    }
    std::optional<QString> simMolaOnayla(DareStore& d, const QString& id) override
    {
        cagrilar << u"molaOnayla "_s + id;
        d.simMolaTalepleri.remove(id);
        return DareIslemleri::duraklat(d, id);
    }
};

class SagPanelTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(t0());
        d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, dare_test::temelTarife()), QList<Game>{},
            QList<Product>{dare_test::urunTanimi("kola", "Kola", 4500), dare_test::urunTanimi("cips", "Cips", 3000)},
            QList<Station>{dare_test::masa("ps1", "PS 1"), dare_test::masa("ps2", "PS 2"),
                           dare_test::masa("ps3", "PS 3", "PS4"), dare_test::masa("pc1", "PC 01", "PC", "Net"),
                           dare_test::masa("pc2", "PC 02", "PC", "Net"),
                           dare_test::masa("sim1", "Sim 1", "Simülatör", "Sim"),
                           dare_test::masa("b1", "Masa 1", "Pool", "Bilardo")},
            q("Deniz"));
        for (Product& u : d->urunler)
            u.stokTakibi = false;
        a.paket = Paket::multi;
        for (Modul m : tumModuller())
            a.moduller[m] = false;
        a.secili = yonetici();
        a.lisanslar.clear();
        a.onUyariDakika = 5;
        d->ayarlar = &a;
        auto& k = kaynak;
        k = {};
        k.uyari = &uyari;
        k.wuz = &wuz;
        k.qr = &qr;
        k.istemci = &istemci;
        k.bulutGirisYapildi = [this] { return girisli; };
        k.simMesajDialog = [this](QWidget*, DareStore&, const QString& id) { mesajAcilan << id; };
    }
    void TearDown() override
    {
        ajan_durumu::sorgu() = {};
        panel.reset();
        saat::serbest();
    }

    static Kullanici yonetici()
    {
        Kullanici k;
        k.ad = q("Selin");
        k.rol = Rol::yonetici;
        return k;
    }

    void moduller(std::initializer_list<Modul> l)
    {
        for (Modul m : l)
            a.moduller[m] = true;
    }

    SagPanel& ciz(const Tarih& now = t0())
    {
        if (!panel) {
            panel = std::make_unique<SagPanel>(*d, kaynak);
            panel->resize(300, 900);
        }
        panel->yenile(now);
        QCoreApplication::processEvents();
        return *panel;
    }

    // "header badge" per section shown.
    QStringList basliklar(const Tarih& now = t0())
    {
        QStringList l;
        for (const PanelBolumu& b : ciz(now).bolumler())
            l << b.baslik + u' ' + QString::number(b.sayi);
        return l;
    }

    const PanelBolumu* bolum(const QString& baslik) const
    {
        for (const PanelBolumu& b : panel->bolumler())
            if (b.baslik == baslik)
                return &b;
        return nullptr;
    }

    // "title | detail" of every row of a section.
    QStringList satirlar(const QString& baslik, const Tarih& now = t0())
    {
        ciz(now);
        QStringList l;
        if (const PanelBolumu* b = bolum(baslik))
            for (const PanelSatiri& s : b->satirlar)
                l << (s.detay.isEmpty() ? s.baslik : s.baslik + u" | "_s + s.detay);
        return l;
    }

    template <class T>
    T* satir(const QString& baslik, int i)
    {
        const QList<QWidget*> l = panel->satirlar(baslik);
        if (i >= l.size())
            return nullptr;
        return qobject_cast<T*>(l.at(i));
    }

    // Clicks the button of an action row and lets the store's answer settle.
    void bas(const QString& baslik, int i, bool reddet = false)
    {
        auto* s = satir<SimIstekSatiri>(baslik, i);
        ASSERT_NE(s, nullptr) << baslik.toStdString() << " " << i;
        QAbstractButton* b = reddet ? static_cast<QAbstractButton*>(s->reddet()) : s->dugme();
        ASSERT_NE(b, nullptr);
        b->click();
        QCoreApplication::processEvents();
    }

    QString bildirim() const
    {
        return panel ? BildirimKutusu::pencereninki(panel.get())->gorunen() : QString();
    }
    int bildirimSuresi() const { return BildirimKutusu::pencereninki(panel.get())->gorunenSureMs(); }

    AppSettings a;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<SagPanel> panel;
    SahteUyari uyari;
    SahteWuz wuz;
    SahteQr qr;
    SahteIstemci istemci;
    // What the panel answers through: the fakes above; a test adds the
    // agent server before the panel is first drawn.
    panel_kaynaklari::Kaynaklar kaynak;
    bool girisli = false;
    QStringList mesajAcilan;
};

} // namespace sag_panel_test
