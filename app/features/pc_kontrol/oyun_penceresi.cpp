#include "features/pc_kontrol/oyun_penceresi.h"

#include "features/shell/akis_duzeni.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget* sarmalayiciOyun(QLayout* l)
{
    auto* w = new QWidget;
    l->setContentsMargins(0, 0, 0, 0);
    w->setLayout(l);
    return w;
}

// The sources in the order the chips show them.
const QList<OyunKaynagi>& kaynaklar()
{
    static const QList<OyunKaynagi> l{OyunKaynagi::steam,   OyunKaynagi::epic,    OyunKaynagi::riot,
                                      OyunKaynagi::battlenet, OyunKaynagi::program, OyunKaynagi::link};
    return l;
}

} // namespace

OyunSecimPenceresi::OyunSecimPenceresi(const std::optional<MenuOyunu>& o, QWidget* parent)
    : TemelDialog(parent, o ? o->ad + u" · düzenle"_s : u"Oyun ekle"_s), _yeni(!o)
{
    setObjectName(u"oyunPenceresi"_s);
    if (o)
        oyun = *o;
    else
        oyun = MenuOyunu{};
    auto* govde = new QWidget;
    govde->setFixedWidth(480);
    _govde = new QVBoxLayout(govde);
    _govde->setContentsMargins(0, 0, 0, 0);
    _govde->setSpacing(10);
    icerik()->addWidget(govde);
    if (o) {
        QPushButton* sil = dugmeEkle(u"Sil"_s, false, true);
        sil->setObjectName(u"sil"_s);
        sil->setStyleSheet(u"color: "_s + DareRenk::c(okunur_yazi::hepsinde(DareRenk::hataKirmizi, {renk().panel, renk().arka})).name() + u";"_s);
        connect(sil, &QPushButton::clicked, this, [this] {
            cevap = u"sil"_s;
            accept();
        });
    }
    QPushButton* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* kaydet = dugmeEkle(u"Kaydet"_s, true);
    kaydet->setObjectName(u"kaydet"_s);
    connect(kaydet, &QPushButton::clicked, this, [this] {
        hata = oyun.hata();
        if (hata) {
            yenile();
            return;
        }
        cevap = u"kaydet"_s;
        accept();
    });
    yenile();
}

void OyunSecimPenceresi::kaynakSec(OyunKaynagi k)
{
    oyun.kaynak = k;
    if (k == OyunKaynagi::program || k == OyunKaynagi::link) {
        if (oyun.kategori == u"Oyun"_s)
            oyun.kategori = u"Program"_s;
    } else {
        oyun.kategori = u"Oyun"_s;
    }
    // The target field takes the new source's label, keeping its text.
    if (_hedef) {
        _hedef->setObjectName(QString());
        _hedef->hide();
        _hedef->deleteLater();
        _hedef = nullptr;
    }
    yenile();
}

void OyunSecimPenceresi::sekmeSec(const QString& sekme)
{
    oyun.kategori = sekme;
    yenile();
}

void OyunSecimPenceresi::yenile()
{
    QWidget* adKutusu = findChild<MetinKutusu*>(u"oyunAdi"_s);
    while (QLayoutItem* o = _govde->takeAt(0)) {
        if (QWidget* w = o->widget(); w && w != adKutusu && w != _hedef) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }

    if (!adKutusu) {
        MetinKutusu::Ayar ay;
        ay.etiket = u"Menüde görünecek ad (ör. Counter-Strike 2)"_s;
        ay.odakla = _yeni;
        auto* k = new MetinKutusu(oyun.ad, [this](const QString& m) { oyun.ad = m; }, ay);
        k->setObjectName(u"oyunAdi"_s);
        adKutusu = k;
    }
    _govde->addWidget(adKutusu);

    _govde->addWidget(new Baslik(u"Nereden açılır"_s));
    auto* cipler = new AkisDuzeni(nullptr, 6, 6);
    for (OyunKaynagi k : kaynaklar()) {
        auto* c = new Secim(etiket(k), oyun.kaynak == k, [this, k] { kaynakSec(k); });
        c->setObjectName(u"kaynakCipi"_s);
        c->setProperty("kaynak", etiket(k));
        cipler->addWidget(c);
    }
    _govde->addWidget(sarmalayiciOyun(cipler));

    if (!_hedef) {
        MetinKutusu::Ayar ay;
        ay.etiket = ipucu(oyun.kaynak);
        _hedef = new MetinKutusu(oyun.hedef, [this](const QString& m) { oyun.hedef = m; }, ay);
        _hedef->setObjectName(u"oyunHedefi"_s);
    }
    _govde->addWidget(_hedef);
    _hedef->show();
    adKutusu->show();

    _govde->addWidget(new Baslik(u"Menüdeki sekme"_s));
    auto* sekmeler = new QHBoxLayout;
    sekmeler->setSpacing(6);
    for (const QString& s : {u"Oyun"_s, u"Program"_s}) {
        auto* c = new Secim(s, oyun.kategori == s, [this, s] { sekmeSec(s); });
        c->setObjectName(u"sekmeCipi"_s);
        sekmeler->addWidget(c);
    }
    sekmeler->addStretch(1);
    _govde->addWidget(sarmalayiciOyun(sekmeler));

    if (hata) {
        auto* h = duzYazi(*hata, 13, 700, okunur_yazi::hepsinde(DareRenk::hataKirmizi, {renk().panel, renk().arka}));
        h->setWordWrap(true);
        h->setObjectName(u"oyunHatasi"_s);
        _govde->addWidget(h);
    }
    adjustSize();
}
