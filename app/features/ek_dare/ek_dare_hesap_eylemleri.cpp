#include "features/ek_dare/ek_dare_hesap.h"

#include "core/money/money.h"
#include "data/net/ek_dare_istemci.h"
#include "features/ek_dare/ek_dare_hesap_ic.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/temel_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>


using namespace Qt::StringLiterals;

using namespace ek_dare;

using ek_dare::hesap_ic::metin;
using ek_dare::hesap_ic::sayi;
using ek_dare::hesap_ic::bayrak;
using ek_dare::hesap_ic::nesne;
using ek_dare::hesap_ic::yazi;

namespace {

const QStringList ucretsizSebepler{u"Cihaz / kol arızası"_s, u"Oyun ya da internet sorunu"_s,
                                   u"Uzun bekleme / gecikme"_s, u"Hizmet şikayeti"_s,
                                   u"Görüntü / ses sorunu"_s, u"Diğer"_s};

} // namespace

// --- actions -------------------------------------------------------------------

void EkDareHesapEkrani::urunEkle()
{
    std::vector<json::Object> urunler;
    if (const auto& d = _istemci.durum())
        urunler = json::jMaps(json::Okuyucu(*d)["urunler"]);
    QPointer<EkDareHesapEkrani> ben(this);
    const auto sepet = urunSecPenceresi(this, urunler, _masaAdi + u" · ürün ekle"_s);
    if (!sepet || sepet->isEmpty() || !ben || _bitti)
        return;
    const json::Object pin = hesapPimi();
    urunleriEkle(_istemci, _masaId, *sepet, [ben](const std::optional<QString>& hata) {
        if (!ben || ben->_bitti || !ben->isVisible())
            return;
        if (hata)
            widgets::bildir(ben, *hata);
        ben->yenile();
    }, pin);
}

void EkDareHesapEkrani::musteriSec()
{
    QPointer<EkDareHesapEkrani> ben(this);
    const auto m = musteriSecPenceresi(this, _istemci, _masaId);
    if (!m || !ben || _bitti)
        return;
    komut(u"musteriBagla"_s, json::Object{{"musteri", json::str(metin(*m, "id"))}});
}

void EkDareHesapEkrani::indirim()
{
    auto aciklama = std::make_shared<QString>();
    QPointer<EkDareHesapEkrani> ben(this);
    const auto tutar = tutarSor(this, u"İndirim"_s, u"Hesaptan düşülecek tutar."_s, true,
                                [aciklama](const QString& m) { *aciklama = m; });
    if (!tutar || *tutar <= 0 || !ben || _bitti || !isVisible())
        return;
    const qint64 t = *tutar;
    dogrudanOnayli(u"indirim"_s, json::Object{{"tutar", t}, {"aciklama", json::str(*aciklama)}},
                   [ben = QPointer(this), t](const json::Object& c) {
                       if (!ben || ben->_bitti || !ben->isVisible())
                           return;
                       if (const json::Value& h = json::Okuyucu(c)["hesap"]; h.is_object()) {
                           ben->_h = h.get_object();
                           ben->ciz();
                       }
                       if (json::Okuyucu(c).varMi("hata") && !bayrak(c, "iptal"))
                           widgets::bildir(ben, metin(c, "hata"));
                       if (bayrak(c, "ok"))
                           widgets::bildir(ben, money::formatTl(t) + u" indirim yapıldı"_s);
                       ben->yenile();
                   });
}

void EkDareHesapEkrani::puanKullan()
{
    const qint64 u = sayi(_h, "kullanilabilirPuan");
    QPointer<EkDareHesapEkrani> ben(this);
    const auto tutar = tutarSor(this, u"Puan kullan"_s,
                                u"En fazla "_s + money::formatTl(u) + u". En az 10 puan, 5'er 5'er: 10, 15, 20, 25…"_s,
                                false, {}, u);
    if (!tutar || *tutar <= 0 || !ben || _bitti)
        return;
    komut(u"puanKullan"_s, json::Object{{"tutar", *tutar}});
}

