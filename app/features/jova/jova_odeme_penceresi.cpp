#include "features/jova/jova_odeme_penceresi.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/para_ustu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/simgeler.h"
#include "features/shell/tarih_secici.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace J = JovaKiraIslemleri;
using namespace jova_gelir;

namespace {

const QString aciklamaMetni = u"Para paylaşıldığında kaydet. Önceki ödemeler hesaptan düşülür; tutar kalan borçla gelir. "
                              u"Kayıt firmanın altında görünür, kasadaki nakde dokunulmaz."_s;
const QString firmaCumlesi = u" Firmaya zelvanto JOVA'da bildirim gider; firma onaylar ya da itiraz eder."_s;

QWidget* ozetSatiri(const QString& etiket, const QString& deger, QRgb renkDegeri, int kalinlik)
{
    auto* w = new QWidget;
    w->setObjectName(u"bakiyeSatiri"_s);
    w->setProperty("etiket", etiket);
    w->setProperty("deger", deger);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 2, 0, 2);
    l->addWidget(duzYazi(etiket, 13, kalinlik, kalinlik > 500 ? renkDegeri : renk().yazi), 1);
    auto* d = duzYazi(deger, 13, kalinlik, renkDegeri);
    d->setObjectName(u"bakiyeDegeri"_s);
    l->addWidget(d);
    return w;
}

} // namespace

BakiyeOzeti::BakiyeOzeti(const FirmaGrubu& grup, QWidget* parent) : QWidget(parent)
{
    const DareRenk& r = renk();
    setObjectName(u"bakiyeOzeti"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(ozetSatiri(grup.ad.isEmpty() ? u"Bugüne kadar salonda kalan"_s : u"Bugüne kadar firma payı"_s,
                            money::formatTl(grup.birikmis), r.yazi, 400));
    // Nothing paid yet is no subtraction: "0 TL", not "−0 TL" in green.
    l->addWidget(grup.odenen == 0 ? ozetSatiri(u"Önceki ödemeler"_s, money::formatTl(0), r.yazi, 400)
                                  : ozetSatiri(u"Önceki ödemeler"_s, u"−"_s + money::formatTl(grup.odenen), r.basari, 400));
    l->addWidget(ayrac(r.kenar));
    const qint64 kalan = grup.kalan();
    l->addWidget(ozetSatiri(kalan < 0 ? u"Fazla ödenen"_s : u"Ödenecek kalan"_s, money::formatTl(std::abs(kalan)),
                            kalan >= 1 ? r.uyari : r.yazi, 700));
}

OdemeDialog::OdemeDialog(DareStore& d, std::vector<FirmaGrubu> gruplar, std::optional<QString> secili, QWidget* parent)
    : TemelDialog(parent, u"Ödeme kapama"_s), _d(d), _gruplar(std::move(gruplar)), _tarih(saat::simdi().toLocal())
{
    setObjectName(u"odemeDialog"_s);
    Q_ASSERT(!_gruplar.empty());
    if (secili)
        for (std::size_t i = 0; i < _gruplar.size(); ++i)
            if (_gruplar[i].anahtar == *secili) {
                _secili = i;
                break;
            }
    const DareRenk& r = renk();
    auto* govde = new QWidget;
    govde->setMinimumWidth(460);
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    _bilgi = duzYazi(QString(), 13, 400, r.yaziSoluk);
    _bilgi->setObjectName(u"odemeBilgisi"_s);
    _bilgi->setWordWrap(true);
    l->addWidget(_bilgi);

    _grupSecici = new QComboBox;
    _grupSecici->setObjectName(u"grupSecici"_s);
    for (const FirmaGrubu& g : _gruplar)
        _grupSecici->addItem(g.gorunenAd());
    _grupSecici->setCurrentIndex(int(_secili));
    connect(_grupSecici, &QComboBox::activated, this, &OdemeDialog::grupSec);
    l->addWidget(_grupSecici);

    _ozetYeri = new QWidget;
    new QVBoxLayout(_ozetYeri);
    _ozetYeri->layout()->setContentsMargins(0, 0, 0, 0);
    l->addWidget(_ozetYeri);

    auto* satir = new QHBoxLayout;
    satir->setSpacing(10);
    _tutarYeri = new QWidget;
    new QVBoxLayout(_tutarYeri);
    _tutarYeri->layout()->setContentsMargins(0, 0, 0, 0);
    satir->addWidget(_tutarYeri, 1);
    _tarihDugme = new QPushButton(simge(Simge::takvim, DareRenk::c(r.yazi), 16), QString());
    _tarihDugme->setObjectName(u"tarihDugmesi"_s);
    connect(_tarihDugme, &QPushButton::clicked, this, &OdemeDialog::tarihAc);
    satir->addWidget(_tarihDugme, 0, Qt::AlignBottom);
    l->addLayout(satir);

    MetinKutusu::Ayar a;
    a.etiket = u"Açıklama (isteğe bağlı)"_s;
    a.ipucu = u"Örn. Ekim payı elden verildi"_s;
    _aciklama = new MetinKutusu(QString(), [this](const QString& m) { _aciklamaMetni = m; }, a);
    _aciklama->setObjectName(u"aciklama"_s);
    l->addWidget(_aciklama);

    _ret = duzYazi(QString(), 13, 700, r.uyari);
    _ret->setObjectName(u"retYazisi"_s);
    _ret->setWordWrap(true);
    _ret->hide();
    l->addWidget(_ret);
    icerik()->addWidget(govde);

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    vazgec->setObjectName(u"vazgec"_s);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kaydet, &QPushButton::clicked, this, &OdemeDialog::kaydet);

    tutarAlaniKur(secili_().oneri());
    yenile();
}

