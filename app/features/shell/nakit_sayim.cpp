#include "features/shell/nakit_sayim.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <limits>

// The stack is as tall as the page it shows: the total alone does not
// keep the room of the thirteen banknote rows.
static void yiginiSayfayaUydur(QStackedWidget* yigin)
{
    for (int i = 0; i < yigin->count(); ++i) {
        const bool gorunen = i == yigin->currentIndex();
        yigin->widget(i)->setSizePolicy(gorunen ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                        gorunen ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    yigin->adjustSize();
    yigin->updateGeometry();
}

NakitSayim::NakitSayim(const QString& kayitliYontem, Dinleyici degisince, YontemKaydi yontemKaydi, QWidget* parent)
    : QWidget(parent), _yontem(kayitliYontem == toplam ? toplam : kupur), _degisince(std::move(degisince)),
      _yontemKaydi(std::move(yontemKaydi))
{
    const DareRenk& r = renk();
    auto* d = new QVBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(12);

    auto* cipler = new QHBoxLayout;
    _kupurCip = new Secim(QStringLiteral("Küpür küpür say"), _yontem == kupur, [this] { yontemSec(kupur); });
    _toplamCip = new Secim(QStringLiteral("Toplam tutarı yaz"), _yontem == toplam, [this] { yontemSec(toplam); });
    cipler->addWidget(_kupurCip);
    cipler->addWidget(_toplamCip);
    cipler->addStretch(1);
    d->addLayout(cipler);

    _yigin = new QStackedWidget(this);
    auto* kupurSayfa = new QWidget;
    auto* izgara = new QGridLayout(kupurSayfa);
    izgara->setContentsMargins(0, 0, 0, 0);
    izgara->setHorizontalSpacing(12);
    izgara->setVerticalSpacing(8);
    int satir = 0;
    for (const int b : banknotlar) {
        izgara->addWidget(duzYazi(QString::number(b) + QStringLiteral(" TL"), 14, 700, r.yazi), satir, 0);
        SayiKutusu::Ayar a;
        a.sonek = QStringLiteral("adet");
        a.ondalikOlur = false;
        a.genislik = 130;
        // Every key is taken, so that the field shows what was typed; a
        // count beyond the bound is refused below, with its row marked.
        a.enFazla = std::numeric_limits<double>::infinity();
        auto* kutu = new SayiKutusu(std::nullopt, {}, a);
        connect(kutu->alan(), &QLineEdit::textEdited, this, [this, b] { adetOku(b); });
        _banknotKutulari[b] = kutu;
        izgara->addWidget(kutu, satir, 1);
        auto* tutar = duzYazi(money::formatTl(0), 14, 600, r.yazi);
        tutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        _satirTutarlari[b] = tutar;
        izgara->addWidget(tutar, satir, 2);
        ++satir;
    }
    // Level with the figures, not with the figures and the line under them.
    auto* bozuk = duzYazi(QStringLiteral("Bozuk"), 14, 700, r.yazi);
    izgara->addWidget(bozuk, satir, 0, Qt::AlignTop);
    SayiKutusu::Ayar ba;
    ba.sonek = QStringLiteral("TL");
    ba.genislik = 130;
    _bozukKutusu = SayiKutusu::paraKutusu(std::nullopt, [this](std::optional<qint64> k) {
        _bozuk = k;
        degisti();
    }, ba);
    bozuk->setMinimumHeight(_bozukKutusu->alan()->sizeHint().height());
    izgara->addWidget(_bozukKutusu, satir, 1);
    izgara->setColumnStretch(2, 1);
    _yigin->addWidget(kupurSayfa);

    auto* toplamSayfa = new QWidget;
    auto* td = new QVBoxLayout(toplamSayfa);
    td->setContentsMargins(0, 0, 0, 0);
    SayiKutusu::Ayar ta;
    ta.sonek = QStringLiteral("TL");
    ta.etiket = QStringLiteral("Sayılan toplam nakit");
    _toplamKutusu = SayiKutusu::paraKutusu(std::nullopt, [this](std::optional<qint64> k) {
        _yazilanToplam = k;
        degisti();
    }, ta);
    td->addWidget(_toplamKutusu);
    td->addStretch(1);
    _yigin->addWidget(toplamSayfa);
    _yigin->setCurrentIndex(_yontem == kupur ? 0 : 1);
    yiginiSayfayaUydur(_yigin);
    d->addWidget(_yigin);

    d->addWidget(ayrac(r.kenar));
    auto* alt = new QHBoxLayout;
    alt->addWidget(duzYazi(QStringLiteral("Sayılan nakit"), 14, 700, r.yazi));
    alt->addStretch(1);
    _toplam = duzYazi(money::formatTl(0), 24, 800, r.yazi);
    alt->addWidget(_toplam);
    d->addLayout(alt);
}

NakitSayim::NakitSayim(AppSettings& ayarlar, Dinleyici degisince, QWidget* parent)
    : NakitSayim(json::jStr(json::Okuyucu(ayarlar.tercihler)[tercihAnahtari.toStdString()]), std::move(degisince),
                 [&ayarlar](const QString& y) { ayarlar.tercihDegistir(tercihAnahtari, json::str(y)); }, parent)
{
}

qint64 NakitSayim::toplamKurus() const
{
    if (_yontem == toplam)
        return _yazilanToplam.value_or(0);
    // Counts are at most SayiKutusu::enFazlaAdet and typed amounts at most
    // money::enBuyukTutar, so the sum stays far inside qint64.
    qint64 t = 0;
    for (const int b : banknotlar)
        t += satirTutari(b);
    return t + _bozuk.value_or(0);
}

void NakitSayim::adetOku(int banknot)
{
    const QString metin = _banknotKutulari[banknot]->metin();
    const auto v = SayiKutusu::duzenlemeSonucu(metin, false, false);
    const auto sayi = SayiKutusu::sayiOku(metin);
    _adetHatasi.remove(banknot);
    qint64 adet = 0;
    if (!v)
        _adetHatasi[banknot] = sayi && *sayi > 0 ? QStringLiteral("Adet çok büyük") : QStringLiteral("Adet okunamadı");
    else if (*v && **v > SayiKutusu::enFazlaAdet)
        _adetHatasi[banknot] = QStringLiteral("Adet çok büyük");
    else if (*v)
        adet = qint64(**v);
    // Counts are bounded, so that the total of the six rows stays exact.
    _adet[banknot] = adet;
    if (!_giris.contains(banknot))
        _giris << banknot;
    degisti();
}

qint64 NakitSayim::satirTutari(int banknot) const
{
    return qint64(banknot) * 100 * _adet.value(banknot, 0);
}

bool NakitSayim::okunuyor() const
{
    if (_yontem == toplam)
        return _toplamKutusu->okunuyor();
    return _adetHatasi.isEmpty() && _bozukKutusu->okunuyor();
}

NakitSayim::Sayilar NakitSayim::sayilar() const
{
    Sayilar l;
    if (_yontem == toplam)
        return l;
    for (const int b : _giris)
        if (_adet.value(b, 0) > 0)
            l.append({QString::number(b), _adet.value(b)});
    return l;
}

QString NakitSayim::toplamMetni() const
{
    return _toplam->text();
}

void NakitSayim::yontemSec(const QString& yontem)
{
    if (yontem == _yontem)
        return;
    _yontem = yontem;
    _kupurCip->seciliAyarla(_yontem == kupur);
    _toplamCip->seciliAyarla(_yontem == toplam);
    _yigin->setCurrentIndex(_yontem == kupur ? 0 : 1);
    yiginiSayfayaUydur(_yigin);
    if (_yontemKaydi)
        _yontemKaydi(_yontem);
    degisti();
}

QString NakitSayim::satirMetni(int banknot) const
{
    return _satirTutarlari.value(banknot) ? _satirTutarlari.value(banknot)->text() : QString();
}

void NakitSayim::degisti()
{
    const DareRenk& r = renk();
    for (const int b : banknotlar) {
        // Marked as a money field marks a sum it will not take.
        const QString hata = _adetHatasi.value(b);
        QLabel* l = _satirTutarlari[b];
        l->setText(hata.isEmpty() ? money::formatTl(satirTutari(b)) : hata);
        yaziRengiAyarla(l, hata.isEmpty() ? r.yazi : okunur_yazi::hepsinde(r.hata, {r.panel, r.arka}));
    }
    _toplam->setText(money::formatTl(toplamKurus()));
    if (_degisince)
        _degisince(toplamKurus(), sayilar(), _yontem);
}