void EkDareHesapEkrani::odemeAl()
{
    const OdemeDugmesi od = odemeDugmesi(_h, _o, _mesgul);
    if (!od.etkin)
        return;
    json::Array kalemler;
    for (const QString& id : seciliKalemler(_h, _o.secim))
        kalemler.push_back(json::str(id));
    json::Object v{{"mod", json::str(modAdi(_o.mod))},
                   {"kisi", _o.kisi},
                   {"kalemler", std::move(kalemler)},
                   {"yontem", json::str(_o.yontem)},
                   {"tutar", odemeTutari(_h, _o)}};
    if (_o.mod == Mod::tutar && !_kisiAlani->text().trimmed().isEmpty())
        v["kisiAdi"] = json::str(_kisiAlani->text().trimmed());
    const json::Object musteri = nesne(_h, "musteri");
    if ((_o.yontem == u"veresiye"_s || _o.yontem == u"bakiye"_s) && !metin(musteri, "id").isEmpty())
        v["musteri"] = json::str(metin(musteri, "id"));
    komut(u"odemeAl"_s, v, [ben = QPointer(this)](const json::Object& c) {
        if (!ben || ben->_bitti || !bayrak(c, "ok"))
            return;
        ben->_o.secim.clear();
        ben->_tutarAlani->clear();
        ben->_kisiAlani->clear();
        ben->ciz();
    });
}

void EkDareHesapEkrani::kapat()
{
    QPointer<EkDareHesapEkrani> ben(this);
    const auto kapanis = [ben](const json::Object& c) {
        if (!ben || ben->_bitti || !bayrak(c, "ok"))
            return false;
        const QString m = metin(c, "mesaj");
        ben->bitir(!m.isEmpty() ? m
                                : ben->_masaAdi + u" hesabı kapandı · "_s + money::formatTl(sayi(c, "tutar")));
        return true;
    };
    const auto puansiz = [ben, kapanis] {
        if (!ben || ben->_bitti)
            return;
        ben->komut(u"kapat"_s, {}, [kapanis](const json::Object& c) { kapanis(c); });
    };
    const qint64 p = sayi(_h, "veresiyePuani");
    if (p <= 0) {
        puansiz();
        return;
    }
    const bool evet = widgets::onayIste(
        this, u"Bu veresiye "_s + money::formatTl(p) + u" puan kazandırır. Puan verilsin mi? Yönetici onayı gerekir."_s,
        u"Onay iste"_s, u"Puansız kapat"_s);
    if (!ben || _bitti || !isVisible())
        return;
    if (!evet) {
        puansiz();
        return;
    }
    // The main register gives only the points this question showed. A bill
    // that earns other points by now is refused with its view: the cashier
    // looks again rather than closing without the points asked for.
    dogrudanOnayli(u"kapat"_s, json::Object{{"veresiyePuan", true}, {"puan", p}},
                   [ben, kapanis, puansiz](const json::Object& c) {
                       if (!ben || ben->_bitti || !ben->isVisible() || kapanis(c))
                           return;
                       if (json::Okuyucu(c).varMi("hata") && !bayrak(c, "iptal"))
                           ben->kapanisCevabi(c, QString());
                       else
                           puansiz();
                   });
}

void EkDareHesapEkrani::veresiyeEkle()
{
    const qint64 kalan = sayi(_h, "kalan");
    const json::Object musteri = nesne(_h, "musteri");
    QPointer<EkDareHesapEkrani> ben(this);
    const bool evet = widgets::onayIste(
        this, money::formatTl(kalan) + u" "_s + metin(musteri, "ad") + u" veresiyesine yazılsın mı?"_s,
        u"Veresiye yaz"_s);
    if (!evet || !ben || _bitti || !isVisible())
        return;
    komut(u"odemeAl"_s,
          json::Object{{"mod", "tamami"},
                       {"yontem", "veresiye"},
                       {"tutar", kalan},
                       {"musteri", json::str(metin(musteri, "id"))}},
          [ben = QPointer(this)](const json::Object& c) {
              if (!ben || ben->_bitti || !ben->isVisible() || !bayrak(c, "ok"))
                  return;
              ben->_o.secim.clear();
              ben->ciz();
              ben->kapat();
          });
}

