#include "features/jova/jova_gelir_gider_screen.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/jova/jova_odeme_penceresi.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/dokunulan_satir.h"
#include "features/shell/modal.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;
namespace J = JovaKiraIslemleri;
using namespace jova_gelir;

namespace {

const QString kendiAdi = u"Salonun kendi makineleri"_s;

// Rounds halves away from zero.
qint64 yuvarla(double x)
{
    return std::isfinite(x) ? qint64(std::llround(x)) : 0;
}

qint64 saatBasi(qint64 ciro, qint64 dakika)
{
    return dakika > 0 ? yuvarla(double(ciro) * 60.0 / double(dakika)) : 0;
}

// A new label's own colour. The palette, not a style sheet: the screen
// makes hundreds of these on every rebuild, and each style sheet is parsed
// and polished on its own.
void renkle(QLabel* l, QRgb r)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, DareRenk::c(r));
    l->setPalette(p);
}

QLabel* rakam(const QString& metin, std::optional<QRgb> renkDegeri = {})
{
    auto* l = TabloSatiri::hucre(metin, Qt::AlignRight | Qt::AlignVCenter);
    l->setFont(Tema::yazi(13));
    if (renkDegeri)
        renkle(l, *renkDegeri);
    return l;
}

bool jovaPaketi(const DareStore& d)
{
    return d.ayarlar && d.ayarlar->paket == Paket::jova;
}

} // namespace

// --- groups ----------------------------------------------------------------------------

QString FirmaGrubu::gorunenAd() const
{
    return ad.isEmpty() ? kendiAdi : ad;
}

qint64 FirmaGrubu::gelir() const
{
    return topla([](const SimGelirSatiri& s) { return s.detay.ciro; });
}

qint64 FirmaGrubu::gider() const
{
    return topla([](const SimGelirSatiri& s) { return s.firmaPayi; });
}

QString FirmaGrubu::firmaUid() const
{
    for (const SimGelirSatiri& s : satirlar)
        if (!s.firmaUid.isEmpty())
            return s.firmaUid;
    return {};
}

QStringList FirmaGrubu::kiraIds() const
{
    QStringList l;
    for (const SimGelirSatiri& s : satirlar)
        if (!s.kiraId.isEmpty())
            l << s.kiraId;
    return l;
}

QStringList FirmaGrubu::makineler() const
{
    QStringList l;
    for (const SimGelirSatiri& s : satirlar)
        l << s.ad;
    return l;
}

std::vector<FirmaGrubu> JovaGelirGiderScreen::_gruplar(const std::vector<SimGelirSatiri>& satirlar,
                                                  const SiraliHarita<QString, J::SimFirmaBakiyesi>& bakiyeler)
{
    // Grouped by the balance key, so two firms of one name stay apart and
    // a renamed firm stays one.
    std::vector<FirmaGrubu> l;
    for (const SimGelirSatiri& s : satirlar) {
        const QString anahtar = s.firmaUid.isEmpty() ? s.firma : s.firmaUid;
        auto it = std::find_if(l.begin(), l.end(), [&](const FirmaGrubu& g) { return g.anahtar == anahtar; });
        if (it == l.end()) {
            FirmaGrubu g;
            g.anahtar = anahtar;
            g.ad = s.firma;
            if (const J::SimFirmaBakiyesi* b = bakiyeler.find(anahtar)) {
                g.birikmis = b->kazanilan;
                g.odenen = b->odenen;
                if (!anahtar.isEmpty() && !b->firma.isEmpty())
                    g.ad = b->firma;
            }
            l.push_back(std::move(g));
            it = l.end() - 1;
        }
        it->satirlar.push_back(s);
    }
    std::stable_sort(l.begin(), l.end(), [](const FirmaGrubu& a, const FirmaGrubu& b) {
        if (a.anahtar.isEmpty() != b.anahtar.isEmpty())
            return !a.anahtar.isEmpty();
        return a.gelir() > b.gelir();
    });
    return l;
}

// --- texts ---------------------------------------------------------------------------------

QString JovaGelirGiderScreen::_sure(qint64 dakika)
{
    if (dakika < 60)
        return QString::number(dakika) + u" dk"_s;
    return QString::number(dakika / 60) + u" sa "_s + QStringLiteral("%1").arg(dakika % 60, 2, 10, QLatin1Char('0'))
           + u" dk"_s;
}

