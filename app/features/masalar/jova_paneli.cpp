#include "features/masalar/jova_paneli.h"

#include "data/dare_store.h"
#include "data/net/servisler.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "features/masalar/ajan_baglantilari.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

} // namespace

JovaPaneli::JovaPaneli(DareStore& d, std::unique_ptr<AjanBaglantilari> ajan, QWidget* parent)
    : QWidget(parent), _d(d), _ajan(std::move(ajan))
{
    setObjectName(u"jovaPaneli"_s);
    auto* govde = new QWidget;
    _govdeDuzeni = new QVBoxLayout(govde);
    _govdeDuzeni->setContentsMargins(0, 0, 0, 0);
    _govdeDuzeni->setSpacing(10);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new Panel(u"zelvanto QOR bağlantısı"_s,
                           u"Simülatörün ya da PC'nin kendisinde zelvanto QOR programını aç, kasayı kendiliğinden "
                           u"bulur; bulamazsa kasa adresini yaz. Sonra o masanın eşleşme kodunu gir."_s,
                           nullptr, govde));
    connect(&_d, &DareStore::degisti, this, &JovaPaneli::planla);
    if (_ajan) {
        connect(_ajan.get(), &AjanBaglantilari::degisti, this, &JovaPaneli::planla);
        QPointer<JovaPaneli> bekci(this);
        _ajan->adresler([bekci](QStringList adresler) {
            if (!bekci)
                return;
            bekci->_adresler = std::move(adresler);
            bekci->yenile();
        });
    }
    yenile();
}

JovaPaneli::~JovaPaneli() = default;

void JovaPaneli::planla()
{
    if (std::exchange(_planli, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (_planli)
            yenile();
    });
}

void JovaPaneli::yenile()
{
    _planli = false;
    const DareRenk& r = renk();
    while (QLayoutItem* o = _govdeDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }

    const std::optional<QString> hata = _ajan ? _ajan->hata() : std::nullopt;
    QLabel* ilk = nullptr;
    if (hata) {
        ilk = duzYazi(*hata, 13, 700, r.uyari);
    } else {
        ilk = duzYazi(u"Dare adresi: "_s + (_adresler.isEmpty() ? u"bulunamadı"_s : _adresler.join(u"  ·  "_s))
                          + u"  (kapı "_s + QString::number(JovaSunucu::port) + u")"_s,
                      13, 700, r.yazi);
        ilk->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    ilk->setObjectName(u"jovaAdres"_s);
    ilk->setWordWrap(true);
    _govdeDuzeni->addWidget(ilk);

    for (const Station& s : _d.masalar) {
        if (!DareStore::istemciMasasi(s) || !_d.istemciKullanilir(s))
            continue;
        auto* satir = new QWidget;
        satir->setObjectName(u"jovaSatiri"_s);
        satir->setProperty("masa", s.id);
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 6, 0, 6);
        sl->setSpacing(14);

        auto* adKolonu = new QVBoxLayout;
        adKolonu->setSpacing(2);
        adKolonu->addWidget(duzYazi(s.name, 14, 700, r.yazi));
        if (JovaKiraIslemleri::jovaOtomatikKira(_d, s.id)) {
            auto* not_ = duzYazi(u"Kiralık · kendiliğinden bağlanır, kod yalnız yetkili girişi için"_s, 12, 400,
                                 r.yaziSoluk);
            not_->setObjectName(u"kiraNotu"_s);
            not_->setWordWrap(true);
            adKolonu->addWidget(not_);
        }
        sl->addLayout(adKolonu, 1);

        QFont kodYazisi = Tema::yazi(22, 800, 2);
        auto* kod = new QLabel(_d.simKodu(s.id));
        kod->setObjectName(u"jovaKodu"_s);
        kod->setTextFormat(Qt::PlainText);
        kod->setFont(kodYazisi);
        kod->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        sl->addWidget(kod);

        const bool bagli = _ajan && _ajan->bagli(s.id);
        QString durum = u"Bağlı değil"_s;
        if (bagli) {
            durum = u"Bağlı"_s;
            const QString cihaz = _ajan->cihaz(s.id);
            const QString surum = _ajan->surum(s.id);
            if (!cihaz.isEmpty())
                durum += u" · "_s + cihaz;
            durum += surum.isEmpty() ? u" · eski sürüm"_s : u" · QOR "_s + surum;
        }
        const QRgb durumRengi = bagli ? r.basari : r.yaziSoluk;
        auto* durumKutusu = new QWidget;
        auto* dl = new QHBoxLayout(durumKutusu);
        dl->setContentsMargins(0, 0, 0, 0);
        dl->setSpacing(6);
        dl->addWidget(new DurumNoktasi(durumRengi));
        auto* durumYazi = duzYazi(durum, 13, 600, durumRengi);
        durumYazi->setObjectName(u"jovaDurumu"_s);
        dl->addWidget(durumYazi);
        sl->addWidget(durumKutusu, 1);

        auto* yenileDugme = new QPushButton(u"Kodu yenile"_s);
        yenileDugme->setObjectName(u"koduYenile"_s);
        yenileDugme->setProperty("masa", s.id);
        connect(yenileDugme, &QPushButton::clicked, this, [this, id = s.id, ad = s.name] {
            // The screen may rebuild the panel while the question is open.
            DareStore& d = _d;
            if (widgets::onayIste(window(), ad + u" için yeni kod üretilsin mi? Şu an bağlı olan QOR yeni kodu "
                                                   u"kendiliğinden alır. Bağlı olmayan bir bilgisayar eski kodla "
                                                   u"bağlanamaz."_s))
                d.simKoduYenile(id);
        });
        sl->addWidget(yenileDugme);
        _govdeDuzeni->addWidget(satir);
    }
}
