// The session change and table move dialogs: sections and chips, the
// game's player limit, the rates they show, what they do to the store and
// what they say when the session changed meanwhile.

#include "kart_menusu_yardim.h"

#include "features/dare/masa_aktar_dialog.h"
#include "features/dare/oturum_degistir_dialog.h"
#include "features/shell/secim.h"
#include "features/shell/yapi_taslari.h"

#include <QLabel>

using namespace kart_menusu_test;

namespace {

class KartMenusuDialog : public KartMenusuTest
{
protected:
    static QWidget* govde(QWidget* w) { return w->findChild<QWidget*>(u"govde"_s); }
    static QStringList basliklar(QWidget* w)
    {
        QStringList l;
        for (const Baslik* b : govde(w)->findChildren<Baslik*>())
            l << b->text();
        return l;
    }
    static Secim* cip(QWidget* w, const QString& ad) { return govde(w)->findChild<Secim*>(ad); }
    static QString yazi(QWidget* w, const QString& ad)
    {
        const QLabel* l = govde(w)->findChild<QLabel*>(ad);
        return l ? l->text() : QString();
    }
    static void dokun(QWidget* w, const QString& ad)
    {
        Secim* c = cip(w, ad);
        ASSERT_NE(c, nullptr) << ad.toStdString();
        ASSERT_TRUE(c->isEnabled()) << ad.toStdString();
        c->click();
    }
    qint64 ucret(const SessionConfig& c) const { return d->engine->rateAt(saat::simdi(), c); }
};

} // namespace

TEST_F(KartMenusuDialog, SessionChangeSectionsByScope)
{
    ac("ps1", std::nullopt, "fc26");
    struct Vaka
    {
        std::optional<QString> kapsam;
        QString baslik;
        QStringList bolumler;
    };
    for (const Vaka& v : QList<Vaka>{{std::nullopt, u"PS 1 · değiştir"_s, {u"CİHAZ"_s, u"KOL SAYISI"_s, u"OYUN"_s}},
                                     {u"cihaz"_s, u"PS 1 · makine değiştir"_s, {u"CİHAZ"_s}},
                                     {u"oyun"_s, u"PS 1 · oyun değiştir"_s, {u"OYUN"_s}},
                                     {u"kol"_s, u"PS 1 · kol sayısı"_s, {u"KOL SAYISI"_s}}}) {
        OturumDegistirDialog p(*d, masa("ps1"), v.kapsam, &pencere);
        EXPECT_EQ(p.windowTitle(), v.baslik);
        EXPECT_EQ(basliklar(&p), v.bolumler);
        EXPECT_FALSE(p.uygulaDugmesi()->isEnabled());
        EXPECT_EQ(yazi(&p, u"saatlikUcret"_s), money::formatTl(ucret(*oturum("ps1")->config())));
    }
}

TEST_F(KartMenusuDialog, SessionChangeGameLimitAndClearing)
{
    ac("ps1", std::nullopt, "fc26", {});
    d->oturumlar.find(q("ps1"))->phases.last().config->controllers = 4;
    OturumDegistirDialog p(*d, masa("ps1"), std::nullopt, &pencere);
    p.show();
    EXPECT_TRUE(cip(&p, u"kol-4"_s)->secili());
    // A two-player game lowers four controllers to two and greys 3 and 4.
    dokun(&p, u"oyun-tekken"_s);
    EXPECT_TRUE(cip(&p, u"kol-2"_s)->secili());
    EXPECT_FALSE(cip(&p, u"kol-3"_s)->isEnabled());
    EXPECT_FALSE(cip(&p, u"kol-4"_s)->isEnabled());
    EXPECT_TRUE(p.uygulaDugmesi()->isEnabled());
    EXPECT_TRUE(yazi(&p, u"saatlikUcret"_s).contains(u" → "_s));
    // A second tap on the chosen game clears it.
    dokun(&p, u"oyun-tekken"_s);
    EXPECT_TRUE(cip(&p, u"oyun-yok"_s)->secili());
    EXPECT_EQ(p.oyuncuSiniri(), 4);
    // A game that runs only on PS5, then a switch to PS4 clears it.
    dokun(&p, u"oyun-gt7"_s);
    EXPECT_TRUE(cip(&p, u"kol-1"_s)->secili());
    dokun(&p, u"cihaz-PS4"_s);
    EXPECT_TRUE(cip(&p, u"oyun-yok"_s)->secili());
    EXPECT_TRUE(cip(&p, u"kol-1"_s)->secili()) << "the controller count stays";
    // Six players allow all four; back to the first choices: no change.
    dokun(&p, u"oyun-nba"_s);
    EXPECT_TRUE(cip(&p, u"kol-4"_s)->isEnabled());
    dokun(&p, u"cihaz-PS5"_s);
    dokun(&p, u"kol-4"_s);
    dokun(&p, u"oyun-fc26"_s);
    EXPECT_FALSE(p.uygulaDugmesi()->isEnabled());
    EXPECT_EQ(p.yeniAyar(), *oturum("ps1")->config());

    // Applying starts a phase with the new configuration.
    dokun(&p, u"oyun-tekken"_s);
    QTest::mouseClick(p.uygulaDugmesi(), Qt::LeftButton);
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(oturum("ps1")->config()->gameId, u"tekken"_s);
    EXPECT_EQ(oturum("ps1")->config()->controllers, 2);
}

