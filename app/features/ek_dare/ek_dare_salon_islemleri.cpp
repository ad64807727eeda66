#include "features/ek_dare/ek_dare_ekrani.h"

#include "core/money/money.h"
#include "data/net/ek_dare_istemci.h"
#include "features/dare/sag_panel_simgeleri.h"
#include "features/ek_dare/ek_dare_ac.h"
#include "features/ek_dare/ek_dare_ekrani_ic.h"
#include "features/ek_dare/ek_dare_hesap.h"
#include "features/ek_dare/ek_dare_ortak.h"
#include "features/ek_dare/ek_dare_salon_akislari.h"
#include "features/ek_dare/ek_dare_talepler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/temel_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace ek_dare {

using ekrani_ic::metin;
using ekrani_ic::yazi;
using ekrani_ic::masaVerisi;
using ekrani_ic::mesgulDurum;
using ekrani_ic::cizimIkonu;

namespace {

// A dialog of chips, one per choice; the index of the one tapped.
std::optional<int> cipSor(QWidget* baglam, const QString& baslik, const QString& not_,
                          const QList<std::pair<QString, QString>>& secenekler, const QString& ad, int sutun = 3)
{
    Modal<TemelDialog> tutucu(baglam, baslik);
    TemelDialog& d = *tutucu;
    d.setObjectName(ad);
    d.setMinimumWidth(380);
    if (!not_.isEmpty())
        d.icerik()->addWidget(yazi(not_, 13, 400, renk().yaziSoluk));
    std::optional<int> secilen;
    auto* g = new QGridLayout;
    g->setSpacing(6);
    QList<Secim*> cipler;
    for (int i = 0; i < secenekler.size(); ++i)
        cipler << new Secim(secenekler[i].first, false,
                            [&d, &secilen, i] {
                                secilen = i;
                                d.accept();
                            },
                            true, secenekler[i].second);
    cipIzgarasi(g, cipler, sutun);
    d.icerik()->addLayout(g);
    auto* vazgec = d.dugmeEkle(u"Vazgeç"_s, false, true);
    QObject::connect(vazgec, &QPushButton::clicked, &d, &QDialog::reject);
    if (tutucu.exec() != QDialog::Accepted)
        return std::nullopt;
    return secilen;
}

} // namespace

// --- results ----------------------------------------------------------------------------

void SalonEkrani::sonuc(const json::Object& cevap, const QString& tamam)
{
    if (!gosteriliyor(this))
        return;
    if (json::Okuyucu(cevap).varMi("hata"))
        widgets::bildir(this, metin(cevap, "hata"));
    else if (!tamam.isEmpty())
        widgets::bildir(this, tamam);
}

void SalonEkrani::sonuc2(const QString& tur, const json::Object& veri, const QString& tamam)
{
    QPointer<SalonEkrani> ben(this);
    _istemci.komut(tur, veri, [ben, tamam](const json::Object& c) {
        if (!ben)
            return;
        if (json::Okuyucu(c).varMi("mesaj")) {
            if (gosteriliyor(ben))
                widgets::bildir(ben, metin(c, "mesaj"));
            return;
        }
        ben->sonuc(c, tamam);
    });
}

// --- table actions ----------------------------------------------------------------------

void SalonEkrani::masaya(const json::Object& masa)
{
    const QString durum = metin(masa, "durum");
    if (durum == u"bos"_s)
        ac(masa);
    else if (mesgulDurum(durum))
        hesap(masa);
    else
        islemler(masa);
}

