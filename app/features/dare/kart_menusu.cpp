#include "features/dare/kart_menusu.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/dare/kart_esleri.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/tema.h"
#include "data/parcalar/jova_kira_islemleri.h"

#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace masa_islemleri {

namespace {

// --- the entries ------------------------------------------------------------

bool yonlendiriciAyarli(const AgCihazi& c)
{
    return c.tur != AgCihaziTuru::yok && !c.adres.trimmed().isEmpty() && !c.kullanici.trimmed().isEmpty();
}

// The first television bound to the station, with the driver it gets.
std::optional<std::pair<AgCihazKaydi, kart_esleri::TvSurucuTuru>> televizyon(const DareStore& d, const Station& s)
{
    const kart_esleri::Esler& e = kart_esleri::esler();
    if (!d.modul(Modul::qorTv) || !e.tvSurucusu)
        return std::nullopt;
    for (const AgCihazKaydi& k : d.agCihazlari)
        if (k.masaId == s.id && k.tur != u"ps"_s) {
            const std::optional<kart_esleri::TvSurucuTuru> t = e.tvSurucusu(k);
            if (!t || *t == kart_esleri::TvSurucuTuru::yok)
                return std::nullopt;
            return std::pair{k, *t};
        }
    return std::nullopt;
}

// What decides the PC entries.
struct PcBayraklari
{
    bool izinli = false;
    bool kontrol = false;
    bool bagli = false;
    bool ekran = false;
    bool hiz = false;
};

PcBayraklari pcBayraklari(const DareStore& d, const Station& s)
{
    const AppSettings* a = d.ayarlar;
    const kart_esleri::Esler& e = kart_esleri::esler();
    PcBayraklari b;
    b.izinli = s.psType == u"PC"_s && (!a || a->secili.rol != Rol::kasiyer);
    b.kontrol = b.izinli && d.modul(Modul::pcKontrol);
    b.bagli = e.jova && e.jova->bagli(s.id);
    // The two dialogs are offered once their part of the program is there.
    b.ekran = b.izinli && b.bagli && d.modul(Modul::ekranIzleme) && bool(e.pcEkraniniIzle);
    b.hiz = b.izinli && d.modul(Modul::hizSiniri) && a && yonlendiriciAyarli(a->agCihazi) && bool(e.pcHiziSec);
    return b;
}

} // namespace

