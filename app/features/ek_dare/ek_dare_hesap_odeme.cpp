#include "features/ek_dare/ek_dare_hesap.h"

#include "core/money/money.h"
#include "features/ek_dare/ek_dare_hesap_ic.h"
#include "features/shell/para_ustu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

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
using ek_dare::hesap_ic::Resim;
using ek_dare::hesap_ic::resimEtiketi;
using ek_dare::hesap_ic::dugme;
using ek_dare::hesap_ic::metinDugmesi;
using ek_dare::hesap_ic::renkliDugme;
using ek_dare::hesap_ic::kucukDugme;
using ek_dare::hesap_ic::satir;
using ek_dare::hesap_ic::modEtiketi;

QWidget* EkDareHesapEkrani::odemePaneli()
{
    auto* w = new QWidget;
    w->setObjectName(u"odemePaneli"_s);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    const qint64 kalan = sayi(_h, "kalan");
    const qint64 tutar = odemeTutari(_h, _o);
    const json::Object musteri = nesne(_h, "musteri");
    const auto odemeler = json::jMaps(json::Okuyucu(_h)["odemeler"]);

    odemeModlari(l, kalan, odemeler);
    modNotu(l, kalan, tutar);
    odemeYontemi(l, kalan, tutar, musteri);
    alinanOdemeler(l, odemeler);
    kapanisDugmeleri(l, kalan);
    l->addStretch();
    return w;
}

// The title and the payment modes, with the persons of a shared bill or the
// payer and amount of a part payment.
void EkDareHesapEkrani::odemeModlari(QVBoxLayout* l, qint64 kalan, const std::vector<json::Object>& odemeler)
{
    l->addWidget(yazi(u"Ödeme al"_s, 17, 800, renk().yazi));
    auto* modlar = new QHBoxLayout;
    const QList<QPair<Mod, QString>> modListesi{{Mod::tamami, u"Tamamı"_s},
                                                 {Mod::kisiye, u"Kişiye böl"_s},
                                                 {Mod::kalem, u"Kalem kalem"_s},
                                                 {Mod::tutar, u"Parçalı"_s}};
    for (const auto& [m, ad] : modListesi)
        modlar->addWidget(new Secim(ad, _o.mod == m, [this, m] { modSec(m); }));
    modlar->addStretch();
    l->addLayout(modlar);

    if (_o.mod == Mod::kisiye) {
        auto* r = new QHBoxLayout;
        r->addWidget(yazi(u"Kaç kişi ödeyecek?"_s, 14, 600, renk().yazi));
        r->addStretch();
        auto* eksi = kucukDugme(Simge::eksi, u"kisiEksi"_s, u"Bir kişi az"_s);
        connect(eksi, &QToolButton::clicked, this, [this] { kisiAyarla(_o.kisi - 1); });
        auto* arti = kucukDugme(Simge::arti, u"kisiArti"_s, u"Bir kişi fazla"_s);
        connect(arti, &QToolButton::clicked, this, [this] { kisiAyarla(_o.kisi + 1); });
        auto* k = yazi(QString::number(_o.kisi), 15, 700, renk().yazi);
        k->setObjectName(u"kisiSayisi"_s);
        r->addWidget(eksi);
        r->addWidget(k);
        r->addWidget(arti);
        l->addLayout(r);
    }
    if (_o.mod == Mod::tutar && kalan >= 1) {
        auto* r = new QHBoxLayout;
        auto* kisiKutusu = new QVBoxLayout;
        kisiKutusu->addWidget(yazi(u"Kim ödüyor? (isteğe bağlı)"_s, 12, 500, renk().yaziSoluk));
        kisiKutusu->addWidget(_kisiAlani);
        _kisiAlani->show();
        auto* tutarKutusu = new QVBoxLayout;
        tutarKutusu->addWidget(yazi(u"Tutar (TL)"_s, 12, 500, renk().yaziSoluk));
        tutarKutusu->addWidget(_tutarAlani);
        _tutarAlani->show();
        r->addLayout(kisiKutusu, 1);
        r->addLayout(tutarKutusu, 1);
        l->addLayout(r);
        QStringList kisiler;
        for (const json::Object& o : odemeler)
            if (const QString k = metin(o, "kisi"); !k.isEmpty() && !kisiler.contains(k))
                kisiler << k;
        if (!kisiler.isEmpty()) {
            auto* cipler = new QHBoxLayout;
            for (const QString& k : std::as_const(kisiler))
                cipler->addWidget(new Secim(k, _kisiAlani->text().trimmed() == k, [this, k] {
                    _kisiAlani->setText(k);
                    ciz();
                }));
            cipler->addStretch();
            l->addLayout(cipler);
        }
        auto* hizli = new QHBoxLayout;
        hizli->addWidget(new Secim(u"Kalanın tamamı"_s, false, [this] { tutarYaz(sayi(_h, "kalan")); }));
        for (const int lira : {50, 100, 200, 500})
            if (kalan >= qint64(lira) * 100)
                hizli->addWidget(new Secim(QString::number(lira), false, [this, lira] { tutarYaz(qint64(lira) * 100); }));
        hizli->addStretch();
        l->addLayout(hizli);
    }
}

