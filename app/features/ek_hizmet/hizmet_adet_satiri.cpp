#include "features/ek_hizmet/hizmet_adet_satiri.h"

#include "core/money/money.h"
#include "features/ek_hizmet/ek_hizmet_penceresi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

HizmetAdetSatiri::HizmetAdetSatiri(const YaziciHizmeti& hizmet, qint64 hesaptaki, EkleEylemi ekle, QWidget* parent)
    : QWidget(parent), _h(hizmet), _hesaptaki(hesaptaki), _ekleEylemi(std::move(ekle))
{
    const DareRenk& r = renk();
    setObjectName(u"hizmet:"_s + _h.id);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 4, 0, 4);
    l->setSpacing(10);

    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    _ad = duzYazi(_h.ad, 14, 700, r.yazi);
    _ad->setWordWrap(true);
    _bilgi = duzYazi(QString(), 12, 400, r.yaziSoluk);
    _bilgi->setObjectName(u"bilgi"_s);
    _bilgi->setWordWrap(true);
    yazilar->addWidget(_ad);
    yazilar->addWidget(_bilgi);
    yazilar->addStretch(1);
    l->addLayout(yazilar, 1);

    SayiKutusu::Ayar adetAyari;
    adetAyari.etiket = u"Adet"_s;
    adetAyari.ondalikOlur = false;
    adetAyari.enFazla = SayiKutusu::enFazlaAdet;
    adetAyari.genislik = 80;
    _adetKutusu = new SayiKutusu(
        1.0,
        [this](std::optional<double> v) {
            _adet = v ? std::optional<qint64>(qint64(*v)) : std::nullopt;
            // A new count asks for the computed total again.
            _elle = false;
            _yazilan.reset();
            ciz();
        },
        adetAyari);
    _adetKutusu->setObjectName(u"adet"_s);
    _adetKutusu->alan()->setAccessibleName(_h.ad + u" adet"_s);
    l->addWidget(_adetKutusu, 0, Qt::AlignTop);

    SayiKutusu::Ayar tutarAyari;
    tutarAyari.etiket = u"Tutar"_s;
    tutarAyari.sonek = u"TL"_s;
    tutarAyari.genislik = 120;
    _tutarKutusu = SayiKutusu::paraKutusu(
        std::nullopt,
        [this](std::optional<qint64> kurus) {
            _elle = true;
            _yazilan = kurus;
            ciz();
        },
        tutarAyari);
    _tutarKutusu->setObjectName(u"tutar"_s);
    _tutarKutusu->alan()->setAccessibleName(_h.ad + u" tutar"_s);
    l->addWidget(_tutarKutusu, 0, Qt::AlignTop);

    _ekle = new QPushButton(u"Ekle"_s);
    _ekle->setObjectName(u"ekle"_s);
    _ekle->setProperty("dolu", true);
    _ekle->setAutoDefault(false);
    _ekle->setAccessibleName(_h.ad + u" ekle"_s);
    connect(_ekle, &QPushButton::clicked, this, &HizmetAdetSatiri::ekleBasildi);
    // Enter in either field sells, as the button would.
    for (SayiKutusu* k : {_adetKutusu, _tutarKutusu})
        connect(k->alan(), &QLineEdit::returnPressed, this, [this] {
            if (_ekle->isEnabled())
                _ekle->click();
        });
    // Below the fields' labels, level with the figures.
    auto* dugmeYeri = new QVBoxLayout;
    dugmeYeri->setContentsMargins(0, _adetKutusu->alan()->fontMetrics().height() + 2, 0, 0);
    dugmeYeri->addWidget(_ekle);
    dugmeYeri->addStretch(1);
    l->addLayout(dugmeYeri);

    ciz();
}

void HizmetAdetSatiri::guncelle(const YaziciHizmeti& hizmet, qint64 hesaptaki)
{
    _h = hizmet;
    _hesaptaki = hesaptaki;
    _ad->setText(_h.ad);
    ciz();
}

qint64 HizmetAdetSatiri::hesaplanan() const
{
    // The tier is reached by what the bill holds together with the new units.
    return _h.birimFiyat(_hesaptaki + adet()) * adet();
}

bool HizmetAdetSatiri::farkli() const
{
    return _elle && (!_yazilan || *_yazilan != hesaplanan());
}

void HizmetAdetSatiri::ciz()
{
    const DareRenk& r = renk();
    const qint64 n = adet();
    if (fiyatYok()) {
        _bilgi->setText(u"Fiyat girilmedi"_s);
        _uyari = false;
    } else if (farkli()) {
        _bilgi->setText(money::tlBitisik(u"Hesaplanan: "_s + money::formatTl(hesaplanan())));
        _uyari = true;
    } else {
        QString s = money::formatTl(_h.birimFiyat(_hesaptaki + n)) + u" / adet"_s;
        const QString kademe = kademeYazisi(_h);
        if (!kademe.isEmpty())
            s += u" · "_s + kademe;
        _bilgi->setText(money::tlBitisik(s));
        _uyari = false;
    }
    yaziRengiAyarla(_bilgi, _uyari ? r.uyari : r.yaziSoluk);

    _adetKutusu->alan()->setEnabled(!fiyatYok());
    _tutarKutusu->alan()->setEnabled(!fiyatYok() && n > 0);
    if (fiyatYok()) {
        _tutarKutusu->alan()->clear();
    } else if (!_elle) {
        // Set outright: the field's own memory of what it was given says
        // nothing of what was typed over it since.
        if (money::tlOku(_tutarKutusu->metin()) != hesaplanan())
            _tutarKutusu->alan()->setText(money::alanMetni(hesaplanan()));
        _tutarKutusu->kurusAyarla(hesaplanan());
    }
    const bool yazilanEksik = _elle && (!_yazilan || *_yazilan <= 0);
    _ekle->setEnabled(!_satista && !fiyatYok() && n >= 1 && !yazilanEksik);
}

void HizmetAdetSatiri::ekleBasildi()
{
    if (!_ekle->isEnabled())
        return;
    const qint64 n = adet();
    const std::optional<qint64> toplam = farkli() ? _yazilan : std::nullopt;
    // One sale at a time: the approval or the other register may take a while.
    _satista = true;
    ciz();
    QPointer<HizmetAdetSatiri> g(this);
    _ekleEylemi(n, toplam, [g] {
        if (g)
            g->sifirla();
    });
}

void HizmetAdetSatiri::sifirla()
{
    _satista = false;
    _adet = 1;
    _elle = false;
    _yazilan.reset();
    ++_nesil;
    _adetKutusu->alan()->setText(u"1"_s);
    _adetKutusu->degerAyarla(1.0);
    ciz();
}