QList<KartMenuOgesi> kartMenusuOgeleri(const DareStore& d, const Station& s, const Tarih& now)
{
    QList<KartMenuOgesi> l;
    const auto ekle = [&l](const QString& anahtar, const QString& etiket, bool etkin = true,
                           OgeRengi renk = OgeRengi::yok) { l.append({anahtar, etiket, etkin, renk}); };
    const auto ayir = [&l] { l.append(KartMenuOgesi{}); };
    const AppSettings* a = d.ayarlar;
    const std::optional<Kullanici> k = d.yetkiKullanicisi();
    const auto onayli = [&k](const QString& etiket, Yetki y) {
        return k && !k->yapabilir(y) ? etiket + u" (onaylı)"_s : etiket;
    };
    const kart_esleri::Esler& e = kart_esleri::esler();
    const PcBayraklari pc = pcBayraklari(d, s);
    const bool pcMi = s.psType == u"PC"_s;
    const Session* o = DareIslemleri::sessionOf(d, s.id);

    if (!o && d.modul(Modul::arizaBakim) && d.bakimdakiler().contains(s.id)) {
        ekle(u"bakimdanCik"_s, u"Bakımı bitir (kullanıma aç)"_s);
    } else if (!o) {
        if (const auto kalan = DareIslemleri::geriAcmaKalan(d, s.id, now)) {
            const qint64 dk = kalan->count() / Tarih::usDakika + 1;
            ekle(u"geriAc"_s, u"Hatalı kapamayı aç ("_s + QString::number(dk) + u" dk)"_s, true, OgeRengi::uyari);
        }
        if (!DareIslemleri::odemesiDuzeltilebilirHesaplar(d, s.id, 1).isEmpty())
            ekle(u"odemeDuzelt"_s, u"Ödeme tipini düzelt"_s);
        ekle(u"ac"_s, u"Süre aç"_s);
        if (d.modul(Modul::musteriKaydi))
            ekle(u"uye"_s, u"Üye oturumu aç"_s);
        if (d.modul(Modul::ucretsizKapatma))
            ekle(u"ucretsizAc"_s, onayli(u"Ücretsiz aç"_s, Yetki::ucretsizKapatma));
        if (d.modul(Modul::arizaBakim))
            ekle(u"bakimaAl"_s, u"Arızalı / bakımda"_s);
        if (DareStore::istemciMasasi(s) && d.istemciKullanilir(s) && (!a || a->secili.rol == Rol::yonetici)) {
            ayir();
            if (e.jova && e.jova->bakimda(s.id))
                ekle(u"bakimBitir"_s, u"Bakımı bitir (kilitle)"_s);
            else
                ekle(u"bakim"_s, u"Bakım modu (15 dk)"_s, pc.bagli);
        }
        if (pc.kontrol || pc.ekran || pc.hiz) {
            ayir();
            if (pc.ekran)
                ekle(u"pcEkran"_s, u"Ekranı izle"_s);
            if (pc.hiz)
                ekle(u"pcHiz"_s, u"İnternet hızı"_s);
            if (pc.kontrol && pc.bagli) {
                ekle(u"pcYeniden"_s, u"Yeniden başlat"_s);
                ekle(u"pcKapat"_s, u"Bilgisayarı kapat"_s);
            } else if (pc.kontrol) {
                ekle(u"pcAc"_s, u"Bilgisayarı aç"_s, !d.pcMacleri.value(s.id, QStringList()).isEmpty());
            }
        }
    } else {
        const StationState durum = DareIslemleri::stateOf(d, s.id, now);
        const bool calisiyor = durum == StationState::acik || durum == StationState::doldu;
        const bool duraklamis = durum == StationState::duraklatildi;
        const bool hesapta = durum == StationState::hesapta;
        const bool oyunsuz = o->oyunsuz;
        const bool sureli = o->plannedMinutes.has_value();
        const bool onOdemeli = o->onOdeme && *o->onOdeme > 0;
        if (s.bilardo() && o->bilardo)
            ekle(u"skor"_s, u"Skor"_s);
        if (calisiyor)
            ekle(u"duraklat"_s, u"Duraklat"_s);
        if (duraklamis || (hesapta && o->bill.payments().isEmpty() && !oyunsuz))
            ekle(u"devam"_s, u"Devam et"_s, true, OgeRengi::basari);
        if (d.urunSatisi())
            ekle(u"siparis"_s, u"Sipariş ekle (süre durmaz)"_s);
        if (!a || menu::ekHizmetVar(*a))
            ekle(u"ekHizmet"_s, u"Ek hizmet"_s);
        if (pcMi && d.modul(Modul::lisansTakibi) && d.modul(Modul::oyunHesabi) && a
            && std::any_of(a->lisanslar.cbegin(), a->lisanslar.cend(),
                           [](const YazilimLisansi& y) { return y.tur == LisansTuru::steam; }))
            ekle(u"hesapVer"_s, u"Oyun hesabı ver"_s);
        if (pc.ekran)
            ekle(u"pcEkran"_s, u"Ekranı izle"_s);
        if (pc.hiz)
            ekle(u"pcHiz"_s, u"İnternet hızı"_s);
        if (!hesapta && sureli)
            ekle(u"sure"_s, u"Süre ekle – düş"_s);
        if (!hesapta && sureli && !onOdemeli)
            ekle(u"suresiz"_s, u"Süresize geç"_s);
        if (!hesapta && !sureli && !oyunsuz)
            ekle(u"sureli"_s, u"Süreli yap"_s);
        ayir();
        if (!JovaKiraIslemleri::jovaYasak(d, s.id, u"hediye"_s))
            ekle(u"hediye"_s, onayli(u"Hediye süre"_s, Yetki::ikram), !oyunsuz);
        if (!JovaKiraIslemleri::jovaYasak(d, s.id, u"indirim"_s))
            ekle(u"indirim"_s, onayli(u"İndirim yap"_s, Yetki::indirim));
        if ((calisiyor || duraklamis) && !oyunsuz && d.fiyatDegisebilir(s))
            ekle(u"fiyat"_s, onayli(u"Fiyatı değiştir"_s, Yetki::fiyatDegistirme));
        ekle(u"emanet"_s, o->emanetler.isEmpty() ? u"Emanet ekle"_s
                                                  : u"Emanet ("_s + QString::number(o->emanetler.size()) + u")"_s);
        ayir();
        if (!hesapta && !s.kolsuz() && d.modul(Modul::kolTakibi))
            ekle(u"kol"_s, u"Kol ekle – çıkart"_s);
        if (calisiyor && !s.kolsuz() && d.modul(Modul::oturumDegistir) && d.modul(Modul::oyunTakibi))
            ekle(u"oyun"_s, u"Oyun değiştir"_s);
        if (calisiyor && !s.kolsuz() && d.modul(Modul::oturumDegistir))
            ekle(u"makine"_s, u"Makine değiştir"_s);
        if (calisiyor && d.modul(Modul::masaAktar)) {
            ekle(u"aktar"_s, pcMi ? u"PC aktar"_s : u"Masa aktar"_s);
            if (d.alanlar().size() >= 2)
                ekle(u"oda"_s, pcMi ? u"Grup değiştir"_s : u"Oda değiştir"_s);
        }
        if (d.modul(Modul::hesapBirlestir) && !oyunsuz && !o->bill.odemesiTamam())
            ekle(u"birlestir"_s, u"Hesabı birleştir"_s);
        ayir();
        if (!hesapta)
            ekle(u"kapat"_s, u"Süre kapat"_s);
        ekle(u"hesap"_s, u"Adisyonu aç"_s);
        if (d.modul(Modul::ucretsizKapatma))
            ekle(u"ucretsizKapat"_s, u"Ücretsiz kapat"_s, true, OgeRengi::uyari);
    }

    if (const auto tv = televizyon(d, s)) {
        ayir();
        ekle(u"tvKapat"_s, u"TV'yi kapat"_s);
        if (tv->second == kart_esleri::TvSurucuTuru::sony || !tv->first.tvMac.isEmpty())
            ekle(u"tvAc"_s, u"TV'yi aç"_s);
        if (!e.qorTv || !e.qorTv->uygulamaBagli(tv->first))
            ekle(u"tvOyun"_s, u"TV'yi oyuna döndür (HDMI "_s + QString::number(tv->first.tvHdmi) + u")"_s);
    }
    return l;
}

