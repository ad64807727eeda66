#include "features/jeton/makine_penceresi.h"

#include "core/money/money.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MakinePenceresi::MakinePenceresi(QWidget* parent, const std::optional<JetonMakine>& makine)
    : TemelDialog(parent, makine ? makine->ad + u" · düzenle"_s : u"Makine ekle"_s), _eski(makine)
{
    setObjectName(u"makinePenceresi"_s);
    if (makine) {
        _adMetni = makine->ad;
        _fiyatKurus = makine->jetonFiyati;
    }
    auto* govde = new QWidget;
    govde->setFixedWidth(400);
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    MetinKutusu::Ayar adAyar;
    adAyar.etiket = u"Makine adı (Langırt, Bilardo…)"_s;
    adAyar.odakla = !makine;
    _ad = new MetinKutusu(_adMetni, [this](const QString& m) {
        _adMetni = m;
        guncelle();
    }, adAyar);
    l->addWidget(_ad);

    auto* satir = new QHBoxLayout;
    satir->setSpacing(12);
    SayiKutusu::Ayar fiyatAyar;
    fiyatAyar.sonek = u"TL"_s;
    fiyatAyar.etiket = u"Jeton fiyatı"_s;
    _fiyat = SayiKutusu::paraKutusu(_fiyatKurus, [this](std::optional<qint64> k) {
        _fiyatKurus = k;
        guncelle();
    }, fiyatAyar);
    // The money field keeps a line for its reading under the box: the row
    // lines up at the top so both labels and boxes stand level.
    satir->addWidget(_fiyat, 1, Qt::AlignTop);
    if (!makine) {
        SayiKutusu::Ayar sayacAyar;
        sayacAyar.etiket = u"Şu anki sayaç"_s;
        sayacAyar.ondalikOlur = false;
        _sayac = new SayiKutusu(0.0, [this](std::optional<double> v) { _ilkSayac = v ? qint64(*v) : 0; },
                                sayacAyar);
        satir->addWidget(_sayac, 1, Qt::AlignTop);
    }
    l->addLayout(satir);

    _aktif = new QCheckBox(u"Aktif"_s);
    _aktif->setObjectName(u"aktif"_s);
    _aktif->setChecked(makine ? makine->aktif : true);
    l->addWidget(_aktif);
    icerik()->addWidget(govde);

    if (makine) {
        _sil = dugmeEkle(u"Makineyi sil"_s, false, true);
        _sil->setObjectName(u"makineyiSil"_s);
        _sil->setStyleSheet(u"color: %1;"_s.arg(DareRenk::c(renk().uyari).name()));
        connect(_sil, &QPushButton::clicked, this, [this] {
            _sonuc = Sonuc::sil;
            accept();
        });
        // At the far left, away from the confirming button.
        dugmeler()->insertWidget(0, _sil);
    }
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(_kaydet, &QPushButton::clicked, this, [this] {
        _sonuc = Sonuc::kaydet;
        accept();
    });
    guncelle();
}

void MakinePenceresi::guncelle()
{
    _kaydet->setEnabled(!_adMetni.trimmed().isEmpty() && _fiyatKurus.value_or(0) > 0);
}

JetonMakine MakinePenceresi::makine() const
{
    JetonMakine m;
    if (_eski) {
        m.id = _eski->id;
        // A reading changes the counter, never this dialog.
        m.sayac = _eski->sayac;
    } else {
        m.sayac = qMax<qint64>(0, _ilkSayac);
    }
    m.ad = _adMetni.trimmed();
    m.jetonFiyati = _fiyatKurus.value_or(0);
    m.aktif = _aktif->isChecked();
    m.silindi = false;
    return m;
}

SayacHukmu sayacHukmu(qint64 atilan, qint64 satilan, qint64 jetonFiyati)
{
    if (atilan == satilan)
        return {u"Fark yok."_s, false};
    if (atilan < satilan)
        return {QString::number(satilan - atilan) + u" jeton satılmış ama atılmamış."_s, true};
    return {QString::number(atilan - satilan) + u" jeton satılmadan atılmış ("_s
                + money::formatTl((atilan - satilan) * jetonFiyati) + u")."_s,
            true};
}

SayacSonucuPenceresi::SayacSonucuPenceresi(QWidget* parent, const QString& makineAdi, const SayacOkuma& okuma,
                                           qint64 jetonFiyati)
    : TemelDialog(parent, makineAdi + u" · sayaç"_s)
{
    const DareRenk& r = renk();
    setObjectName(u"sayacSonucu"_s);
    // Wide enough for the verdict on one line, as the other small dialogs.
    setMinimumWidth(380);
    const qint64 atilan = okuma.sayacAdedi();
    icerik()->addWidget(duzYazi(u"Makinenin attığı: "_s + QString::number(atilan) + u" jeton"_s, 14, 500, r.yazi));
    icerik()->addWidget(
        duzYazi(u"Kasadan satılan: "_s + QString::number(okuma.satilan) + u" jeton"_s, 14, 500, r.yazi));
    const SayacHukmu h = sayacHukmu(atilan, okuma.satilan, jetonFiyati);
    _hukum = duzYazi(h.metin, 15, 800, h.uyari ? r.uyari : r.basari);
    _hukum->setObjectName(u"hukum"_s);
    _hukum->setWordWrap(true);
    icerik()->addWidget(_hukum);
    _tamam = dugmeEkle(u"Tamam"_s, true);
    connect(_tamam, &QPushButton::clicked, this, &QDialog::accept);
}