void SalonEkrani::islemler(const json::Object& masa)
{
    const DareRenk& r = renk();
    const QList<MenuGirdisi> girdiler = islemMenusu(durum(), masa);
    std::optional<QString> secilen;
    {
        Modal<TemelDialog> tutucu(this, metin(masa, "ad"));
        TemelDialog& d = *tutucu;
        d.setObjectName(u"islemMenusu"_s);
        d.setMinimumWidth(420);
        d.icerik()->addWidget(yazi(metin(masa, "tur") + u" · "_s + money::formatTl(json::jInt(json::Okuyucu(masa)["tutar"])),
                                   13, 400, r.yaziSoluk));
        // Two columns, so that the longest menu still fits a 640-high screen.
        auto* izgara = new QGridLayout;
        izgara->setSpacing(6);
        int sira = 0;
        for (const MenuGirdisi& g : girdiler) {
            auto* b = new QPushButton(g.etiket);
            b->setFlat(true);
            b->setProperty("anahtar", g.anahtar);
            b->setStyleSheet(u"QPushButton{text-align:left;padding:8px 10px;}"_s);
            if (g.anahtar == u"hesap"_s) {
                b->setIcon(cizimIkonu(PanelSimgesi::fis, QColor::fromRgba(r.basari)));
                QFont f = b->font();
                f.setBold(true);
                b->setFont(f);
            }
            const QString a = g.anahtar;
            connect(b, &QPushButton::clicked, &d, [&d, &secilen, a] {
                secilen = a;
                d.accept();
            });
            izgara->addWidget(b, sira / 2, sira % 2);
            ++sira;
        }
        izgara->setColumnStretch(0, 1);
        izgara->setColumnStretch(1, 1);
        d.icerik()->addLayout(izgara);
        tutucu.exec();
    }
    if (secilen && gosteriliyor(this))
        islemCalistir(masa, *secilen);
}

void SalonEkrani::islemCalistir(const json::Object& masa, const QString& a)
{
    const QString ad = metin(masa, "ad");
    const auto goster = [this](const json::Object& c, const QString& tamam) { sonuc(c, tamam); };
    QPointer<SalonEkrani> ben(this);
    const auto sayfa = [ben](EkDareHesapEkrani* s) {
        if (ben)
            ben->sayfaAc(s);
        else
            s->deleteLater();
    };
    if (a == u"sure"_s)
        sureEkle(masa);
    else if (a == u"sureli"_s)
        sureli(masa);
    else if (a == u"suresiz"_s) {
        if (widgets::onayIste(this,
                              ad + u" süresize geçsin mi? Süre dolduysa ücret bittiği andan itibaren işler, aradaki süre "
                                   "de hesaba girer."_s,
                              u"Süresize geç"_s) &&
            gosteriliyor(this))
            sonuc2(u"suresiz"_s, masaVerisi(masa), ad + u" süresiz devam ediyor"_s);
    } else if (a == u"devam"_s)
        sonuc2(u"devam"_s, masaVerisi(masa));
    else if (a == u"duraklat"_s)
        sonuc2(u"duraklat"_s, masaVerisi(masa), ad + u" duraklatıldı"_s);
    else if (a == u"urun"_s)
        urunEkle(masa);
    else if (a == u"ekHizmet"_s)
        ekDareEkHizmet(this, _istemci, metin(masa, "id"));
    else if (a == u"aktar"_s)
        aktar(masa);
    else if (a == u"birlestir"_s)
        birlestir(masa);
    else if (a == u"hesap"_s)
        ek_dare::hesap(this, _istemci, masa, goster, sayfa);
    else if (a == u"hediye"_s)
        hediyeSure(this, _istemci, masa, goster);
    else if (a == u"indirim"_s)
        indirim(this, _istemci, masa, goster);
    else if (a == u"degistir"_s)
        oturumDegistir(this, _istemci, masa, goster);
    else if (a == u"emanet"_s)
        emanet(this, _istemci, masa, goster);
}

void SalonEkrani::hesap(const json::Object& masa)
{
    QPointer<SalonEkrani> ben(this);
    ek_dare::hesap(
        this, _istemci, masa, [this](const json::Object& c, const QString& t) { sonuc(c, t); },
        [ben](EkDareHesapEkrani* s) {
            if (ben)
                ben->sayfaAc(s);
            else
                s->deleteLater();
        });
}

void SalonEkrani::sayfaAc(QWidget* sayfa)
{
    _yigin->addWidget(sayfa);
    _yigin->setCurrentWidget(sayfa);
    QPointer<QWidget> s(sayfa);
    const auto kaldir = [this, s] {
        if (!s)
            return;
        _yigin->removeWidget(s);
        s->hide();
        s->deleteLater();
    };
    if (auto* h = qobject_cast<EkDareHesapEkrani*>(sayfa))
        connect(h, &EkDareHesapEkrani::kapandi, this, [this, kaldir] { QTimer::singleShot(0, this, kaldir); });
}

