#include "features/ek_hizmet/usb_tarife_penceresi.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

SayiKutusu* paraAlani(const QString& etiket, qint64 kurus, const QString& ad, SayiKutusu::ParaDinleyici f,
                      int genislik = 0)
{
    SayiKutusu::Ayar ayar;
    ayar.etiket = etiket;
    ayar.sonek = u"TL"_s;
    ayar.genislik = genislik;
    auto* k = SayiKutusu::paraKutusu(kurus, std::move(f), ayar);
    k->setObjectName(ad);
    k->alan()->setAccessibleName(etiket.isEmpty() ? ad : etiket);
    return k;
}

} // namespace

UsbTarifePenceresi::UsbTarifePenceresi(AppSettings& a, QWidget* parent)
    : TemelDialog(parent, u"USB veri ücreti"_s), _a(a), _t(a.usbTarifesi), _k(a.usbTarifesi.kademeler)
{
    setObjectName(u"usbTarifePenceresi"_s);
    const DareRenk& r = renk();
    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 12, 0);
    l->setSpacing(10);

    l->addWidget(new Baslik(u"Kademeler"_s));
    auto* ipucu = duzYazi(u"Her satır: bu MB'ye kadar (dahil) kopyalanan veri bu ücreti tutar."_s, 12, 400, r.yaziSoluk);
    ipucu->setWordWrap(true);
    l->addWidget(ipucu);
    _satirlar = new QVBoxLayout;
    _satirlar->setContentsMargins(0, 0, 0, 0);
    _satirlar->setSpacing(6);
    l->addLayout(_satirlar);
    _kademeEkle = new QPushButton(u"Kademe ekle"_s);
    _kademeEkle->setObjectName(u"kademeEkle"_s);
    _kademeEkle->setProperty("duz", true);
    _kademeEkle->setAutoDefault(false);
    _kademeEkle->setIcon(simge(Simge::arti, DareRenk::c(r.ana)));
    connect(_kademeEkle, &QPushButton::clicked, this, &UsbTarifePenceresi::kademeEkle);
    l->addWidget(_kademeEkle, 0, Qt::AlignLeft);

    _mbAcik = new QCheckBox(u"Son kademeden sonraki her MB için ücretlendir"_s);
    _mbAcik->setObjectName(u"mbUcretiAcik"_s);
    _mbAcik->setChecked(_t.mbUcretiAcik);
    connect(_mbAcik, &QCheckBox::toggled, this, [this](bool acik) {
        _t.mbUcretiAcik = acik;
        guncelle();
    });
    l->addWidget(_mbAcik);

    auto* ucretler = new QWidget;
    auto* akis = new AkisDuzeni(ucretler, 12, 8);
    _mbUcreti = paraAlani(u"MB başına"_s, _t.mbUcreti, u"mbUcreti"_s,
                          [this](std::optional<qint64> k) {
                              _t.mbUcreti = k.value_or(0);
                              guncelle();
                          },
                          150);
    _yuvarlama = paraAlani(u"Yuvarlama"_s, _t.yuvarlama, u"yuvarlama"_s,
                           [this](std::optional<qint64> k) {
                               _t.yuvarlama = k.value_or(0);
                               guncelle();
                           },
                           150);
    _ustSinir = paraAlani(u"Üst sınır (0 = yok)"_s, _t.ustSinir, u"ustSinir"_s,
                          [this](std::optional<qint64> k) {
                              _t.ustSinir = k.value_or(0);
                              guncelle();
                          },
                          150);
    akis->addWidget(_mbUcreti);
    akis->addWidget(_yuvarlama);
    akis->addWidget(_ustSinir);
    l->addWidget(ucretler);

    l->addSpacing(4);
    l->addWidget(new Baslik(u"Süreli oturumlarda"_s));
    auto* sureli = duzYazi(u"Süre önceden belirlendiği için USB ücreti alınmaz."_s, 12, 400, r.yaziSoluk);
    sureli->setWordWrap(true);
    l->addWidget(sureli);
    auto* cipler = new QHBoxLayout;
    cipler->setSpacing(8);
    auto kural = [this](UsbSureliKural k) {
        _t.sureliKural = k;
        guncelle();
    };
    _saltOkunur = new Secim(etiket(UsbSureliKural::saltOkunur), _t.sureliKural == UsbSureliKural::saltOkunur,
                            [kural] { kural(UsbSureliKural::saltOkunur); });
    _saltOkunur->setObjectName(u"saltOkunur"_s);
    _kapali = new Secim(etiket(UsbSureliKural::kapali), _t.sureliKural == UsbSureliKural::kapali,
                        [kural] { kural(UsbSureliKural::kapali); });
    _kapali->setObjectName(u"kapali"_s);
    cipler->addWidget(_saltOkunur);
    cipler->addWidget(_kapali);
    cipler->addStretch(1);
    l->addLayout(cipler);

    l->addSpacing(4);
    _uyariAcik = new QCheckBox(u"USB takılınca müşteriye ücret uyarısı göster"_s);
    _uyariAcik->setObjectName(u"uyariAcik"_s);
    _uyariAcik->setChecked(_t.uyariAcik);
    connect(_uyariAcik, &QCheckBox::toggled, this, [this](bool acik) {
        _t.uyariAcik = acik;
        guncelle();
    });
    l->addWidget(_uyariAcik);
    _uyariYeri = new QWidget;
    auto* uyariDuzeni = new QVBoxLayout(_uyariYeri);
    uyariDuzeni->setContentsMargins(0, 0, 0, 0);
    uyariDuzeni->setSpacing(2);
    auto* uyariEtiketi = duzYazi(u"Uyarı yazısı"_s, 12, 400, r.yaziSoluk);
    uyariDuzeni->addWidget(uyariEtiketi);
    _uyari = new QPlainTextEdit(_t.uyari);
    _uyari->setObjectName(u"uyari"_s);
    _uyari->setAccessibleName(u"Uyarı yazısı"_s);
    _uyari->setTabChangesFocus(true);
    _uyari->setFixedHeight(_uyari->fontMetrics().lineSpacing() * 2 + 18);
    // Stored as typed, without a redraw that would move the cursor.
    connect(_uyari, &QPlainTextEdit::textChanged, this, [this] { _t.uyari = _uyari->toPlainText(); });
    uyariDuzeni->addWidget(_uyari);
    l->addWidget(_uyariYeri);

    _ornek = duzYazi(QString(), 12, 400, r.yaziSoluk);
    _ornek->setObjectName(u"ornek"_s);
    _ornek->setWordWrap(true);
    l->addWidget(_ornek);
    _hataYazisi = duzYazi(QString(), 13, 700, DareRenk::hataKirmizi);
    _hataYazisi->setObjectName(u"hata"_s);
    _hataYazisi->setWordWrap(true);
    l->addWidget(_hataYazisi);
    l->addStretch(1);

    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setWidget(govde);
    kaydirma->setFixedWidth(560 + 12);
    icerik()->addWidget(kaydirma);

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(_kaydet, &QPushButton::clicked, this, &UsbTarifePenceresi::kaydet);

    satirlariCiz();
    guncelle();
    const int enFazla = parent ? qMax(300, parent->window()->height() - 230) : 640;
    kaydirma->setMinimumHeight(qMin(enFazla, govde->sizeHint().height()));
    kaydirma->setMaximumHeight(enFazla);
}

