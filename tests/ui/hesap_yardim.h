#pragma once
// The bill screen's tests: a small venue on a clock set to 14 December 2026,
// 15:30 (two consoles, a PC, a few products and customers), the screen in a
// window, and a helper that answers the dialogs the screen opens, in order.

#include "core/dare_test_yardim.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/hesap/hesap_screen.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace hesap_test {

using dare_test::q;

inline Tarih t0() { return Tarih::yerel(2026, 12, 14, 15, 30); }

// Answers the modal dialogs that open, one handler per dialog, in order.
class Cevaplayici
{
public:
    Cevaplayici()
    {
        _zaman.setInterval(5);
        QObject::connect(&_zaman, &QTimer::timeout, [this] { bak(); });
        _zaman.start();
    }
    ~Cevaplayici() { _zaman.stop(); }

    void sonra(std::function<void(QWidget*)> f) { _sira.push_back(std::move(f)); }
    template <class T>
    void sonra(std::function<void(T*)> f)
    {
        _sira.push_back([f = std::move(f)](QWidget* w) {
            auto* t = qobject_cast<T*>(w);
            ASSERT_NE(t, nullptr) << w->metaObject()->className();
            f(t);
        });
    }
    bool bitti() const { return _sira.empty(); }
    QStringList acilanlar() const { return _acilanlar; }

private:
    void bak()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == _son || !w->isVisible())
            return;
        _son = w;
        _acilanlar << QString::fromUtf8(w->metaObject()->className());
        if (_sira.empty()) {
            ADD_FAILURE() << "unexpected dialog " << w->metaObject()->className();
            QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
            return;
        }
        auto f = std::move(_sira.front());
        _sira.pop_front();
        f(w);
    }

    QTimer _zaman;
    std::deque<std::function<void(QWidget*)>> _sira;
    QPointer<QWidget> _son;
    QStringList _acilanlar;
};

// Every text of a dialog's labels, joined by "|".
inline QString yazilar(QWidget* w)
{
    QStringList s;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            s << l->text();
    return s.join(u'|');
}

class HesapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(t0());
        QList<Product> urunler;
        auto urun = [&](const char* id, const char* ad, qint64 fiyat, const char* kategori, const char* barkod,
                        bool hizli = true) {
            Product p = dare_test::urunTanimi(id, ad, fiyat);
            p.kategori = q(kategori);
            p.barkod = q(barkod);
            p.stok = 100;
            p.hizli = hizli;
            urunler << p;
        };
        urun("kola", "Kola", 4500, "İçecek", "8690001");
        urun("kolazero", "Kola Zero", 5000, "İçecek", "8690002", false);
        urun("tost", "Tost", 9000, "Yiyecek", "8690003");
        urun("menu", "Menü", 10000, "Yiyecek", "");
        urun("cips", "Cips", 3000, "Yiyecek", "8690005");
        d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, dare_test::temelTarife()), QList<Game>{},
            urunler,
            QList<Station>{dare_test::masa("ps1", "PS 1"), dare_test::masa("ps2", "PS 2"),
                           dare_test::masa("pc1", "PC 1", "PC")},
            q("Kerem"));
        d->ayarlar = &a;
        for (Modul m : {Modul::veresiye, Modul::sadakat, Modul::uyeBakiyesi, Modul::ucretsizKapatma, Modul::barkod,
                        Modul::musteriKaydi, Modul::stok})
            a.modulDegistir(m, true);
        a.sesAcik = false;
        kullanici(q("Deniz"));
        musteriEkle("ali", "Ali Kaya", 0, true);
        musteriEkle("veli", "Veli Demir", 0, false);
    }
    void TearDown() override
    {
        ekran.reset();
        pencere.reset();
        saat::serbest();
    }

    void kullanici(const QString& ad)
    {
        for (const Kullanici& k : a.kullanicilar)
            if (k.ad == ad)
                a.secili = k;
    }

    void limitAyarla(const char* id, qint64 limit)
    {
        for (qsizetype i = 0; i < d->musteriler.size(); ++i)
            if (d->musteriler[i].id == q(id))
                d->musteriler.duzenle(i).limit = limit;
        Q_EMIT d->degisti();
    }

    void musteriEkle(const char* id, const char* ad, qint64 limit, bool aktif)
    {
        Musteri m;
        m.id = q(id);
        m.ad = q(ad);
        m.limit = limit;
        m.aktif = aktif;
        d->musteriler.ekle(m);
    }

    // A quick sale holding the products given, n units each.
    QString hizliSatis(const QList<std::pair<const char*, int>>& kalemler)
    {
        const QString id = DareIslemleri::hizliSatisAc(*d);
        for (const auto& [urunId, adet] : kalemler)
            EXPECT_EQ(DareIslemleri::urunEkle(*d, id, *DareIslemleri::urun(*d, q(urunId)), q("test"), adet),
                      std::nullopt);
        return id;
    }

    // A console session of `dakika` minutes played, stopped for the bill.
    void durmusOturum(const char* masa, int dakika)
    {
        saat::sabitle(t0().addMins(-dakika));
        dare_test::oturumAc(*d, masa, std::nullopt, std::nullopt);
        saat::sabitle(t0());
        DareIslemleri::stopForBill(*d, q(masa));
    }

    HesapScreen* ac(const QString& id, QSize boyut = QSize(1280, 800), bool ucretsiz = false, bool veresiye = false)
    {
        ekran.reset();
        ayrildi = false;
        pencere = std::make_unique<QWidget>();
        pencere->resize(boyut);
        ekran = std::make_unique<HesapScreen>(*d, a, id, ucretsiz, veresiye, pencere.get());
        ekran->resize(boyut);
        QObject::connect(ekran.get(), &HesapScreen::kapat, [this] { ayrildi = true; });
        pencere->show();
        isle();
        return ekran.get();
    }

    // The bill as the program holds it: a page of the frame, which fills
    // the main window at `boyut` (the host's window holds its content in a
    // plain widget).
    HesapScreen* kabuktaAc(const QString& id, QSize boyut)
    {
        ekran.reset();
        ayrildi = false;
        a.kilitli = false;
        pencere = std::make_unique<QWidget>();
        auto* duzen = new QVBoxLayout(pencere.get());
        duzen->setContentsMargins(0, 0, 0, 0);
        auto* kabuk = new AppShell(*d, a);
        duzen->addWidget(kabuk);
        pencere->resize(boyut);
        pencere->show();
        isle();
        // Held by the frame; the test lets it go before the window.
        ekran.reset(new HesapScreen(*d, a, id));
        QObject::connect(ekran.get(), &HesapScreen::kapat, [this] { ayrildi = true; });
        kabuk->sayfaAc(ekran.get());
        isle();
        return ekran.get();
    }
    void isle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    const Session* oturum(const QString& id) const { return DareIslemleri::sessionOf(std::as_const(*d), id); }
    QString bildirim() const
    {
        auto* k = BildirimKutusu::pencereninki(pencere.get());
        return k ? k->gorunen() : QString();
    }
    QStringList olaylar(const char* tur) const
    {
        QStringList s;
        for (const json::Object& o : d->olaylar)
            if (json::jStr(json::Okuyucu(o)["tur"]) == q(tur))
                s << json::jStr(json::Okuyucu(o)["aciklama"]);
        return s;
    }
    QStringList bildirimTurleri() const
    {
        QStringList s;
        for (const json::Object& o : d->bildirimler)
            s << json::jStr(json::Okuyucu(o)["tur"]);
        return s;
    }
    json::Object sonKapanan() const { return d->hesaplar.isEmpty() ? json::Object() : d->hesaplar.back().nesne(); }
    QList<std::pair<QString, qint64>> kapananOdemeler() const
    {
        QList<std::pair<QString, qint64>> s;
        const json::Object kayit = sonKapanan();
        for (const json::Object& p : json::jMaps(json::Okuyucu(kayit)["payments"]))
            s.append({json::jStr(json::Okuyucu(p)["method"]), json::jInt(json::Okuyucu(p)["amount"])});
        return s;
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<QWidget> pencere;
    std::unique_ptr<HesapScreen> ekran;
    bool ayrildi = false;
};

} // namespace hesap_test