QString JovaGelirGiderScreen::ayMetni(const Tarih& ay)
{
    return QStringLiteral("%1").arg(ay.ay(), 2, 10, QLatin1Char('0')) + u'.' + QString::number(ay.yil());
}

// --- the screen ------------------------------------------------------------------------------

JovaGelirGiderScreen::JovaGelirGiderScreen(DareStore& d, QWidget* parent) : QWidget(parent), _d(d)
{
    setObjectName(u"jovaGelirGider"_s);
    _odeme = new QPushButton(u"Ödeme kapama"_s);
    _odeme->setObjectName(u"odemeKapama"_s);
    _odeme->setProperty("dolu", true);
    _onceki = new QPushButton(u"Önceki ay"_s);
    _onceki->setObjectName(u"oncekiAy"_s);
    _ayYazi = duzYazi(QString(), 15, 700, renk().yazi);
    _ayYazi->setObjectName(u"ayYazisi"_s);
    _ayYazi->setAlignment(Qt::AlignCenter);
    _ayYazi->setMinimumWidth(80);
    _sonraki = new QPushButton(u"Sonraki ay"_s);
    _sonraki->setObjectName(u"sonrakiAy"_s);
    connect(_onceki, &QPushButton::clicked, this, [this] { ayaGit(_ayFarki + 1); });
    connect(_sonraki, &QPushButton::clicked, this, [this] {
        if (_ayFarki > 0)
            ayaGit(_ayFarki - 1);
    });
    connect(_odeme, &QPushButton::clicked, this, [this] {
        const std::vector<FirmaGrubu> g = _gruplarSon;
        QTimer::singleShot(0, this, [this, g] {
            if (!g.empty())
                _odemePenceresi(this, _d, g);
        });
    });

    _govde = new QWidget;
    _govdeDuzeni = new QVBoxLayout(_govde);
    _govdeDuzeni->setContentsMargins(0, 0, 0, 0);
    _govdeDuzeni->setSpacing(14);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new Sayfa(u"Simülatör gelir-gider"_s, QString(), {_odeme, _onceki, _ayYazi, _sonraki}, _govde, true));
    connect(&_d, &DareStore::degisti, this, &JovaGelirGiderScreen::planla);
    yenile();
}

Tarih JovaGelirGiderScreen::gosterilenAy() const
{
    const Tarih n = saat::simdi().toLocal();
    return Tarih::yerel(n.yil(), n.ay() - _ayFarki, 1);
}

void JovaGelirGiderScreen::ayaGit(int fark)
{
    _ayFarki = std::max(0, fark);
    yenile();
}

void JovaGelirGiderScreen::planla()
{
    if (std::exchange(_planli, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (_planli)
            yenile();
    });
}

