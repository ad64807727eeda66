#include "hesap_kapama.h"
#include "uc_yillik_store.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/parcalar/islem_kapisi.h"

void hesapKapat(DareStore& d, std::mt19937& rnd, int no)
{
    auto zar = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rnd); };
    const Tarih bit = saat::simdi();
    const Tarih bas = bit.addMins(-zar(30, 180));
    const Station& m = d.masalar[zar(0, int(d.masalar.size()) - 1)];
    const UretilenHesap hesap = hesapUret(
        rnd, m, d.urunler, QStringLiteral("B-%1").arg(bit.ms() + no), bas, bit, [] { return PayMethod::nakit; },
        [&](qsizetype u, const StokHareket& sh) {
            d.stokHareketleri.ekle(sh);
            Product p = d.urunler[u];
            if (p.stokTakibi) {
                p.stok = p.stok > 0 ? p.stok - 1 : 200;
                d.urunler[u] = p;
            }
        });
    d.hesaplar.ekle(hesap.kayit);
    if (zar(0, 9) == 0) {
        DareHareketi h;
        h.id = QStringLiteral("k%1").arg(bit.ms());
        h.tarih = bit;
        h.tur = DareHareketTuru::gider;
        h.tutar = -1500;
        h.kasiyer = QStringLiteral("Kerem");
        h.aciklama = QStringLiteral("Çay ocağı");
        d.dareHareketleri.ekle(h);
    }
    IslemKapisi::olayEkle(d, QStringLiteral("hesap"), QStringLiteral("%1 hesabı kapandı · %2").arg(m.name, money::formatTl(hesap.toplam)));
}
