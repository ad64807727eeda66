#pragma once
// The session dialogs of the card menu on the small venue of the
// open-session tests: helpers that find, click and type into the body of
// the dialog's last drawing.

#include "features/dare/oturum_penceresi.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/sayi_kutusu.h"
#include "sure_ac_yardim.h"

namespace oturum_test {

using namespace sure_ac_test;
using namespace Qt::StringLiterals;

class OturumPenceresiTest : public SureAcTest
{
protected:
    template <typename P>
    std::unique_ptr<P> pencere_(const char* masaId)
    {
        const Station* s = d->stationById(q(masaId));
        EXPECT_NE(s, nullptr) << masaId;
        auto p = std::make_unique<P>(*d, *s, &pencere);
        p->show();
        QCoreApplication::processEvents();
        return p;
    }

    void ac(const char* masaId, std::optional<qint64> dakika = std::nullopt, const char* oyunId = nullptr)
    {
        const Station* s = d->stationById(q(masaId));
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(DareIslemleri::openSession(*d, *s, 2, oyunId ? std::optional<QString>(q(oyunId)) : std::nullopt,
                                             dakika),
                  std::nullopt);
    }

    template <typename T = QWidget>
    static T* bul(const OturumPenceresi& p, const QString& ad)
    {
        return p.icerikAlani() ? p.icerikAlani()->findChild<T*>(ad) : nullptr;
    }
    static QString yazi(const OturumPenceresi& p, const QString& ad)
    {
        const QLabel* l = bul<QLabel>(p, ad);
        return l ? l->text() : QString();
    }
    static void tikla(const OturumPenceresi& p, const QString& ad)
    {
        QWidget* w = bul(p, ad);
        ASSERT_NE(w, nullptr) << ad.toStdString();
        ASSERT_TRUE(w->isEnabled()) << ad.toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // Every key draws the dialog again: the next key goes to the new field.
    static void yaz(const OturumPenceresi& p, const QString& alan, const QString& metin)
    {
        for (const QChar c : metin) {
            auto* k = bul(p, alan);
            ASSERT_NE(k, nullptr) << alan.toStdString();
            auto* w = qobject_cast<QLineEdit*>(k);
            if (!w)
                w = k->findChild<QLineEdit*>();
            ASSERT_NE(w, nullptr) << alan.toStdString();
            w->setFocus();
            w->end(false);
            QTest::keyClicks(w, QString(c));
        }
    }
    // The newest notice, shown or waiting its turn.
    QString sonBildirim()
    {
        const BildirimKutusu* b = BildirimKutusu::pencereninki(&pencere);
        const QStringList bekleyen = b->bekleyenler();
        return bekleyen.isEmpty() ? b->gorunen() : bekleyen.last();
    }
    static QStringList cipler(const OturumPenceresi& p, const QString& onek, bool sadeceSecili = false)
    {
        QStringList l;
        for (const Secim* c : p.icerikAlani()->findChildren<Secim*>())
            if (c->objectName().startsWith(onek) && (!sadeceSecili || c->secili()))
                l << c->objectName();
        return l;
    }
    // Answers the approval dialog that the next step opens: rejects it, or
    // approves with the manager's PIN.
    static void onayiYanitla(bool onayla, bool* acildi = nullptr)
    {
        QTimer::singleShot(0, [onayla, acildi] {
            auto* o = qobject_cast<OnayPenceresi*>(QApplication::activeModalWidget());
            if (acildi)
                *acildi = o != nullptr;
            if (!o)
                return;
            if (!onayla) {
                o->reject();
                return;
            }
            o->cipler()[0]->click();
            o->pinAlani()->setText(u"1234"_s);
            o->onaylaDugmesi()->click();
        });
    }
};

} // namespace oturum_test