namespace {

// --- the menu on screen -------------------------------------------------------

CerceveSimgesi ogeSimgesi(const QString& anahtar)
{
    static const QHash<QString, CerceveSimgesi> simgeler{
        {u"bakimdanCik"_s, CerceveSimgesi::oynat}, {u"geriAc"_s, CerceveSimgesi::geriBildirim},
        {u"odemeDuzelt"_s, CerceveSimgesi::odeme}, {u"ac"_s, CerceveSimgesi::zamanlayici},
        {u"uye"_s, CerceveSimgesi::kisi},          {u"ucretsizAc"_s, CerceveSimgesi::hizmet},
        {u"bakimaAl"_s, CerceveSimgesi::notKagidi},     {u"bakim"_s, CerceveSimgesi::anahtar},
        {u"bakimBitir"_s, CerceveSimgesi::anahtar}, {u"pcEkran"_s, CerceveSimgesi::konsol},
        {u"pcHiz"_s, CerceveSimgesi::simsek},      {u"pcYeniden"_s, CerceveSimgesi::ayar},
        {u"pcKapat"_s, CerceveSimgesi::guc},       {u"pcAc"_s, CerceveSimgesi::guc},
        {u"skor"_s, CerceveSimgesi::grafik},         {u"duraklat"_s, CerceveSimgesi::zamanlayici},
        {u"devam"_s, CerceveSimgesi::oynat},       {u"siparis"_s, CerceveSimgesi::fincan},
        {u"ekHizmet"_s, CerceveSimgesi::hizmet},   {u"hesapVer"_s, CerceveSimgesi::anahtar},
        {u"sure"_s, CerceveSimgesi::takvim},  {u"suresiz"_s, CerceveSimgesi::defter},
        {u"sureli"_s, CerceveSimgesi::takvim}, {u"hediye"_s, CerceveSimgesi::kupa},
        {u"indirim"_s, CerceveSimgesi::fiyatEtiketi}, {u"fiyat"_s, CerceveSimgesi::gelir},
        {u"emanet"_s, CerceveSimgesi::kutu},       {u"kol"_s, CerceveSimgesi::oyunKolu},
        {u"oyun"_s, CerceveSimgesi::yaris},     {u"makine"_s, CerceveSimgesi::konsol},
        {u"aktar"_s, CerceveSimgesi::aktar},       {u"oda"_s, CerceveSimgesi::masa},
        {u"birlestir"_s, CerceveSimgesi::tablo},   {u"kapat"_s, CerceveSimgesi::gunSonu},
        {u"hesap"_s, CerceveSimgesi::fis},         {u"ucretsizKapat"_s, CerceveSimgesi::cikis},
        {u"tvKapat"_s, CerceveSimgesi::guc},       {u"tvAc"_s, CerceveSimgesi::guc},
        {u"tvOyun"_s, CerceveSimgesi::oyunKolu},
    };
    return simgeler.value(anahtar, CerceveSimgesi::bilgi);
}

QRgb ogeRengi(OgeRengi r)
{
    const DareRenk& p = renk();
    switch (r) {
    case OgeRengi::uyari: return p.uyari;
    case OgeRengi::basari: return p.basari;
    case OgeRengi::yok: break;
    }
    return p.yazi;
}

// Entries 38 high with an 18-pixel icon, dividers 16 high, and the text of
// a coloured entry in its colour.
class KartMenuStili final : public QProxyStyle
{
public:
    KartMenuStili() : QProxyStyle(QStyleFactory::create(u"Fusion"_s)) {}

    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        if (m == PM_SmallIconSize)
            return 18;
        return QProxyStyle::pixelMetric(m, o, w);
    }

    QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& boyut, const QWidget* w) const override
    {
        QSize s = QProxyStyle::sizeFromContents(t, o, boyut, w);
        if (t == CT_MenuItem)
            if (const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(o))
                s.setHeight(m->menuItemType == QStyleOptionMenuItem::Separator ? 16 : 38);
        if (t == CT_MenuItem)
            s.setWidth(s.width() + 10);
        return s;
    }

    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (e == CE_MenuItem && m && w) {
            const QVariant renk = w->property("ogeRenkleri").toHash().value(m->text);
            if (renk.isValid() && (m->state & State_Enabled)) {
                QStyleOptionMenuItem kopya(*m);
                const QColor c = QColor::fromRgba(renk.toUInt());
                kopya.palette.setColor(QPalette::Text, c);
                kopya.palette.setColor(QPalette::WindowText, c);
                kopya.palette.setColor(QPalette::ButtonText, c);
                kopya.palette.setColor(QPalette::HighlightedText, c);
                QProxyStyle::drawControl(e, &kopya, p, w);
                return;
            }
        }
        QProxyStyle::drawControl(e, o, p, w);
    }
};

QStyle* kartMenuStili()
{
    static KartMenuStili* s = new KartMenuStili;
    return s;
}

QIcon ogeSimgesiCiz(const KartMenuOgesi& o)
{
    const DareRenk& r = renk();
    const QRgb c = !o.etkin ? r.yaziSoluk : ogeRengi(o.renk);
    const QIcon simge = cerceveSimgesi(ogeSimgesi(o.anahtar), DareRenk::c(c), 18);
    // The disabled icon keeps the muted colour rather than the style's grey.
    QIcon i;
    const QPixmap resim = simge.pixmap(18, 18);
    i.addPixmap(resim, QIcon::Normal);
    i.addPixmap(resim, QIcon::Disabled);
    i.addPixmap(resim, QIcon::Active);
    return i;
}

} // namespace

QMenu* kartMenusuYap(QWidget* parent, const QList<KartMenuOgesi>& ogeler)
{
    const DareRenk& r = renk();
    auto* m = new QMenu(parent);
    m->setObjectName(u"kartMenusu"_s);
    m->setStyle(kartMenuStili());
    QPalette p = m->palette();
    p.setColor(QPalette::Window, DareRenk::c(r.panel));
    p.setColor(QPalette::Base, DareRenk::c(r.panel));
    p.setColor(QPalette::Text, DareRenk::c(r.yazi));
    p.setColor(QPalette::WindowText, DareRenk::c(r.yazi));
    p.setColor(QPalette::ButtonText, DareRenk::c(r.yazi));
    p.setColor(QPalette::Highlight, DareRenk::c(r.anaAcik));
    p.setColor(QPalette::HighlightedText, DareRenk::c(r.yazi));
    p.setColor(QPalette::Disabled, QPalette::Text, DareRenk::c(r.yaziSoluk));
    p.setColor(QPalette::Disabled, QPalette::WindowText, DareRenk::c(r.yaziSoluk));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, DareRenk::c(r.yaziSoluk));
    m->setPalette(p);
    m->setFont(Tema::yazi(14, 500));
    QVariantHash renkler;
    for (const KartMenuOgesi& o : ogeler) {
        if (o.ayirac()) {
            m->addSeparator();
            continue;
        }
        QAction* a = m->addAction(ogeSimgesiCiz(o), o.etiket);
        a->setData(o.anahtar);
        a->setEnabled(o.etkin);
        if (o.renk != OgeRengi::yok)
            renkler.insert(o.etiket, uint(ogeRengi(o.renk)));
    }
    m->setProperty("ogeRenkleri", renkler);
    return m;
}

} // namespace masa_islemleri
