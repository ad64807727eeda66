#pragma once
// What the settings screen's tests share: a manager or a cashier at the
// counter, a keeper on a temporary data folder, answering the modal dialogs
// the screen opens, and reading the notices.

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/kalici_kayit.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/ortak_dialoglar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace ayarlar_test {

inline void yoneticiYap(AppSettings& a)
{
    for (const Kullanici& k : a.kullanicilar)
        if (k.rol == Rol::yonetici) {
            a.secili = k;
            return;
        }
}

inline void kasiyerYap(AppSettings& a)
{
    for (const Kullanici& k : a.kullanicilar)
        if (k.rol == Rol::kasiyer) {
            a.secili = k;
            return;
        }
}

inline bool bekle(const std::function<bool()>& kosul, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!kosul()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline void dongu(int kez = 5)
{
    for (int i = 0; i < kez; ++i)
        QCoreApplication::processEvents();
}

// Answers the next modal dialog with `cevap` once it is up (runs inside its
// exec()).
class DialogCevabi
{
public:
    explicit DialogCevabi(std::function<void(QWidget*)> cevap) : _cevap(std::move(cevap))
    {
        _bekci.setInterval(10);
        QObject::connect(&_bekci, &QTimer::timeout, [this] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                _bekci.stop();
                _soru = m;
                _cevap(m);
            }
        });
        _bekci.start();
    }
    bool acildi() const { return _soru; }

private:
    std::function<void(QWidget*)> _cevap;
    QTimer _bekci;
    bool _soru = false;
};

// "Evet" (or "Vazgeç") on the yes/no question.
inline std::unique_ptr<DialogCevabi> onayla(bool evet = true, std::function<void()> once = {})
{
    return std::make_unique<DialogCevabi>([evet, once](QWidget* m) {
        if (once)
            once();
        if (auto* o = qobject_cast<OnayDialog*>(m))
            (evet ? o->evetDugmesi() : o->hayirDugmesi())->click();
    });
}

// Every notice of the window: the one shown and those waiting.
inline QStringList bildirimler(QWidget* w)
{
    BildirimKutusu* b = BildirimKutusu::pencereninki(w);
    QStringList s;
    if (!b->gorunen().isEmpty())
        s << b->gorunen();
    return s + b->bekleyenler();
}

// A keeper on a folder, saving the store and the settings.
inline std::unique_ptr<KaliciKayit> kayitAc(const QString& klasor, DareStore& d, AppSettings& a)
{
    auto kayit = KaliciKayit::ac(klasor);
    if (!kayit)
        return kayit;
    KayitKaynaklari k;
    k.dare = &d;
    k.ayarlar = &a;
    k.kisayollar = &a.kisayollar;
    k.dareDegisikligi = [&d] { return d.degisiklikAl(); };
    k.ayarlarMetni = [&a] { return json::yaz(json::Value(a.toJson())); };
    kayit->bagla(std::move(k));
    return kayit;
}

} // namespace ayarlar_test
