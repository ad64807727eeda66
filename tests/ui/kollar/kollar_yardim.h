#pragma once
// A small venue for the controllers screen: three stations (one a
// simulator), six controllers in every state, faults open and solved, a set
// clock, no maker's site (tests run locally) and a browser opener that only
// records what it was handed.

#include "ui/dialog_bekcisi.h"
#include "ui/stok_yardimci.h"

#include "data/kol_modelleri.h"
#include "data/net/kol_testi_sunucusu.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/kart_menusu.h"
#include "features/kollar/kollar_screen.h"
#include "features/shell/whatsapp.h"

#include <QAbstractButton>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

namespace kollar_test {

using namespace Qt::StringLiterals;

inline Kol kolYap(const QString& id, const QString& kod, KolDurumu durum, std::optional<QString> masa,
                  const QString& platform = QStringLiteral("PS5"), const QString& ad = QString())
{
    Kol k;
    k.id = id;
    k.kod = kod;
    k.ad = ad;
    k.durum = durum;
    k.masaId = std::move(masa);
    k.platform = platform;
    k.alisTarihi = Tarih::yerel(2025, 6, 1);
    return k;
}

inline Ariza arizaYap(const QString& id, const QString& kolId, const Tarih& tarih, const QString& aciklama,
                      std::optional<Tarih> cozum = std::nullopt, qint64 maliyet = 0)
{
    Ariza a;
    a.id = id;
    a.kolId = kolId;
    a.tarih = tarih;
    a.aciklama = aciklama;
    a.kasiyer = u"Deniz"_s;
    if (cozum) {
        a.cozuldu = true;
        a.cozumTarihi = cozum;
        a.maliyet = maliyet;
    }
    return a;
}

// The labels of a list dialog's rows, in order.
inline QStringList satirlar(const SecenekListesi* p)
{
    QStringList l;
    for (const QAbstractButton* b : p->dugmeler())
        l << b->accessibleName();
    return l;
}

// The label of a screen part, by its object name.
template <typename W = QWidget>
W* bul(const QWidget* ust, const QString& ad)
{
    return ust->findChild<W*>(ad);
}

// Runs f on the modal dialog of that object name once it is on screen (a
// list dialog closing may still be the active one for a moment).
template <typename D>
void adlaDialogda(const QString& ad, std::function<void(D*)> f)
{
    dialog_bekcisi::bekle<D>(
        std::move(f), [ad](D* p) { return p->objectName() == ad && p->isVisible(); }, ad);
}

// An answer from the loopback server, read while the event loop runs (the
// server lives on the same loop).
struct HttpCevap
{
    int durum = 0;
    QByteArray govde;
};

inline HttpCevap httpGonder(const QUrl& sayfa, const QByteArray& yontem, const QByteArray& yol,
                            const QByteArray& govde = {})
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, quint16(sayfa.port()));
    const QByteArray t = QUrlQuery(sayfa).queryItemValue(u"t"_s).toLatin1();
    s.write(yontem + ' ' + yol + "?t=" + t + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
            + QByteArray::number(govde.size()) + "\r\n\r\n" + govde);
    QByteArray hepsi;
    QElapsedTimer gecen;
    gecen.start();
    while (s.state() != QAbstractSocket::UnconnectedState && gecen.elapsed() < 3000) {
        QTest::qWait(5);
        hepsi += s.readAll();
    }
    hepsi += s.readAll();
    HttpCevap c;
    const qsizetype son = hepsi.indexOf("\r\n\r\n");
    if (son > 0) {
        c.durum = hepsi.mid(9, 3).toInt();
        c.govde = hepsi.sliced(son + 4);
    }
    return c;
}

class KollarFixture : public stok_test::StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        a.ureticiSitesi.clear();
        whatsapp::aciciAyarla([this](const QString& adres) {
            acilanlar << adres;
            return tarayiciAcilir;
        });
        Station m1;
        m1.id = u"m1"_s;
        m1.name = u"Masa 1"_s;
        Station m2;
        m2.id = u"m2"_s;
        m2.name = u"Masa 2"_s;
        m2.psType = u"PS4"_s;
        Station sim;
        sim.id = u"s1"_s;
        sim.name = u"Sim 1"_s;
        sim.psType = u"Simülatör"_s;
        d->masalar = {m1, m2, sim};
        d->kollar.ekle(kolYap(u"k1"_s, u"K01"_s, KolDurumu::saglam, u"m1"_s, u"PS5"_s, u"Mavi"_s));
        d->kollar.ekle(kolYap(u"k2"_s, u"K2"_s, KolDurumu::saglam, u"m1"_s));
        d->kollar.ekle(kolYap(u"k10"_s, u"K10"_s, KolDurumu::arizali, std::nullopt, u"PS4"_s));
        d->kollar.ekle(kolYap(u"k4"_s, u"K04"_s, KolDurumu::tamirde, std::nullopt));
        d->kollar.ekle(kolYap(u"k5"_s, u"K05"_s, KolDurumu::saglam, u"m2"_s, u"PS4"_s));
        // Its station was deleted.
        d->kollar.ekle(kolYap(u"k6"_s, u"K06"_s, KolDurumu::saglam, u"silinen"_s));
        d->arizalar.ekle(arizaYap(u"a1"_s, u"k10"_s, Tarih::yerel(2026, 3, 8, 20, 15), u"Analog kayıyor"_s));
        d->arizalar.ekle(arizaYap(u"a2"_s, u"k4"_s, Tarih::yerel(2026, 2, 20, 10), u"Şarj olmuyor"_s,
                                  Tarih::yerel(2026, 2, 28, 18), 9000));
        d->arizalar.ekle(arizaYap(u"a3"_s, u"k1"_s, Tarih::yerel(2026, 3, 1, 10), u"Tuş basmıyor"_s,
                                  Tarih::yerel(2026, 3, 2, 12), 12550));
    }
    void TearDown() override
    {
        whatsapp::aciciAyarla({});
        StokFixture::TearDown();
    }

    KollarScreen* ac()
    {
        ekran = goster(new KollarScreen(*d));
        return ekran;
    }

    std::optional<Kol> kol(const QString& id) const { return SalonIslemleri::kol(*d, id); }
    // The controller's chip in the per-table panel.
    QAbstractButton* cip(const QString& kolId) const
    {
        for (QAbstractButton* c : ekran->findChildren<QAbstractButton*>(u"kolCipi"_s))
            if (c->property("kolId").toString() == kolId)
                return c;
        return nullptr;
    }

    KollarScreen* ekran = nullptr;
    QStringList acilanlar;
    bool tarayiciAcilir = true;
};

} // namespace kollar_test
