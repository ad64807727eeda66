// One publication of the member app on the busy venue's three years with
// 2,000 linked members: what the event loop spends on the store's side of
// it (pending bindings, end-of-time warnings, the profile, every member's
// view and their JSON texts, compared with the texts last written). The
// closed bills are first taken into the members' last visits a slice at a
// time (each slice its own turn of the event loop, as the cloud link does);
// the passes after that take in only the bills closed meanwhile.
//   dare_wuz_yayin_olcumu

#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/wuz_islemleri.h"

#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
#include <cstdio>
#include <vector>

int main()
{
    saat::sabitle(Tarih::yerel(2026, 11, 5, 20, 0));
    QElapsedTimer t;
    t.start();
    auto d = ucYillikStore();
    AppSettings a;
    a.isletmeAdi = QStringLiteral("Arena");
    d->ayarlar = &a;
    // 2,000 members: the regulars first, then new customers.
    qsizetype bagli = 0;
    for (qsizetype i = 0; i < d->musteriler.size() && bagli < 2000; ++i, ++bagli)
        d->musteriler.duzenle(i).uygulamaUid = QStringLiteral("uid%1").arg(i);
    for (; bagli < 2000; ++bagli) {
        Musteri m;
        m.id = QStringLiteral("wm%1").arg(bagli);
        m.ad = QStringLiteral("Üye %1").arg(bagli);
        m.uygulamaUid = QStringLiteral("uidw%1").arg(bagli);
        d->musteriler.ekle(m);
    }
    std::printf("Hazırlık: %lld ms, %lld kapalı hesap, %lld müşteri, 2000 bağlı üye\n", qlonglong(t.elapsed()),
                qlonglong(d->hesaplar.size()), qlonglong(d->musteriler.size()));

    QHash<QString, QString> gonderilen;
    auto gecis = [&] {
        const Tarih simdi = saat::simdi();
        WuzIslemleri::wuzBekleyenMasalariBagla(*d);
        WuzIslemleri::wuzSureUyarilari(*d, simdi);
        const std::string profil = json::yaz(json::Value(WuzIslemleri::wuzSalonProfili(*d, simdi)));
        qsizetype degisen = 0;
        for (const auto& [uid, v] : WuzIslemleri::wuzMusteriVerileri(*d, simdi, QStringLiteral("kod")))  {
            const QString metin = QString::fromStdString(json::yaz(json::Value(v)));
            if (gonderilen.value(uid) != metin) {
                gonderilen.insert(uid, metin);
                ++degisen;
            }
        }
        return std::pair(profil.size(), degisen);
    };
    // The slices the cloud link takes before its first publication.
    int dilim = 0;
    double enUzunDilim = 0;
    for (bool bitti = false; !bitti; ++dilim) {
        t.start();
        bitti = WuzIslemleri::wuzSonZiyaretleriIlerlet(*d, 25000);
        enUzunDilim = std::max(enUzunDilim, double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("Kapalı hesaplar %d dilimde okundu: en uzun dilim %.1f ms\n", dilim, enUzunDilim);
    t.start();
    const auto ilk = gecis();
    std::printf("İlk yayın (2000 görünümün ilk metinleri): %.1f ms, profil %zu bayt, %lld görünüm\n",
                double(t.nsecsElapsed()) / 1e6, ilk.first, qlonglong(ilk.second));
    std::vector<double> l;
    for (int i = 0; i < 30; ++i) {
        saat::ilerletSn(60);
        t.start();
        gecis();
        l.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(l.begin(), l.end());
    std::printf("Sonraki yayınlar (30 geçiş, dakikada bir): ortanca %.1f ms, en çok %.1f ms\n", l[l.size() / 2],
                l.back());
    return 0;
}
