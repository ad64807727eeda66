#include "features/shell/kisayollar.h"

#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

const std::array<DareIs, dareIsSayisi>& tumIsler()
{
    static const std::array<DareIs, dareIsSayisi> isler = [] {
        std::array<DareIs, dareIsSayisi> a{};
        for (int i = 0; i < dareIsSayisi; ++i)
            a[i] = static_cast<DareIs>(i);
        return a;
    }();
    return isler;
}

QString etiket(DareIs is)
{
    switch (is) {
    case DareIs::sureAc: return u"Süre aç"_s;
    case DareIs::masaAktar: return u"Masa aktar"_s;
    case DareIs::veresiye: return u"Veresiye"_s;
    case DareIs::hizliSatis: return u"Hızlı satış"_s;
    case DareIs::personelTuketimi: return u"Personel tüketimi"_s;
    case DareIs::randevu: return u"Randevu"_s;
    case DareIs::bekleme: return u"Bekleme salonu"_s;
    case DareIs::gunSonu: return u"Gün sonu"_s;
    case DareIs::ara: return u"Arama"_s;
    case DareIs::dare: return u"Dare ekranına dön"_s;
    case DareIs::stok: return u"Stok"_s;
    case DareIs::musteriler: return u"Müşteriler"_s;
    case DareIs::jeton: return u"Jetonlu makineler"_s;
    case DareIs::qrMenu: return u"QR menü"_s;
    case DareIs::kollar: return u"Kollar"_s;
    case DareIs::temaDegistir: return u"Açık / koyu tema"_s;
    case DareIs::kisayolAyarlari: return u"Kısayol ayarları"_s;
    }
    return {};
}

QString tani(DareIs is)
{
    return u"DareIs."_s + json::enumAdi(is);
}

CerceveSimgesi simgesi(DareIs is)
{
    switch (is) {
    case DareIs::sureAc: return CerceveSimgesi::zamanlayici;
    case DareIs::masaAktar: return CerceveSimgesi::aktar;
    case DareIs::veresiye: return CerceveSimgesi::defter;
    case DareIs::hizliSatis: return CerceveSimgesi::simsek;
    case DareIs::personelTuketimi: return CerceveSimgesi::fincan;
    case DareIs::randevu: return CerceveSimgesi::takvim;
    case DareIs::bekleme: return CerceveSimgesi::grup;
    case DareIs::gunSonu: return CerceveSimgesi::grafik;
    case DareIs::ara: return CerceveSimgesi::ara;
    case DareIs::dare: return CerceveSimgesi::izgara;
    case DareIs::stok: return CerceveSimgesi::kutu;
    case DareIs::musteriler: return CerceveSimgesi::kisi;
    case DareIs::jeton: return CerceveSimgesi::jeton;
    case DareIs::qrMenu: return CerceveSimgesi::qr;
    case DareIs::kollar: return CerceveSimgesi::oyunKolu;
    case DareIs::temaDegistir: return CerceveSimgesi::tema;
    case DareIs::kisayolAyarlari: return CerceveSimgesi::klavye;
    }
    return CerceveSimgesi::izgara;
}

std::optional<Modul> modulu(DareIs is)
{
    switch (is) {
    case DareIs::masaAktar: return Modul::masaAktar;
    case DareIs::veresiye: return Modul::veresiye;
    case DareIs::hizliSatis: return Modul::hizliSatis;
    case DareIs::personelTuketimi: return Modul::stok;
    case DareIs::randevu: return Modul::randevu;
    case DareIs::bekleme: return Modul::bekleme;
    case DareIs::stok: return Modul::stok;
    case DareIs::musteriler: return Modul::musteriKaydi;
    case DareIs::jeton: return Modul::jeton;
    case DareIs::qrMenu: return Modul::qrMenu;
    case DareIs::kollar: return Modul::kolTakibi;
    default: return std::nullopt;
    }
}

std::optional<DareIs> isAdindan(const QString& ad)
{
    for (const DareIs is : tumIsler())
        if (json::enumAdi(is) == ad)
            return is;
    return std::nullopt;
}