void SalonEkrani::ac(const json::Object& masa, const std::optional<json::Object>& bekleyen,
                      const std::optional<json::Object>& randevu)
{
    QPointer<SalonEkrani> ben(this);
    const QString ad = metin(masa, "ad");
    ekDareSureAc(this, _istemci, masa, bekleyen, randevu, [ben, ad](const std::optional<json::Object>& veri) {
        if (!veri || !gosteriliyor(ben))
            return;
        QPointer<EkDareIstemci> ist(&ben->_istemci);
        const json::Object istek = *veri;
        ekDareOnayli(
            ben,
            [ist, istek](const std::optional<json::Object>& onay, CevapAl al) {
                if (!ist)
                    return;
                json::Object v = istek;
                if (onay)
                    v["onay"] = *onay;
                ist->komut(u"ac"_s, v, std::move(al));
            },
            [ben, ad](const json::Object& c) {
                if (!ben || json::jBool(json::Okuyucu(c)["iptal"]))
                    return;
                ben->sonuc(c, ad + u" açıldı"_s);
            });
    });
}

void SalonEkrani::sureEkle(const json::Object& masa)
{
    static const QList<qint64> sureler{5, 10, 15, 30, 45, 60, 90, 120, 180};
    QList<std::pair<QString, QString>> s;
    for (const qint64 m : sureler)
        s.append({u"+"_s + sureYazi(m), QString()});
    const QString ad = metin(masa, "ad");
    const auto i = cipSor(this, ad + u" · süre ekle"_s, QString(), s, u"sureEklePenceresi"_s);
    if (!i || !gosteriliyor(this))
        return;
    const qint64 m = sureler[*i];
    QPointer<SalonEkrani> ben(this);
    json::Object v = masaVerisi(masa);
    v["dakika"] = m;
    _istemci.komut(u"sureEkle"_s, v, [ben, ad, m](const json::Object& c) {
        if (ben)
            ben->sonuc(c, ad + u" +"_s + sureYazi(m));
    });
}

void SalonEkrani::sureli(const json::Object& masa)
{
    static const QList<qint64> sureler{30, 45, 60, 90, 120, 150, 180, 240};
    QList<std::pair<QString, QString>> s;
    for (const qint64 m : sureler)
        s.append({u"Toplam "_s + sureYazi(m), QString()});
    const QString ad = metin(masa, "ad");
    const auto i = cipSor(this, ad + u" · süreli yap"_s, u"Toplam süre masanın açıldığı andan sayılır."_s, s,
                          u"sureliPenceresi"_s);
    if (!i || !gosteriliyor(this))
        return;
    const qint64 m = sureler[*i];
    QPointer<SalonEkrani> ben(this);
    json::Object v = masaVerisi(masa);
    v["dakika"] = m;
    _istemci.komut(u"sureli"_s, v, [ben, ad, m](const json::Object& c) {
        if (ben)
            ben->sonuc(c, ad + u" süreli oldu · toplam "_s + sureYazi(m));
    });
}

void SalonEkrani::urunEkle(const json::Object& masa)
{
    const QString ad = metin(masa, "ad");
    const auto sepet = urunSecPenceresi(this, json::jMaps(json::Okuyucu(durum())["urunler"]), ad + u" · ürün ekle"_s);
    if (!sepet || sepet->isEmpty() || !gosteriliyor(this))
        return;
    QPointer<SalonEkrani> ben(this);
    urunleriEkle(_istemci, metin(masa, "id"), *sepet, [ben, ad](const std::optional<QString>& hata) {
        if (gosteriliyor(ben))
            widgets::bildir(ben, hata.value_or(ad + u" hesabına eklendi"_s));
    });
}

void SalonEkrani::aktar(const json::Object& masa)
{
    std::vector<json::Object> adaylar;
    for (const json::Object& m : json::jMaps(json::Okuyucu(durum())["masalar"]))
        if (metin(m, "durum") == u"bos"_s)
            adaylar.push_back(m);
    if (adaylar.empty()) {
        widgets::bildir(this, u"Boş masa yok."_s);
        return;
    }
    QList<std::pair<QString, QString>> s;
    for (const json::Object& m : adaylar)
        s.append({metin(m, "ad"), metin(m, "tur")});
    const QString ad = metin(masa, "ad");
    const auto i = cipSor(this, ad + u" · hangi masaya?"_s, QString(), s, u"masaSecPenceresi"_s);
    if (!i || !gosteriliyor(this))
        return;
    const json::Object& hedef = adaylar[std::size_t(*i)];
    json::Object v = masaVerisi(masa);
    v["hedef"] = json::Okuyucu(hedef)["id"];
    QPointer<SalonEkrani> ben(this);
    const QString tamam = ad + u" → "_s + metin(hedef, "ad");
    _istemci.komut(u"aktar"_s, v, [ben, tamam](const json::Object& c) {
        if (ben)
            ben->sonuc(c, tamam);
    });
}