void EkDareHesapEkrani::ucretsizKapat()
{
    // The main register closes only the remainder this dialog showed.
    const qint64 kalan = sayi(_h, "kalan");
    Modal<TemelDialog> tutucu(this, u"Ücretsiz kapat · "_s + money::formatTl(kalan));
    TemelDialog& d = *tutucu;
    d.setObjectName(u"ucretsizKapatPenceresi"_s);
    d.setMinimumWidth(440);
    auto* aciklama = yazi(u"Memnuniyetsiz müşteri: kalan tutar alınmadan hesap kapanır, yöneticiye bildirilir."_s, 13,
                          400, renk().yaziSoluk);
    aciklama->setWordWrap(true);
    d.icerik()->addWidget(aciklama);
    QString sebep;
    QString notMetni;
    auto* cipler = new QWidget;
    auto* cl = new QGridLayout(cipler);
    cl->setContentsMargins(0, 0, 0, 0);
    QList<Secim*> secimler;
    d.icerik()->addWidget(cipler);
    MetinKutusu::Ayar a;
    a.etiket = u"Açıklama"_s;
    d.icerik()->addWidget(new MetinKutusu(QString(), [&notMetni](const QString& m) { notMetni = m; }, a));
    auto* vazgec = d.dugmeEkle(u"Vazgeç"_s, false, true);
    auto* tamam = d.dugmeEkle(u"Ücretsiz kapat"_s, true);
    tamam->setEnabled(false);
    for (qsizetype i = 0; i < ucretsizSebepler.size(); ++i) {
        const QString s = ucretsizSebepler[i];
        auto* c = new Secim(s, false, [&, s] {
            sebep = s;
            for (Secim* x : std::as_const(secimler))
                x->seciliAyarla(x->etiket() == s);
            tamam->setEnabled(true);
        });
        secimler << c;
    }
    cipIzgarasi(cl, secimler, 2);
    connect(vazgec, &QPushButton::clicked, &d, &QDialog::reject);
    connect(tamam, &QPushButton::clicked, &d, &QDialog::accept);
    QPointer<EkDareHesapEkrani> ben(this);
    if (tutucu.exec() != QDialog::Accepted || !ben || _bitti || !isVisible())
        return;
    dogrudanOnayli(u"ucretsizKapat"_s,
                   json::Object{{"sebep", json::str(sebep)}, {"aciklama", json::str(notMetni)}, {"kalan", kalan}},
                   [ben](const json::Object& c) {
                       if (ben)
                           ben->kapanisCevabi(c, ben->_masaAdi + u" ücretsiz kapatıldı"_s);
                   });
}