// What the chosen mode will take, or why it takes nothing.
void EkDareHesapEkrani::modNotu(QVBoxLayout* l, qint64 kalan, qint64 tutar)
{
    QString notMetni;
    bool notUyari = false;
    if (_o.mod == Mod::kisiye) {
        if (kalan == 0) {
            notMetni = u"Hesabın tamamı ödendi."_s;
        } else {
            const qint64 odenen = sayi(_h, "kisiyeOdenen");
            const qint64 kalanKisi = _o.kisi - odenen > 0 ? _o.kisi - odenen : 1;
            notMetni = QString::number(odenen + 1) + u". kişinin payı · kalan "_s + money::formatTl(kalan) + u", "_s +
                       QString::number(kalanKisi) + u" kişiye bölünüyor."_s;
        }
    } else if (_o.mod == Mod::kalem) {
        const qsizetype n = seciliKalemler(_h, _o.secim).size();
        notMetni = n > 0 ? QString::number(n) + u" adet seçildi."_s
                         : u"Soldaki kutulardan bu kişinin ödeyeceği kalemleri işaretle."_s;
    } else if (_o.mod == Mod::tutar) {
        if (kalan == 0) {
            notMetni = u"Hesabın tamamı ödendi."_s;
        } else if (tutar > kalan) {
            notUyari = true;
            notMetni = u"Kalan "_s + money::formatTl(kalan) +
                       u"; fazlası ödeme değil para üstüdür. Tutara kalanı yaz, para üstünü aşağıda hesapla."_s;
        } else {
            notMetni = u"Herkes cebindeki kadar, istediği türle öder. Kalan "_s + money::formatTl(kalan) + u"."_s;
        }
    }
    if (!notMetni.isEmpty()) {
        auto* n = yazi(notMetni, 13, notUyari ? 600 : 400, notUyari ? renk().uyari : renk().yaziSoluk);
        n->setObjectName(u"modNotu"_s);
        n->setWordWrap(true);
        l->addWidget(n);
    }
}