namespace kisayollar {

QString kisayolAdi(int no)
{
    return u"F"_s + QString::number(no);
}

std::optional<int> kisayolNumarasi(const QKeyEvent& olay)
{
    if (olay.type() != QEvent::KeyPress)
        return std::nullopt;
    const int tus = olay.key();
    if (tus < Qt::Key_F1 || tus > Qt::Key_F12)
        return std::nullopt;
    if (olay.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    return tus - Qt::Key_F1 + 1;
}

Tablo of(const KisayolAyarlari& k, const QString& kullanici)
{
    Tablo t;
    for (const auto& [no, ad] : k.of(kullanici))
        if (const auto is = isAdindan(ad))
            t.append({no, *is});
    return t;
}

std::optional<int> tusOf(const KisayolAyarlari& k, const QString& kullanici, DareIs is)
{
    return k.tusOf(kullanici, json::enumAdi(is));
}

void ata(KisayolAyarlari& k, const QString& kullanici, int no, std::optional<DareIs> is)
{
    k.ata(kullanici, no, is ? std::optional<QString>(json::enumAdi(*is)) : std::nullopt);
}

} // namespace kisayollar

KisayolPenceresi::KisayolPenceresi(KisayolAyarlari& ayarlar, const QString& kullanici, QWidget* parent)
    : TemelDialog(parent, u"Kısayol tuşları"_s), _ayarlar(ayarlar), _kullanici(kullanici)
{
    const DareRenk& r = renk();
    setMaximumSize(560, 720);
    setMinimumWidth(480);
    resize(560, 680);
    icerik()->addWidget(duzEtiket(kullanici + u" için. Her tuşa istediğin işi seç; ayar sadece senin hesabında geçerli olur."_s,
                                  13, 400, r.yaziSoluk, this));

    auto* liste = new QWidget;
    auto* l = new QVBoxLayout(liste);
    l->setContentsMargins(0, 0, 8, 0);
    l->setSpacing(0);
    for (int no = 1; no <= 12; ++no) {
        if (no > 1)
            l->addWidget(ayrac(r.kenar));
        auto* satir = new QWidget;
        auto* s = new QHBoxLayout(satir);
        s->setContentsMargins(0, 6, 0, 6);
        auto* tusKutusu = new QWidget;
        tusKutusu->setFixedWidth(56);
        auto* tk = new QHBoxLayout(tusKutusu);
        tk->setContentsMargins(0, 0, 0, 0);
        tk->addWidget(new Tus(kisayollar::kisayolAdi(no)));
        tk->addStretch(1);
        s->addWidget(tusKutusu);
        auto* secici = new QComboBox;
        secici->setObjectName(u"tus"_s + QString::number(no));
        secici->addItem(u"— boş —"_s);
        for (const DareIs is : tumIsler())
            secici->addItem(cerceveSimgesi(simgesi(is), DareRenk::c(r.yazi), 18), etiket(is), static_cast<int>(is));
        secici->setIconSize(QSize(18, 18));
        connect(secici, &QComboBox::currentIndexChanged, this, [this, no](int i) {
            if (_dolduruluyor)
                return;
            kisayollar::ata(_ayarlar, _kullanici, no, i <= 0 ? std::nullopt : std::optional<DareIs>(static_cast<DareIs>(i - 1)));
        });
        s->addWidget(secici, 1);
        _seciciler.append(secici);
        l->addWidget(satir);
    }
    l->addStretch(1);
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidget(liste);
    icerik()->addWidget(kaydirma, 1);

    _varsayilan = dugmeEkle(u"Varsayılana dön"_s, false);
    // The outlined button stands on the left, away from "Tamam".
    dugmeler()->removeWidget(_varsayilan);
    dugmeler()->insertWidget(0, _varsayilan);
    connect(_varsayilan, &QPushButton::clicked, this, [this] { _ayarlar.varsayilanaDon(_kullanici); });
    auto* tamam = dugmeEkle(u"Tamam"_s, true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);

    connect(&_ayarlar, &KisayolAyarlari::degisti, this, &KisayolPenceresi::doldur);
    doldur();
}

void KisayolPenceresi::doldur()
{
    _dolduruluyor = true;
    const auto tablo = kisayollar::of(_ayarlar, _kullanici);
    for (int no = 1; no <= 12; ++no) {
        int secim = 0;
        for (const auto& [n, is] : tablo)
            if (n == no) {
                secim = static_cast<int>(is) + 1;
                break;
            }
        _seciciler[no - 1]->setCurrentIndex(secim);
    }
    _dolduruluyor = false;
}
