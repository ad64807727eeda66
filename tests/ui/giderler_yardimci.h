#pragma once
// Helpers of the back-office money and customer screen tests: users, the
// next modal dialog, the notices shown.

#include "shell_yardimci.h"

#include "data/kullanici.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/bildirim_kutusu.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace giderler_test {

inline Kullanici kisi(const QString& id, const QString& ad, Rol rol, QList<Yetki> yetkiler = {},
                      const QString& pin = QString(), qint64 giderLimiti = 0)
{
    Kullanici k;
    k.id = id;
    k.ad = ad;
    k.rol = rol;
    k.yetkiler = std::move(yetkiler);
    k.giderLimiti = giderLimiti;
    if (!pin.isEmpty())
        k.pinAyarla(pin);
    return k;
}

// Runs `f` on the next modal dialog of type T once it is open (it may open
// after other dialogs have closed). `bulundu` tells whether it was.
template <typename T>
void dialogdaYap(std::function<void(T*)> f, std::shared_ptr<bool> bulundu = std::make_shared<bool>(false),
                 int kalan = 400)
{
    QTimer::singleShot(1, [f = std::move(f), bulundu, kalan]() mutable {
        if (auto* p = qobject_cast<T*>(QApplication::activeModalWidget())) {
            *bulundu = true;
            f(p);
        } else if (kalan > 0) {
            dialogdaYap<T>(std::move(f), bulundu, kalan - 1);
        }
    });
}

// Every notice of the window: the one on screen and those waiting.
inline QStringList bildirimler(QWidget* w)
{
    auto* k = BildirimKutusu::pencereninki(w);
    QStringList l;
    if (!k->gorunen().isEmpty())
        l << k->gorunen();
    l << k->bekleyenler();
    return l;
}

// Types into a text field as the user would, replacing what is there.
inline void kutuyaYaz(MetinKutusu* k, const QString& metin)
{
    shell_test::temizleVeYaz(k->satirAlani(), metin);
}

inline void bekle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The texts of the labels under w.
inline QStringList yazilar(const QWidget* w)
{
    QStringList l;
    for (const QLabel* e : w->findChildren<QLabel*>())
        if (e->isVisibleTo(w->window()))
            l << e->text();
    return l;
}

} // namespace giderler_test