void OdemeDialog::tutarAlaniKur(qint64 kurus)
{
    // A new field each time the group changes, so what was typed goes.
    ++_alanNesli;
    if (_tutarKutusu) {
        _tutarKutusu->hide();
        _tutarKutusu->deleteLater();
    }
    _tutar = kurus;
    _okunuyor = true;
    SayiKutusu::Ayar a;
    a.etiket = u"Ödenen tutar"_s;
    a.sonek = u"TL"_s;
    _tutarKutusu = SayiKutusu::paraKutusu(kurus, {}, a);
    _tutarKutusu->setObjectName(u"odenenTutar"_s);
    _tutarKutusu->setProperty("nesil", _alanNesli);
    // Read with the one reader of typed money: "1.500" is fifteen hundred
    // lira, and a text that does not read keeps "Kaydet" off rather than
    // save a different amount.
    connect(_tutarKutusu->alan(), &QLineEdit::textChanged, this, [this](const QString& metin) {
        if (metin.trimmed().isEmpty() || metin.trimmed() == u"-"_s) {
            _tutar.reset();
            _okunuyor = true;
        } else {
            _tutar = para_ustu::verilenParaCoz(metin);
            _okunuyor = _tutar.has_value();
        }
        yenile();
    });
    _tutarYeri->layout()->addWidget(_tutarKutusu);
}

const FirmaGrubu& OdemeDialog::secili_() const
{
    return _gruplar[_secili];
}

void OdemeDialog::grupSec(int sira)
{
    if (sira < 0 || std::size_t(sira) >= _gruplar.size())
        return;
    _secili = std::size_t(sira);
    if (_grupSecici->currentIndex() != sira)
        _grupSecici->setCurrentIndex(sira);
    tutarAlaniKur(secili_().oneri());
    yenile();
}

void OdemeDialog::tarihSec(const QDate& gun)
{
    const QDate bugun = saat::simdi().toLocal().toQDateTime().date();
    if (!gun.isValid() || gun < ilkGun || gun > bugun)
        return;
    const Tarih simdi = saat::simdi().toLocal();
    _tarih = Tarih::yerel(gun.year(), gun.month(), gun.day(), simdi.saat(), simdi.dakika());
    yenile();
}

void OdemeDialog::tarihAc()
{
    const QDate bugun = saat::simdi().toLocal().toQDateTime().date();
    QPointer<OdemeDialog> bekci(this);
    Modal<TarihSecDialog> p(this, _tarih.toQDateTime().date(), ilkGun, bugun);
    if (p.exec() != QDialog::Accepted || !bekci)
        return;
    tarihSec(p->secilen());
}

void OdemeDialog::yenile()
{
    const FirmaGrubu& g = secili_();
    const bool firmaya = !g.firmaUid().isEmpty();
    _bilgi->setText(aciklamaMetni + (firmaya ? firmaCumlesi : QString()));
    while (QLayoutItem* o = _ozetYeri->layout()->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    _ozetYeri->layout()->addWidget(new BakiyeOzeti(g));
    _tarihDugme->setText(widgets::tarihKisa(_tarih));
    _kaydet->setEnabled(_okunuyor && !_kaydedildi);
}

void OdemeDialog::kaydet()
{
    if (_kaydedildi || !_okunuyor)
        return;
    const FirmaGrubu& g = secili_();
    J::SimOdeme o;
    o.aciklama = _aciklamaMetni;
    o.firma = g.ad;
    o.firmaUid = g.firmaUid();
    o.kiraIds = g.kiraIds();
    o.makineler = g.makineler();
    o.onceki = g.odenen;
    o.tarih = _tarih;
    o.toplamPay = g.birikmis;
    o.tutar = _tutar.value_or(0);
    if (const std::optional<QString> ret = J::simOdemeKaydet(_d, o)) {
        _ret->setText(*ret);
        _ret->show();
        return;
    }
    _kaydedildi = true;
    _kaydet->setEnabled(false);
    _bildirim = g.gorunenAd() + u": "_s + money::formatTl(o.tutar) + u" ödeme "_s + widgets::tarihKisa(_tarih)
                + u" tarihiyle kaydedildi."_s
                + (o.firmaUid.isEmpty() ? QString() : u" Firmaya zelvanto JOVA'dan onay için gönderiliyor."_s);
    accept();
}

void JovaGelirGiderScreen::_odemePenceresi(QWidget* baglam, DareStore& d, const std::vector<FirmaGrubu>& gruplar,
                                           std::optional<QString> secili)
{
    if (gruplar.empty())
        return;
    QPointer<QWidget> bekci(baglam);
    QString bildirim;
    {
        Modal<OdemeDialog> p(baglam, d, gruplar, std::move(secili));
        if (p.exec() == QDialog::Accepted)
            bildirim = p->bildirim();
    }
    if (!bildirim.isEmpty() && bekci)
        BildirimKutusu::pencereninki(bekci)->ekle(bildirim, 4000);
}