void EkDareHesapEkrani::eksikOdeme()
{
    const qint64 kalan = sayi(_h, "kalan");
    const json::Object musteri = nesne(_h, "musteri");
    const bool veresiyeOlur = bayrak(_h, "eksikVeresiye");
    const bool duzOlur = bayrak(_h, "eksikKapatilir");
    QString yontem = u"nakit"_s;
    bool veresiye = veresiyeOlur && !duzOlur;
    QString notMetni;

    Modal<TemelDialog> tutucu(this, u"Eksik ödeme · hesap "_s + money::formatTl(kalan));
    TemelDialog& d = *tutucu;
    d.setObjectName(u"eksikOdemePenceresi"_s);
    d.setMinimumWidth(460);
    auto* acik = yazi(u"Müşterinin verdiği tutarı yaz. Kasaya yalnız alınan tutar girer."_s, 13, 400,
                      renk().yaziSoluk);
    acik->setWordWrap(true);
    d.icerik()->addWidget(acik);
    auto* alinanSatiri = new QHBoxLayout;
    alinanSatiri->addWidget(yazi(u"Alınan"_s, 14, 600, renk().yazi));
    auto* alinan = new QLineEdit;
    alinan->setObjectName(u"alinan"_s);
    alinan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    alinanSatiri->addWidget(alinan, 1);
    alinanSatiri->addWidget(yazi(u"TL"_s, 14, 500, renk().yaziSoluk));
    d.icerik()->addLayout(alinanSatiri);
    auto* yontemler = new QHBoxLayout;
    QList<Secim*> yontemCipleri;
    for (const auto& [id, ad] : QList<QPair<QString, QString>>{{u"nakit"_s, u"Nakit"_s}, {u"kart"_s, u"Kart"_s},
                                                              {u"havale"_s, u"Havale"_s}}) {
        auto* c = new Secim(ad, id == yontem, [&, id] {
            yontem = id;
            for (Secim* x : std::as_const(yontemCipleri))
                x->seciliAyarla(x->property("id").toString() == id);
        });
        c->setProperty("id", id);
        yontemCipleri << c;
        yontemler->addWidget(c);
    }
    yontemler->addStretch();
    d.icerik()->addLayout(yontemler);
    auto* eksikSatiri = yazi(QString(), 14, 700, renk().uyari);
    eksikSatiri->setObjectName(u"eksik"_s);
    d.icerik()->addWidget(eksikSatiri);
    auto* secenekler = new QHBoxLayout;
    Secim* veresiyeCipi = nullptr;
    Secim* duzCipi = nullptr;
    const auto secenekCiz = [&] {
        if (veresiyeCipi)
            veresiyeCipi->seciliAyarla(veresiye);
        if (duzCipi)
            duzCipi->seciliAyarla(!veresiye);
    };
    if (veresiyeOlur) {
        veresiyeCipi = new Secim(u"Kalanı "_s + metin(musteri, "ad") + u" veresiyesine yaz"_s, veresiye, [&] {
            veresiye = true;
            secenekCiz();
        });
        secenekler->addWidget(veresiyeCipi);
    }
    if (duzOlur) {
        duzCipi = new Secim(u"Kalan alınmadan kapat"_s, !veresiye, [&] {
            veresiye = false;
            secenekCiz();
        });
        secenekler->addWidget(duzCipi);
    }
    secenekler->addStretch();
    d.icerik()->addLayout(secenekler);
    if (duzOlur && !veresiyeOlur) {
        auto* ipucu = yazi(u"Kalanı veresiyeye yazmak için önce hesaba müşteri bağla."_s, 12, 400, renk().yaziSoluk);
        ipucu->setObjectName(u"ipucu"_s);
        d.icerik()->addWidget(ipucu);
    }
    MetinKutusu::Ayar a;
    a.etiket = u"Açıklama"_s;
    d.icerik()->addWidget(new MetinKutusu(QString(), [&notMetni](const QString& m) { notMetni = m; }, a));
    auto* vazgec = d.dugmeEkle(u"Vazgeç"_s, false, true);
    auto* tamam = d.dugmeEkle(u"Eksik ödemeyle kapat"_s, true);
    const auto guncelle = [&] {
        const auto t = eksikAlinan(alinan->text(), kalan);
        eksikSatiri->setVisible(t.has_value());
        if (t)
            eksikSatiri->setText(u"Eksik: "_s + money::formatTl(kalan - *t));
        tamam->setEnabled(t.has_value());
    };
    connect(alinan, &QLineEdit::textChanged, &d, guncelle);
    connect(vazgec, &QPushButton::clicked, &d, &QDialog::reject);
    connect(tamam, &QPushButton::clicked, &d, &QDialog::accept);
    guncelle();
    QPointer<EkDareHesapEkrani> ben(this);
    // Accepted means the dialog, and so its field, is still there.
    if (tutucu.exec() != QDialog::Accepted || !ben || _bitti || !isVisible())
        return;
    const auto alinanTutar = eksikAlinan(alinan->text(), kalan);
    if (!alinanTutar)
        return;
    const qint64 t = *alinanTutar;
    dogrudanOnayli(u"eksik"_s,
                   json::Object{{"alinan", t},
                                {"yontem", json::str(yontem)},
                                {"veresiye", veresiye},
                                {"aciklama", json::str(notMetni)},
                                {"kalan", kalan}},
                   [ben, t](const json::Object& c) {
                       if (ben)
                           ben->kapanisCevabi(c, ben->_masaAdi + u" eksik ödemeyle kapandı · "_s + money::formatTl(t)
                                                 + u" alındı"_s);
                   });
}