void SalonEkrani::birlestir(const json::Object& masa)
{
    const QString id = metin(masa, "id");
    std::vector<json::Object> adaylar;
    for (const json::Object& m : json::jMaps(json::Okuyucu(durum())["masalar"]))
        if (metin(m, "durum") != u"bos"_s && metin(m, "id") != id)
            adaylar.push_back(m);
    if (adaylar.empty()) {
        widgets::bildir(this, u"Birleştirilecek başka açık masa yok."_s);
        return;
    }
    QList<std::pair<QString, QString>> s;
    for (const json::Object& m : adaylar)
        s.append({metin(m, "ad"), metin(m, "tur")});
    const QString ad = metin(masa, "ad");
    const auto i = cipSor(this, ad + u" · hangi masanın hesabına?"_s, QString(), s, u"masaSecPenceresi"_s);
    if (!i || !gosteriliyor(this))
        return;
    const json::Object& hedef = adaylar[std::size_t(*i)];
    const QString hedefAd = metin(hedef, "ad");
    if (!widgets::onayIste(this,
                           ad + u" kapanır, hesabı "_s + hedefAd + u" hesabına geçer. Bu işlem geri alınamaz."_s,
                           u"Birleştir"_s) ||
        !gosteriliyor(this))
        return;
    json::Object v = masaVerisi(masa);
    v["hedef"] = json::Okuyucu(hedef)["id"];
    QPointer<SalonEkrani> ben(this);
    const QString tamam = ad + u" → "_s + hedefAd + u" birleştirildi"_s;
    _istemci.komut(u"birlestir"_s, v, [ben, tamam](const json::Object& c) {
        if (ben)
            ben->sonuc(c, tamam);
    });
}

void SalonEkrani::hizliSatis()
{
    QPointer<SalonEkrani> ben(this);
    _istemci.komut(u"hizliSatisAc"_s, {}, [ben](const json::Object& c) {
        if (!gosteriliyor(ben))
            return;
        if (json::Okuyucu(c).varMi("hata")) {
            widgets::bildir(ben, metin(c, "hata"));
            return;
        }
        auto* s = new EkDareHesapEkrani(ben->_istemci, metin(c, "id"), metin(c, "ad"),
                                        json::jMap(json::Okuyucu(c)["hesap"]));
        QObject::connect(s, &EkDareHesapEkrani::kapandi, ben, [ben](const QString& m) {
            if (!m.isEmpty() && gosteriliyor(ben))
                widgets::bildir(ben, m);
        });
        ben->sayfaAc(s);
    });
}

// --- waiting list and appointments ------------------------------------------------------------