void JovaGelirGiderScreen::yenile()
{
    _planli = false;
    ++_cizimSayisi;
    const DareRenk& r = renk();
    const Tarih ay = gosterilenAy();
    const bool jova = jovaPaketi(_d);

    std::vector<SimGelirSatiri> satirlar = J::simGelirDetayi(_d, ay);
    if (jova)
        std::erase_if(satirlar, [](const SimGelirSatiri& s) { return s.firma.isEmpty(); });
    _gruplarSon = _gruplar(satirlar, J::simFirmaBakiyeleri(_d));

    _ayYazi->setText(ayMetni(ay));
    _odeme->setEnabled(!_gruplarSon.empty());
    _sonraki->setEnabled(_ayFarki > 0);

    // Everything the page shows: a change of the store that alters none of
    // it (a session's tick, a sale at the bar) leaves the page as it is, and
    // a firm's panel stays while what it shows of the firm stays.
    std::vector<std::vector<json::Object>> odemeler;
    const QString onEk = QString::number(_ayFarki) + u'|' + QString::number(int(jova));
    QString imza = onEk + QString::number(_d.urunSatisi());
    QStringList panelImzalari;
    for (const FirmaGrubu& g : _gruplarSon) {
        odemeler.push_back(J::simOdemeleriFirma(_d, g.anahtar));
        QString p = onEk + u'\x1e' + g.anahtar + u'\x1f' + g.ad + u'\x1f' + QString::number(g.birikmis) + u'\x1f'
                    + QString::number(g.odenen);
        for (const SimGelirSatiri& s : g.satirlar) {
            const SimMasaDetay& dt = s.detay;
            p += u'\x1d' + s.masaId + u'\x1f' + s.ad + u'\x1f' + s.oranYazi;
            for (const qint64 n : {s.firmaPayi, dt.ciro, dt.dakika, dt.oturum, dt.bufeVeDiger,
                                   s.canli ? s.canli->first : -1, s.canli ? s.canli->second : -1})
                p += u'\x1f' + QString::number(n);
        }
        for (const json::Object& o : odemeler.back())
            p += u'\x1c' + QString::fromStdString(json::yaz(o));
        imza += p;
        panelImzalari << p;
    }
    if (imza == _imza && _govdeDuzeni->count() > 0)
        return;
    _imza = imza;
    ++_kurulumSayisi;

    std::map<QString, QPointer<FirmaPaneli>> eskiPaneller;
    while (QLayoutItem* o = _govdeDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            auto* panel = qobject_cast<FirmaPaneli*>(w);
            if (panel && !eskiPaneller.contains(panel->property("imza").toString())) {
                eskiPaneller[panel->property("imza").toString()] = panel;
            } else {
                w->hide();
                w->deleteLater();
            }
        }
        delete o;
    }
    // Panels that are not shown again go once the page is built.
    const auto eskileriBirak = [&eskiPaneller] {
        for (auto& [imzasi, panel] : eskiPaneller)
            if (panel) {
                panel->hide();
                panel->deleteLater();
            }
    };

    qint64 ciro = 0, pay = 0, oturum = 0, dakika = 0, bufe = 0;
    bool firmaVar = false;
    for (const SimGelirSatiri& s : satirlar) {
        ciro += s.detay.ciro;
        pay += s.firmaPayi;
        oturum += s.detay.oturum;
        dakika += s.detay.dakika;
        bufe += s.detay.bufeVeDiger;
        firmaVar = firmaVar || !s.firma.isEmpty();
    }
    auto* kartlar = new QWidget;
    kartlar->setObjectName(u"ozetKartlari"_s);
    // The cards wrap onto a second line where the window is narrow.
    auto* kl = new AkisDuzeni(kartlar, 12, 12);
    auto kart = [kl](const QString& ad, const QString& deger, std::optional<QRgb> renkDegeri, const QString& not_) {
        auto* k = new OzetKart(ad, deger, renkDegeri, not_, 200);
        k->setProperty("kart", ad);
        k->setProperty("deger", deger);
        k->setProperty("not", not_);
        kl->addWidget(k);
    };
    kart(u"Süre geliri"_s, money::formatTl(ciro), r.basari, QString::number(oturum) + u" oturum"_s);
    if (firmaVar)
        kart(u"Firma payı"_s, money::formatTl(pay), pay >= 1 ? std::optional<QRgb>(r.uyari) : std::nullopt,
             u"Kiralık makineler"_s);
    kart(u"Salonda kalan"_s, money::formatTl(ciro - pay), ciro - pay < 0 ? r.uyari : r.basari,
         u"Süre geliri − firma payı"_s);
    kart(u"Oynanan"_s, _sure(dakika), std::nullopt,
         dakika > 0 ? u"Saat başı "_s + money::formatTl(saatBasi(ciro, dakika)) : QString());
    if (_d.urunSatisi())
        kart(u"Büfe ve diğer"_s, money::formatTl(bufe), std::nullopt, u"Simülatör müşterilerinden"_s);
    _govdeDuzeni->addWidget(kartlar);

    auto* yardim = duzYazi(u"Satıra dokun: gün gün ve saat saat ayrıntı. Açık oturumun ücreti, alınmış olsa bile, hesap "
                           u"kapanınca gelire eklenir. Firma payı yalnızca süre ücretinden hesaplanır; büfe ve diğer "
                           u"satışların tamamı salonda kalır."_s,
                           13, 400, r.yaziSoluk);
    yardim->setObjectName(u"yardimSatiri"_s);
    yardim->setWordWrap(true);
    _govdeDuzeni->addWidget(yardim);

    if (satirlar.empty()) {
        auto* bos = duzYazi(u"Bu ayda simülatör kaydı yok."_s, 14, 500, r.yaziSoluk);
        bos->setObjectName(u"kayitYok"_s);
        bos->setAlignment(Qt::AlignCenter);
        _govdeDuzeni->addWidget(bos);
        eskileriBirak();
        return;
    }
    // A kept panel opens its dialogs with the groups of the page as it is
    // then, not as they were when the panel was made.
    QPointer<JovaGelirGiderScreen> bekci(this);
    const auto gruplar = [bekci] { return bekci ? bekci->_gruplarSon : std::vector<FirmaGrubu>{}; };
    for (std::size_t i = 0; i < _gruplarSon.size(); ++i) {
        FirmaPaneli* panel = nullptr;
        if (const auto it = eskiPaneller.find(panelImzalari[i]); it != eskiPaneller.end() && it->second) {
            panel = it->second;
            eskiPaneller.erase(it);
        } else {
            panel = new FirmaPaneli(_d, _gruplarSon[i], odemeler[i], ay, gruplar);
            panel->setProperty("imza", panelImzalari[i]);
        }
        _govdeDuzeni->addWidget(panel);
    }
    eskileriBirak();
}