UsbTarifesi UsbTarifePenceresi::_yeni() const
{
    UsbTarifesi t = _t;
    t.kademeler = _k;
    return t;
}

QString UsbTarifePenceresi::ornekYazisi(const UsbTarifesi& t)
{
    // The line wraps: "MB" and "TL" stay by their numbers.
    return money::tlBitisik(u"Örnek: 300\u00a0MB "_s + money::formatTl(t.ucret(300)) + u" · 1500\u00a0MB "_s
                            + money::formatTl(t.ucret(1500)) + u" · 10.000\u00a0MB "_s + money::formatTl(t.ucret(10000)));
}

QLabel* UsbTarifePenceresi::kademeBaslangici(int i) const
{
    return findChild<QLabel*>(u"kademeBas:"_s + QString::number(i));
}

SayiKutusu* UsbTarifePenceresi::kademeMb(int i) const
{
    return findChild<SayiKutusu*>(u"kademeMb:"_s + QString::number(i));
}

SayiKutusu* UsbTarifePenceresi::kademeUcreti(int i) const
{
    return findChild<SayiKutusu*>(u"kademeUcret:"_s + QString::number(i));
}

QPushButton* UsbTarifePenceresi::kademeSilDugmesi(int i) const
{
    return findChild<QPushButton*>(u"kademeSil:"_s + QString::number(i));
}

void UsbTarifePenceresi::kademeEkle()
{
    // Past the last row by 1000 MB and 5 TL: the next tier a venue would write.
    UsbKademe k{1000, 500};
    if (!_k.isEmpty())
        k = {_k.last().ust + 1000, _k.last().fiyat + 500};
    _k.append(k);
    ++_nesil;
    satirlariCiz();
    guncelle();
    if (SayiKutusu* mb = kademeMb(int(_k.size()) - 1))
        mb->alan()->setFocus();
}