void SalonEkrani::bekleyenEkle()
{
    QStringList turler;
    for (const json::Object& m : json::jMaps(json::Okuyucu(durum())["masalar"]))
        if (const QString t = metin(m, "tur"); !t.isEmpty() && !turler.contains(t))
            turler << t;
    QString ad, telefon, not_, tercih;
    qint64 kisi = 2;
    qint64 sureTercih = -1;
    {
        Modal<TemelDialog> tutucu(this, u"Bekleme sırasına ekle"_s);
        TemelDialog& d = *tutucu;
        d.setObjectName(u"bekleyenEklePenceresi"_s);
        d.setMinimumWidth(460);
        MetinKutusu::Ayar a;
        a.etiket = u"Ad"_s;
        a.odakla = true;
        auto* adKutusu = new MetinKutusu(QString(), [&ad](const QString& m) { ad = m; }, a);
        adKutusu->setObjectName(u"bekleyenAdi"_s);
        d.icerik()->addWidget(adKutusu);
        // One row of chips with exactly one chosen.
        const auto satir = [&d](const QList<std::pair<QString, std::function<void()>>>& ogeler, int secili) {
            auto* g = new QGridLayout;
            g->setSpacing(6);
            auto cipler = std::make_shared<QList<Secim*>>();
            for (int i = 0; i < ogeler.size(); ++i) {
                auto f = ogeler[i].second;
                auto* c = new Secim(ogeler[i].first, i == secili, [cipler, i, f] {
                    for (int j = 0; j < cipler->size(); ++j)
                        (*cipler)[j]->seciliAyarla(j == i);
                    f();
                });
                *cipler << c;
                g->addWidget(c, i / 6, i % 6);
            }
            d.icerik()->addLayout(g);
        };
        QList<std::pair<QString, std::function<void()>>> kisiler;
        for (int n = 1; n <= 6; ++n)
            kisiler.append({QString::number(n) + u" kişi"_s, [&kisi, n] { kisi = n; }});
        satir(kisiler, 1);
        QList<std::pair<QString, std::function<void()>>> tercihler{{u"Farketmez"_s, [&tercih] { tercih.clear(); }}};
        for (const QString& t : std::as_const(turler))
            tercihler.append({t, [&tercih, t] { tercih = t; }});
        satir(tercihler, 0);
        QList<std::pair<QString, std::function<void()>>> sureler{
            {u"Sonra"_s, [&sureTercih] { sureTercih = -1; }}, {u"Süresiz"_s, [&sureTercih] { sureTercih = 0; }}};
        for (const qint64 m : {30, 60, 90, 120, 180})
            sureler.append({QString::number(m) + u" dk"_s, [&sureTercih, m] { sureTercih = m; }});
        satir(sureler, 0);
        MetinKutusu::Ayar t;
        t.etiket = u"Telefon (masa hazır mesajı için)"_s;
        d.icerik()->addWidget(new MetinKutusu(QString(), [&telefon](const QString& m) { telefon = m; }, t));
        MetinKutusu::Ayar n;
        n.etiket = u"Not"_s;
        d.icerik()->addWidget(new MetinKutusu(QString(), [&not_](const QString& m) { not_ = m; }, n));
        auto* vazgec = d.dugmeEkle(u"Vazgeç"_s, false, true);
        auto* ekle = d.dugmeEkle(u"Ekle"_s, true);
        connect(vazgec, &QPushButton::clicked, &d, &QDialog::reject);
        connect(ekle, &QPushButton::clicked, &d, &QDialog::accept);
        if (tutucu.exec() != QDialog::Accepted || !gosteriliyor(this))
            return;
    }
    sonuc2(u"bekleyenEkle"_s,
           {{"ad", json::str(ad)},
            {"kisi", kisi},
            {"telefon", json::str(telefon)},
            {"not", json::str(not_)},
            {"tercih", json::str(tercih)},
            {"sureTercih", sureTercih}},
           ad + u" sıraya eklendi"_s);
}

std::optional<json::Object> SalonEkrani::bosMasaSec(const QString& baslik)
{
    std::vector<json::Object> adaylar;
    for (const json::Object& m : json::jMaps(json::Okuyucu(durum())["masalar"]))
        if (metin(m, "durum") == u"bos"_s)
            adaylar.push_back(m);
    if (adaylar.empty()) {
        widgets::bildir(this, u"Boş masa yok."_s);
        return std::nullopt;
    }
    QList<std::pair<QString, QString>> s;
    for (const json::Object& m : adaylar)
        s.append({metin(m, "ad"), metin(m, "tur")});
    const auto i = cipSor(this, baslik, QString(), s, u"bosMasaPenceresi"_s);
    if (!i)
        return std::nullopt;
    return adaylar[std::size_t(*i)];
}

void SalonEkrani::bekleyeniMasayaAl(const json::Object& bekleyen)
{
    const auto masa = bosMasaSec(metin(bekleyen, "ad") + u" · hangi masaya?"_s);
    if (masa && gosteriliyor(this))
        ac(*masa, bekleyen, std::nullopt);
}

void SalonEkrani::randevuGeldi(const json::Object& randevu)
{
    std::optional<json::Object> masa;
    const QString masaId = metin(randevu, "masaId");
    if (!masaId.isEmpty()) {
        for (const json::Object& m : json::jMaps(json::Okuyucu(durum())["masalar"]))
            if (metin(m, "id") == masaId)
                masa = m;
        if (masa && metin(*masa, "durum") != u"bos"_s) {
            widgets::bildir(this, metin(*masa, "ad") + u" şu an dolu; başka masa seç."_s);
            masa.reset();
        }
    }
    if (!masa)
        masa = bosMasaSec(metin(randevu, "ad") + u" · hangi masaya?"_s);
    if (masa && gosteriliyor(this))
        ac(*masa, std::nullopt, randevu);
}

} // namespace ek_dare