// The answer to a free or short close: closed, or refused with the bill as
// it stands now (another register may have changed it meanwhile).
void EkDareHesapEkrani::kapanisCevabi(const json::Object& c, const QString& kapandi)
{
    if (_bitti || !isVisible())
        return;
    if (bayrak(c, "ok")) {
        bitir(kapandi);
        return;
    }
    if (const json::Value& h = json::Okuyucu(c)["hesap"]; h.is_object()) {
        _h = h.get_object();
        ciz();
    }
    if (json::Okuyucu(c).varMi("hata") && !bayrak(c, "iptal"))
        widgets::bildir(this, metin(c, "hata"));
}

void EkDareHesapEkrani::kalaniAktar()
{
    std::vector<json::Object> adaylar;
    if (const auto& d = _istemci.durum())
        for (const json::Object& m : json::jMaps(json::Okuyucu(*d)["masalar"]))
            if (metin(m, "durum") != u"bos"_s && metin(m, "id") != _masaId)
                adaylar.push_back(m);
    if (adaylar.empty()) {
        widgets::bildir(this, u"Aktarılacak açık masa yok. Kalan yalnız açık bir masaya aktarılabilir."_s);
        return;
    }
    std::optional<json::Object> hedef;
    {
        Modal<TemelDialog> tutucu(this, u"Kalan hangi masaya aktarılsın?"_s);
        TemelDialog& d = *tutucu;
        d.setObjectName(u"aktarPenceresi"_s);
        d.setMinimumWidth(420);
        auto* izgara = new QGridLayout;
        int i = 0;
        for (const json::Object& m : adaylar) {
            auto* c = new Secim(metin(m, "ad"), false, [&d, &hedef, m] {
                hedef = m;
                d.accept();
            }, true, metin(m, "tur"));
            izgara->addWidget(c, i / 3, i % 3, Qt::AlignLeft);
            ++i;
        }
        izgara->setColumnStretch(3, 1);
        d.icerik()->addLayout(izgara);
        auto* vazgec = d.dugmeEkle(u"Vazgeç"_s, false, true);
        connect(vazgec, &QPushButton::clicked, &d, &QDialog::reject);
        QPointer<EkDareHesapEkrani> ben(this);
        tutucu.exec();
        if (!ben)
            return;
    }
    if (!hedef || _bitti || !isVisible())
        return;
    const qint64 kalan = sayi(_h, "kalan");
    const QString hedefAdi = metin(*hedef, "ad");
    QPointer<EkDareHesapEkrani> ben(this);
    const bool evet = widgets::onayIste(this,
                                        u"Kalan "_s + money::formatTl(kalan) + u' ' + hedefAdi + u" hesabına eklenecek ve "_s +
                                            _masaAdi + u" hesabı kapanacak."_s,
                                        u"Aktar ve kapat"_s);
    if (!evet || !ben || _bitti || !isVisible())
        return;
    // The move carries the remainder the question named.
    komut(u"kalanAktar"_s, json::Object{{"hedef", json::str(metin(*hedef, "id"))}, {"kalan", kalan}},
          [ben = QPointer(this), kalan, hedefAdi](const json::Object& c) {
              if (ben && !ben->_bitti && bayrak(c, "ok"))
                  ben->bitir(u"Kalan "_s + money::formatTl(kalan) + u' ' + hedefAdi + u" hesabına aktarıldı"_s);
          });
}