TEST_F(KartMenusuDialog, SessionChangeKeepsTheHandPrice)
{
    ac("ps1", std::nullopt, "fc26", {.ozelUcret = 9000});
    OturumDegistirDialog p(*d, masa("ps1"), u"oyun"_s, &pencere);
    EXPECT_FALSE(p.uygulaDugmesi()->isEnabled()) << "nothing chosen yet";
    EXPECT_EQ(yazi(&p, u"saatlikUcret"_s), money::formatTl(9000));
    dokun(&p, u"oyun-tekken"_s);
    p.uygula();
    EXPECT_EQ(oturum("ps1")->config()->ozelUcret, 9000);
    EXPECT_EQ(ucret(*oturum("ps1")->config()), 9000);
}

TEST_F(KartMenusuDialog, SessionChangeRefusedMeanwhile)
{
    struct Vaka
    {
        const char* ad;
        std::function<void()> arada;
        QString ret;
    };
    const QList<Vaka> vakalar{
        {"paused", [this] { DareIslemleri::duraklat(*d, q("ps1")); },
         u"Duraklatılmış masa değiştirilemez; önce devam ettir."_s},
        {"at the bill", [this] { DareIslemleri::stopForBill(*d, q("ps1")); },
         u"Hesap ekranında; önce \"Süreye devam\" de."_s},
        {"gone", [this] { d->oturumlar.remove(q("ps1")); }, u"Açık masa yok."_s},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        d->oturumlar.remove(q("ps1"));
        ac("ps1", std::nullopt, "fc26");
        OturumDegistirDialog p(*d, masa("ps1"), std::nullopt, &pencere);
        p.show();
        dokun(&p, u"kol-3"_s);
        v.arada();
        const qsizetype fazlar = oturum("ps1") ? oturum("ps1")->phases.size() : 0;
        QTest::mouseClick(p.uygulaDugmesi(), Qt::LeftButton);
        EXPECT_TRUE(p.isVisible()) << "the dialog stays to say why";
        EXPECT_EQ(p.ret(), v.ret);
        EXPECT_EQ(yazi(&p, u"ret"_s), v.ret);
        EXPECT_FALSE(p.uygulaDugmesi()->isEnabled());
        EXPECT_EQ(oturum("ps1") ? oturum("ps1")->phases.size() : 0, fazlar);
    }
}

TEST_F(KartMenusuDialog, TableMoveCandidatesByKindAndRoom)
{
    ac("ps2");
    struct Vaka
    {
        const char* kaynak;
        bool oda;
        QStringList adaylar;
        QStringList odalar;
    };
    ac("pc1");
    ac("sim1");
    ac("ps1", std::nullopt, "fc26");
    for (const Vaka& v : QList<Vaka>{{"ps1", false, {u"PS 3"_s, u"VIP 1"_s, u"Masa 1"_s},
                                      {u"ANA SALON"_s, u"VIP"_s, u"BİLARDO"_s}},
                                     {"ps1", true, {u"VIP 1"_s, u"Masa 1"_s}, {u"VIP"_s, u"BİLARDO"_s}},
                                     {"pc1", false, {u"PC 02"_s}, {u"NET"_s}},
                                     {"pc1", true, {}, {}},
                                     {"sim1", false, {}, {}}}) {
        SCOPED_TRACE(std::string(v.kaynak) + (v.oda ? " room" : ""));
        MasaAktarDialog p(*d, masa(v.kaynak), v.oda, &pencere);
        QStringList adaylar;
        for (const MasaSecenek* s : p.secenekler())
            adaylar << s->ad();
        EXPECT_EQ(adaylar, v.adaylar);
        EXPECT_EQ(basliklar(&p), v.odalar);
        EXPECT_EQ(p.findChild<QWidget*>(u"bosMasaYok"_s) != nullptr, v.adaylar.isEmpty());
        EXPECT_EQ(p.aktarDugmesi()->text(), u"Masa seç"_s);
        EXPECT_FALSE(p.aktarDugmesi()->isEnabled());
        EXPECT_EQ(p.windowTitle(), masa(v.kaynak).name + (v.oda ? u" · oda değiştir"_s : u" · masa aktar"_s));
    }
}

