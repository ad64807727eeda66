#include "hesap_kapama.h"

#include "core/money/money.h"
#include "core/saat.h"

void hesapKapat(DareStore& d, std::mt19937& rnd, int no)
{
    auto zar = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rnd); };
    const Tarih bit = saat::simdi();
    const Tarih bas = bit.addMins(-zar(30, 180));
    const Station& m = d.masalar[zar(0, int(d.masalar.size()) - 1)];
    Bill b(QStringLiteral("B-%1").arg(bit.ms() + no), m.name);
    const int satir = zar(2, 8);
    for (int s = 0; s < satir; ++s) {
        BillLine l;
        if (s == 0) {
            l.id = QStringLiteral("oyun-0");
            l.kind = LineKind::oyun;
            l.title = QStringLiteral("Oyun · ") + m.name;
            l.detail = QStringLiteral("90 dk · 400 TL/sa");
            l.amount = 60000;
        } else {
            const qsizetype u = zar(0, int(d.urunler.size()) - 1);
            Product p = d.urunler[u];
            l.id = p.id + QStringLiteral("-%1-%2").arg(bit.us()).arg(s);
            l.kind = LineKind::urun;
            l.title = p.name;
            l.amount = p.price;
            l.grup = p.id;
            StokHareket sh;
            sh.id = QStringLiteral("s%1_%2").arg(bit.ms()).arg(s);
            sh.urunId = p.id;
            sh.tarih = bit;
            sh.tur = StokTuru::satis;
            sh.adet = -1;
            sh.birimMaliyet = p.maliyet;
            sh.kasiyer = QStringLiteral("Kerem");
            sh.ref = b.id();
            d.stokHareketleri.ekle(sh);
            if (p.stokTakibi) {
                p.stok = p.stok > 0 ? p.stok - 1 : 200;
                d.urunler[u] = p;
            }
        }
        b.addLine(l);
    }
    if (zar(0, 3) == 0) {
        b.payAmount(b.total() / 2, PayMethod::nakit, bit);
        b.payAll(PayMethod::kart, {.at = bit});
    } else {
        b.payAll(PayMethod::nakit, {.at = bit});
    }
    json::Object kayit = b.toClosedRecord(QStringLiteral("Kerem"), bit);
    kayit["masaId"] = json::str(m.id);
    kayit["masa"] = json::str(m.name);
    kayit["oda"] = json::str(m.alan);
    kayit["baslangic"] = json::tarihYaz(bas);
    kayit["bitis"] = json::tarihYaz(bit);
    kayit["oynananDk"] = bas.minsTo(bit);
    d.hesaplar.ekle(std::move(kayit));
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
    d.olayEkle(QStringLiteral("hesap"), QStringLiteral("%1 hesabı kapandı · %2").arg(m.name, money::formatTl(b.total())));
}