void UsbTarifePenceresi::kademeSil(int sira)
{
    if (_k.size() <= 1 || sira < 0 || sira >= _k.size())
        return;
    _k.removeAt(sira);
    ++_nesil;
    satirlariCiz();
    guncelle();
    _kademeEkle->setFocus();
}

void UsbTarifePenceresi::satirlariCiz()
{
    const DareRenk& r = renk();
    while (QLayoutItem* o = _satirlar->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete o;
    }
    for (int i = 0; i < _k.size(); ++i) {
        auto* w = new QWidget;
        w->setObjectName(u"kademe:"_s + QString::number(_nesil) + u':' + QString::number(i));
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(8);
        auto* bas = duzYazi(QString(), 13, 400, r.yaziSoluk, w);
        bas->setObjectName(u"kademeBas:"_s + QString::number(i));
        bas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bas->setFixedWidth(90);
        l->addWidget(bas, 0, Qt::AlignTop);

        SayiKutusu::Ayar mbAyari;
        mbAyari.sonek = u"MB"_s;
        mbAyari.ondalikOlur = false;
        auto* mb = new SayiKutusu(
            double(_k[i].ust),
            [this, i](std::optional<double> v) {
                if (i < _k.size())
                    _k[i].ust = v ? qint64(*v) : 0;
                guncelle();
            },
            mbAyari, w);
        mb->setObjectName(u"kademeMb:"_s + QString::number(i));
        // Level with the figures, not with the line under the fee.
        bas->setFixedHeight(mb->alan()->sizeHint().height());
        mb->alan()->setAccessibleName(QString::number(i + 1) + u". kademe MB"_s);
        l->addWidget(mb, 1, Qt::AlignTop);

        auto* ucret = paraAlani(QString(), _k[i].fiyat, u"kademeUcret:"_s + QString::number(i),
                                [this, i](std::optional<qint64> k) {
                                    if (i < _k.size())
                                        _k[i].fiyat = k.value_or(0);
                                    guncelle();
                                });
        ucret->setParent(w);
        ucret->alan()->setAccessibleName(QString::number(i + 1) + u". kademe ücreti"_s);
        l->addWidget(ucret, 1, Qt::AlignTop);

        auto* sil = new QPushButton(w);
        sil->setObjectName(u"kademeSil:"_s + QString::number(i));
        sil->setIcon(simge(Simge::kapat, DareRenk::c(r.yaziSoluk)));
        sil->setToolTip(u"Kademeyi sil"_s);
        sil->setAccessibleName(u"Kademeyi sil"_s);
        sil->setProperty("duz", true);
        sil->setAutoDefault(false);
        sil->setFixedSize(36, 36);
        connect(sil, &QPushButton::clicked, this, [this, i] { kademeSil(i); });
        l->addWidget(sil, 0, Qt::AlignTop);
        _satirlar->addWidget(w);
    }
}

void UsbTarifePenceresi::guncelle()
{
    // The "from" of each row follows the limit typed in the row above it.
    for (int i = 0; i < _k.size(); ++i) {
        if (QLabel* bas = kademeBaslangici(i))
            bas->setText(QString::number(i == 0 ? 0 : _k[i - 1].ust + 1) + u" MB –"_s);
        if (QPushButton* sil = kademeSilDugmesi(i))
            sil->setEnabled(_k.size() > 1);
    }
    _mbUcreti->setVisible(_t.mbUcretiAcik);
    _saltOkunur->seciliAyarla(_t.sureliKural == UsbSureliKural::saltOkunur);
    _kapali->seciliAyarla(_t.sureliKural == UsbSureliKural::kapali);
    _uyariYeri->setVisible(_t.uyariAcik);
    _ornek->setText(ornekYazisi(_yeni()));
    _hataYazisi->setText(_hata.value_or(QString()));
    _hataYazisi->setVisible(_hata.has_value());
    // A fee that does not read would be saved as something else.
    bool okunuyor = _yuvarlama->okunuyor() && _ustSinir->okunuyor() && (!_t.mbUcretiAcik || _mbUcreti->okunuyor());
    for (int i = 0; i < _k.size(); ++i)
        if (SayiKutusu* u = kademeUcreti(i))
            okunuyor = okunuyor && u->okunuyor();
    _kaydet->setEnabled(okunuyor);
}

void UsbTarifePenceresi::kaydet()
{
    if (!_kaydet->isEnabled())
        return;
    const UsbTarifesi t = _yeni();
    _hata = t.hata();
    if (_hata) {
        guncelle();
        return;
    }
    _a.usbTarifesiKaydet(t);
    accept();
}