// --- dialogs --------------------------------------------------------------------------------

void JovaGelirGiderScreen::_detayAc(QWidget* baglam, DareStore& d, const std::vector<FirmaGrubu>& gruplar,
                                    const SimGelirSatiri& satir, const Tarih& ay)
{
    QPointer<QWidget> bekci(baglam);
    bool odeme = false;
    {
        Modal<SimDetayPenceresi> p(baglam, d, gruplar, satir, ay);
        p.exec();
        odeme = p && p->odemeIstendi();
    }
    if (!odeme || !bekci)
        return;
    // The row's own group; the dialog takes the first one when it is gone.
    _odemePenceresi(baglam, d, gruplar, satir.firmaUid.isEmpty() ? satir.firma : satir.firmaUid);
}

// --- firm panel ---------------------------------------------------------------------------------

QString FirmaPaneli::bakiyeYazi(qint64 kalan)
{
    if (kalan >= 1)
        return u"ödenecek kalan "_s + money::formatTl(kalan);
    if (kalan == 0)
        return u"borç yok"_s;
    return u"fazla ödenen "_s + money::formatTl(-kalan);
}

FirmaPaneli::FirmaPaneli(DareStore& d, const FirmaGrubu& grup, const std::vector<json::Object>& odemeler, const Tarih& ay,
                           std::function<std::vector<FirmaGrubu>()> gruplar, QWidget* parent)
    : QWidget(parent)
{
    const DareRenk& r = renk();
    setObjectName(u"firmaPaneli"_s);
    setProperty("firma", grup.gorunenAd());
    QString sonOdeme = u"henüz ödeme kaydı yok"_s;
    if (!odemeler.empty()) {
        const json::Okuyucu o(odemeler.front());
        const std::optional<Tarih> t = json::jTarihN(o["tarih"]);
        sonOdeme = u"son ödeme "_s + (t ? widgets::tarihKisa(*t) : u"-"_s) + u" · "_s
                   + money::formatTl(json::jInt(o["tutar"]));
    }
    const QString alt = QString::number(grup.satirlar.size()) + u" makine · "_s + sonOdeme + u" · "_s
                        + bakiyeYazi(grup.kalan());
    setProperty("altBaslik", alt);

    auto* dugme = new QPushButton(u"Ödeme kapama"_s);
    dugme->setObjectName(u"panelOdeme"_s);
    const QString anahtar = grup.anahtar;
    connect(dugme, &QPushButton::clicked, this, [this, &d, gruplar, anahtar] {
        QTimer::singleShot(0, this, [this, &d, gruplar, anahtar] {
            JovaGelirGiderScreen::_odemePenceresi(this, d, gruplar(), anahtar);
        });
    });

    auto* govde = new QWidget;
    auto* gl = new QVBoxLayout(govde);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(0);
    const QList<int> agirlik{5, 3, 3, 3, 3, 2, 3, 3};
    QList<QWidget*> baslik;
    for (const QString& b : {u"Makine"_s, u"Süre geliri"_s, u"Firma payı"_s, u"Salonda kalan"_s, u"Oynanan"_s,
                             u"Oturum"_s, u"Saat başı"_s, u"Büfe ve diğer"_s})
        baslik << TabloSatiri::hucre(b, b == u"Makine"_s ? Qt::AlignLeft | Qt::AlignVCenter
                                                          : Qt::AlignRight | Qt::AlignVCenter);
    gl->addWidget(new TabloSatiri(baslik, agirlik, true));

    const bool kendi = grup.ad.isEmpty();
    for (const SimGelirSatiri& s : grup.satirlar) {
        auto* makine = new QWidget;
        auto* ml = new QVBoxLayout(makine);
        ml->setContentsMargins(0, 0, 0, 0);
        ml->setSpacing(1);
        auto* ad = duzYazi(s.ad, 13, 600, r.yazi);
        ad->setObjectName(u"makineAdi"_s);
        ml->addWidget(ad);
        ml->addWidget(duzYazi(s.oranYazi, 12, 400, r.yaziSoluk));
        if (s.canli) {
            QString c = u"Şu an açık · "_s + JovaGelirGiderScreen::_sure(s.canli->first);
            if (s.canli->second >= 1)
                c += u" · tahsil edilen "_s + money::formatTl(s.canli->second);
            auto* canli = duzYazi(c, 12, 600, r.uyari);
            canli->setObjectName(u"canliSatir"_s);
            ml->addWidget(canli);
        }
        QList<QWidget*> h{
            makine,
            rakam(money::formatTl(s.detay.ciro)),
            kendi ? rakam(u"—"_s)
                  : rakam(money::formatTl(s.firmaPayi), s.firmaPayi >= 1 ? std::optional<QRgb>(r.uyari) : std::nullopt),
            rakam(money::formatTl(s.detay.ciro - s.firmaPayi)),
            rakam(JovaGelirGiderScreen::_sure(s.detay.dakika)),
            rakam(QString::number(s.detay.oturum)),
            rakam(money::formatTl(saatBasi(s.detay.ciro, s.detay.dakika))),
            rakam(money::formatTl(s.detay.bufeVeDiger)),
        };
        auto* satir = new TabloSatiri(h, agirlik);
        satir->setObjectName(u"makineSatiri"_s);
        satir->setProperty("masa", s.masaId);
        // Tab reaches the row and Space opens the detail, as a click does.
        auto* acan = new DokunulanSatir(satir, [this, &d, gruplar, s, ay] {
            QTimer::singleShot(0, this, [this, &d, gruplar, s, ay] {
                JovaGelirGiderScreen::_detayAc(this, d, gruplar(), s, ay);
            });
        });
        acan->setAccessibleName(s.ad);
        gl->addWidget(acan);
    }
    if (grup.satirlar.size() > 1) {
        const qint64 dakika = grup.topla([](const SimGelirSatiri& s) { return s.detay.dakika; });
        auto* ad = TabloSatiri::hucre(u"Toplam"_s);
        ad->setFont(Tema::yazi(13, 700));
        QList<QWidget*> h{
            ad,
            rakam(money::formatTl(grup.gelir())),
            rakam(kendi ? u"—"_s : money::formatTl(grup.gider())),
            rakam(money::formatTl(grup.net())),
            rakam(JovaGelirGiderScreen::_sure(dakika)),
            rakam(QString::number(grup.topla([](const SimGelirSatiri& s) { return s.detay.oturum; }))),
            rakam(dakika > 0 ? money::formatTl(saatBasi(grup.gelir(), dakika)) : u"—"_s),
            rakam(money::formatTl(grup.topla([](const SimGelirSatiri& s) { return s.detay.bufeVeDiger; }))),
        };
        auto* toplam = new TabloSatiri(h, agirlik, false, {}, r.bar);
        toplam->setObjectName(u"toplamSatiri"_s);
        gl->addWidget(toplam);
    }
    if (!odemeler.empty()) {
        auto* b = duzYazi(u"Ödemeler"_s, 14, 700, r.yazi);
        b->setContentsMargins(0, 12, 0, 4);
        gl->addWidget(b);
        const bool jova = jovaPaketi(d);
        for (const json::Object& o : odemeler)
            gl->addWidget(new OdemeSatiri(o, jova));
    }

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new Panel(grup.gorunenAd(), alt, dugme, govde));
}