// The method with its customer, the amount of this payment, the change and
// the pay button.
void EkDareHesapEkrani::odemeYontemi(QVBoxLayout* l, qint64 kalan, qint64 tutar, const json::Object& musteri)
{
    l->addWidget(new Baslik(u"Ödeme yöntemi"_s));
    auto* yontemler = new QHBoxLayout;
    for (const json::Object& y : json::jMaps(json::Okuyucu(_h)["yontemler"])) {
        const QString id = metin(y, "id");
        yontemler->addWidget(new Secim(metin(y, "ad"), id == _o.yontem, [this, id] { yontemSec(id); }));
    }
    yontemler->addStretch();
    l->addLayout(yontemler);

    const bool musteriGerekli = _o.yontem == u"veresiye"_s || _o.yontem == u"bakiye"_s;
    if (musteriGerekli) {
        auto* r = new QHBoxLayout;
        r->addWidget(resimEtiketi(_o.yontem == u"veresiye"_s ? Resim::defter : Resim::cuzdan, renk().yazi));
        const bool yok = metin(musteri, "id").isEmpty();
        QLabel* m;
        if (yok)
            m = yazi(u"Müşteri seçilmedi"_s, 14, 600, renk().uyari);
        else if (_o.yontem == u"veresiye"_s)
            m = yazi(metin(musteri, "ad") + u" · Borcu "_s + money::formatTl(sayi(musteri, "borc")), 14, 600,
                     renk().yazi);
        else
            m = yazi(metin(musteri, "ad") + u" · Bakiyesi "_s + money::formatTl(sayi(musteri, "bakiye")), 14, 600,
                     renk().yazi);
        m->setObjectName(u"musteriKutusu"_s);
        r->addWidget(m, 1);
        auto* b = dugme(yok ? u"Müşteri seç"_s : u"Değiştir"_s);
        b->setEnabled(!_mesgul);
        connect(b, &QPushButton::clicked, this, &EkDareHesapEkrani::musteriSec);
        r->addWidget(b);
        l->addLayout(r);
    }

    static const QMap<Mod, QString> kutuEtiketi{{Mod::tamami, u"Kalan tutar"_s},
                                                 {Mod::kisiye, u"Kişinin payı"_s},
                                                 {Mod::kalem, u"Seçilenlerin tutarı"_s},
                                                 {Mod::tutar, u"Bu ödeme"_s}};
    auto* tutarSatiri = satir(kutuEtiketi.value(_o.mod), money::formatTl(tutar), true);
    tutarSatiri->setObjectName(u"tutarKutusu"_s);
    l->addWidget(tutarSatiri);

    if (_o.yontem == u"nakit"_s && kalan >= 1 && tutar >= 1 && tutar <= kalan) {
        if (!_paraUstu)
            _paraUstu = new ParaUstu(tutar);
        else
            _paraUstu->odenecekAyarla(tutar);
        _paraUstu->show();
        l->addWidget(_paraUstu);
    }

    const OdemeDugmesi od = odemeDugmesi(_h, _o, _mesgul);
    auto* al = dugme(od.etiket, true);
    al->setObjectName(u"odemeAl"_s);
    al->setEnabled(od.etkin);
    connect(al, &QPushButton::clicked, this, &EkDareHesapEkrani::odemeAl);
    l->addWidget(al);
}

// The payments already taken, each with its undo, and the sum per person.
void EkDareHesapEkrani::alinanOdemeler(QVBoxLayout* l, const std::vector<json::Object>& odemeler)
{
    if (!odemeler.empty()) {
        l->addWidget(new Baslik(u"Alınan ödemeler"_s));
        QStringList kisiler;
        QMap<QString, qint64> kisiToplami;
        for (const json::Object& o : odemeler) {
            QString s = QString::number(sayi(o, "no")) + u". ödeme · "_s;
            if (const QString k = metin(o, "kisi"); !k.isEmpty()) {
                s += k + u" · "_s;
                if (!kisiler.contains(k))
                    kisiler << k;
                kisiToplami[k] += sayi(o, "tutar");
            }
            s += metin(o, "yontem");
            if (const QString m = metin(o, "musteri"); !m.isEmpty())
                s += u" ("_s + m + u')';
            s += u" · "_s + modEtiketi(metin(o, "mod"));
            auto* r = new QHBoxLayout;
            auto* e = yazi(s, 13, 500, renk().yazi);
            e->setObjectName(u"odeme"_s);
            r->addWidget(e, 1);
            r->addWidget(yazi(money::formatTl(sayi(o, "tutar")), 13, 600, renk().yazi));
            auto* geri = metinDugmesi(u"Geri al"_s);
            geri->setEnabled(!_mesgul);
            // The undo carries the amount the row shows: a payment that is
            // another by now is refused, never undone.
            const qint64 no = sayi(o, "no");
            const qint64 tutar = sayi(o, "tutar");
            connect(geri, &QPushButton::clicked, this, [this, no, tutar] {
                onayliKomut(u"odemeGeriAl"_s, json::Object{{"no", no}, {"tutar", tutar}});
            });
            r->addWidget(geri);
            l->addLayout(r);
        }
        if (kisiler.size() >= 2) {
            QStringList parca;
            for (const QString& k : std::as_const(kisiler))
                parca << k + u' ' + money::formatTl(kisiToplami.value(k));
            auto* kb = yazi(u"Kişi bazında: "_s + parca.join(u" · "_s), 13, 500, renk().yaziSoluk);
            kb->setObjectName(u"kisiBazinda"_s);
            kb->setWordWrap(true);
            l->addWidget(kb);
        }
    }
}