TEST_F(KartMenusuDialog, TableMoveTilesPriceAsTheMoveWill)
{
    // A hand price stays on a console that may take one; per-person pricing
    // stays on a billiard table.
    ac("ps1", std::nullopt, "tekken", {.ozelUcret = 9000});
    MasaAktarDialog p(*d, masa("ps1"), false, &pencere);
    // The wrapped line keeps the rate's "TL" beside its number.
    EXPECT_TRUE(yazi(&p, u"bilgi"_s).endsWith(u"Şu an: PS5 · 2 kol · 90\u00a0TL/sa"_s)) << yazi(&p, u"bilgi"_s).toStdString();
    QHash<QString, QString> detay;
    for (const MasaSecenek* s : p.secenekler())
        detay.insert(s->ad(), s->detay());
    EXPECT_EQ(detay.value(u"VIP 1"_s), u"PS5 · "_s + money::formatTl(9000) + u"/sa"_s);
    const SessionConfig tarife = d->configFor(masa("ps3"));
    EXPECT_EQ(detay.value(u"PS 3"_s), u"PS4 · "_s + money::formatTl(9000) + u"/sa"_s);

    // The game warning follows the chosen tile; the rate is the game's own.
    a.modulDegistir(Modul::anlikFiyat, false);
    MasaAktarDialog q2(*d, masa("ps1"), false, &pencere);
    q2.show();
    q2.hedefSec(q("ps3"));
    EXPECT_EQ(yazi(&q2, u"oyunUyarisi"_s), u"Tekken 8 PS4 cihazında yüklü değil; oyun seçimi kalkar."_s);
    for (const MasaSecenek* s : q2.secenekler())
        if (s->ad() == u"PS 3"_s) {
            EXPECT_TRUE(s->secili());
            EXPECT_EQ(s->detay(), u"PS4 · "_s + money::formatTl(ucret(tarife)) + u"/sa"_s);
        }
    q2.hedefSec(q("vip1"));
    EXPECT_EQ(yazi(&q2, u"oyunUyarisi"_s), QString());
    EXPECT_EQ(q2.aktarDugmesi()->text(), u"VIP 1 masasına aktar"_s);

    // Moving: the session goes with its phase priced as the tile said.
    q2.aktar();
    EXPECT_EQ(q2.sonuc(), u"PS 1 → VIP 1 aktarıldı."_s);
    ASSERT_TRUE(oturum("vip1"));
    EXPECT_EQ(oturum("vip1")->config()->gameId, u"tekken"_s);
}

TEST_F(KartMenusuDialog, TableMoveBusyOrDeletedMeanwhile)
{
    ac("ps1");
    MasaAktarDialog p(*d, masa("ps1"), false, &pencere);
    p.show();
    p.hedefSec(q("ps2"));
    ac("ps2");
    QTest::mouseClick(p.aktarDugmesi(), Qt::LeftButton);
    EXPECT_EQ(p.sonuc(), u"Hedef masa dolu."_s);
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(oturum("ps1"));

    MasaAktarDialog r(*d, masa("ps1"), false, &pencere);
    r.hedefSec(q("ps3"));
    d->masalar.removeIf([](const Station& s) { return s.id == u"ps3"_s; });
    r.hedefSec(q("ps3"));
    EXPECT_EQ(r.aktarDugmesi()->text(), u"Masa seç"_s);
    EXPECT_FALSE(r.aktarDugmesi()->isEnabled());

    // Through the menu: the notice tells the outcome.
    Cevaplayici c;
    c.sonra<MasaAktarDialog>([](MasaAktarDialog* m) {
        m->hedefSec(q("vip1"));
        QTest::mouseClick(m->aktarDugmesi(), Qt::LeftButton);
    });
    calistir("ps1", "aktar");
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(bildirim(), u"PS 1 → VIP 1 aktarıldı."_s);
}

TEST_F(KartMenusuDialog, KeyboardAlone)
{
    ac("ps1", std::nullopt, "fc26");
    OturumDegistirDialog p(*d, masa("ps1"), u"kol"_s, &pencere);
    p.show();
    QApplication::setActiveWindow(&p);
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->objectName().startsWith(u"kol-"_s))
        << f->objectName().toStdString() << " " << f->metaObject()->className();
    // Tab to the third chip and take it with Space.
    while (QApplication::focusWidget() && QApplication::focusWidget()->objectName() != u"kol-3"_s)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(cip(&p, u"kol-3"_s)->secili());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"kol-3"_s) << "focus survives the redraw";
}