// --- payment line ------------------------------------------------------------------------------------

OdemeSatiri::Durum OdemeSatiri::durum(const json::Object& odeme, bool kasadaCevaplanir)
{
    const json::Okuyucu o(odeme);
    if (json::jStr(o["firmaUid"]).isEmpty())
        return {};
    const QString durum = json::jStr(o["durum"]);
    if (json::jStr(o["kaynak"]) == u"firma"_s) {
        if (durum == u"onaylandi"_s)
            return {u"Firma bildirdi · onaylandı"_s, Renk::basari};
        if (durum == u"itiraz"_s)
            return {u"Firma bildirdi · kabul edilmedi"_s, Renk::uyari};
        return {kasadaCevaplanir ? u"Firma bildirdi · Kiralık makineler ekranından onaylayın"_s
                                 : u"Firma bildirdi · yönetici VOG'den onaylamalı"_s,
                Renk::uyari};
    }
    if (durum == u"onaylandi"_s)
        return {u"Firma onayladı"_s, Renk::basari};
    if (durum == u"itiraz"_s) {
        const QString n = json::jStr(o["firmaNot"]);
        return {u"Firma kabul etmedi"_s + (n.isEmpty() ? QString() : u": "_s + n), Renk::uyari};
    }
    const json::Value& bulut = o["bulut"];
    if (bulut.is_bool() && !bulut.get_bool())
        return {u"Firmaya gönderilecek"_s, Renk::soluk};
    return {u"Firma onayı bekleniyor"_s, Renk::soluk};
}