// Moving the rest to another table, and the ways to close the bill.
void EkDareHesapEkrani::kapanisDugmeleri(QVBoxLayout* l, qint64 kalan)
{
    if (kalan >= 1) {
        auto* a = dugme(u"Kalanı başka masaya aktar · "_s + money::formatTl(kalan));
        a->setEnabled(!_mesgul);
        connect(a, &QPushButton::clicked, this, &EkDareHesapEkrani::kalaniAktar);
        l->addWidget(a);
    }
    const bool tamam = bayrak(_h, "tamam");
    auto* kapatDugmesi =
        dugme(tamam ? u"Hesabı kapat"_s : u"Hesabı kapat (kalan "_s + money::formatTl(kalan) + u')', tamam);
    kapatDugmesi->setObjectName(u"hesabiKapat"_s);
    kapatDugmesi->setEnabled(tamam && !_mesgul);
    if (tamam)
        renkliDugme(kapatDugmesi, okunur_yazi::uzerinde(renk().basari), renk().basari, renk().basari);
    connect(kapatDugmesi, &QPushButton::clicked, this, &EkDareHesapEkrani::kapat);
    l->addWidget(kapatDugmesi);
    if (bayrak(_h, "eksikKapatilir") || bayrak(_h, "eksikVeresiye")) {
        auto* e = dugme(u"Eksik ödeme · müşteri daha az verdi"_s);
        e->setObjectName(u"eksikOdeme"_s);
        renkliDugme(e, renk().uyari, renk().uyariAcik, renk().uyariKenar);
        e->setEnabled(!_mesgul);
        connect(e, &QPushButton::clicked, this, &EkDareHesapEkrani::eksikOdeme);
        l->addWidget(e);
    }
    if (bayrak(_h, "ucretsizKapatabilir")) {
        auto* u = dugme(u"Ücretsiz kapat · memnuniyetsiz müşteri"_s);
        u->setObjectName(u"ucretsizKapat"_s);
        renkliDugme(u, renk().uyari, renk().uyariAcik, renk().uyariKenar);
        u->setEnabled(!_mesgul);
        connect(u, &QPushButton::clicked, this, &EkDareHesapEkrani::ucretsizKapat);
        l->addWidget(u);
    }
    if (!tamam) {
        auto* ana = dugme(u"Ödemeyi ana kasa alsın"_s);
        ana->setEnabled(!_mesgul);
        connect(ana, &QPushButton::clicked, this, [this] {
            komut(u"anaKasaya"_s, {}, [ben = QPointer(this)](const json::Object& c) {
                if (ben && !ben->_bitti && bayrak(c, "ok"))
                    ben->bitir(u"Hesap ana kasaya gönderildi"_s);
            });
        });
        l->addWidget(ana);
    }
}