bool OdemeSatiri::soluk(const json::Object& odeme)
{
    const json::Okuyucu o(odeme);
    const QString durum = json::jStr(o["durum"]);
    return durum == u"itiraz"_s || (json::jStr(o["kaynak"]) == u"firma"_s && durum != u"onaylandi"_s);
}

OdemeSatiri::OdemeSatiri(const json::Object& odeme, bool kasadaCevaplanir, QWidget* parent) : QWidget(parent)
{
    // One painted line rather than a row of labels: a firm paid monthly for
    // three years has three dozen of these, and the page is built anew on
    // every change it shows.
    const DareRenk& r = renk();
    setObjectName(u"odemeSatiri"_s);
    const json::Okuyucu o(odeme);
    const std::optional<Tarih> t = json::jTarihN(o["tarih"]);
    const Durum dr = durum(odeme, kasadaCevaplanir);
    const QString aciklama = json::jStr(o["aciklama"]);
    _hucreler = {
        {t ? widgets::tarihKisa(*t) : u"-"_s, r.yazi, Qt::AlignLeft},
        {money::formatTl(json::jInt(o["tutar"])), soluk(odeme) ? r.yaziSoluk : r.basari, Qt::AlignRight},
        {aciklama.isEmpty() ? u"—"_s : aciklama, r.yaziSoluk, Qt::AlignLeft},
        {dr.metin, dr.renk == Renk::basari ? r.basari : dr.renk == Renk::uyari ? r.uyari : r.yaziSoluk, Qt::AlignLeft},
        {json::jStr(o["kasiyer"]), r.yazi, Qt::AlignRight},
    };
    _ustuCizili = json::jStr(o["durum"]) == u"itiraz"_s;
    setProperty("tarih", _hucreler[0].metin);
    setProperty("tutar", _hucreler[1].metin);
    setProperty("durum", dr.metin);
    setFont(Tema::yazi(13));
    setMinimumHeight(36);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize OdemeSatiri::sizeHint() const
{
    return {600, 36};
}

void OdemeSatiri::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const DareRenk& r = renk();
    p.setPen(DareRenk::c(r.kenar));
    p.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
    static constexpr std::array<int, 5> agirlik{2, 3, 5, 4, 2};
    const double bosluk = 8, kenar = 10;
    const double birim = (width() - 2 * kenar - bosluk * 4) / 16.0;
    double x = kenar;
    for (std::size_t i = 0; i < _hucreler.size(); ++i) {
        const Hucre& h = _hucreler[i];
        const QRectF alan(x, 0, birim * agirlik[i], height());
        QFont f = font();
        f.setStrikeOut(i == 1 && _ustuCizili);
        p.setFont(f);
        p.setPen(DareRenk::c(h.renk));
        const QString metin = QFontMetrics(f).elidedText(h.metin, Qt::ElideRight, int(alan.width()));
        p.drawText(alan, int(h.hiza | Qt::AlignVCenter), metin);
        x += alan.width() + bosluk;
    }
}
