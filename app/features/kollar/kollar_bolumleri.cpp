#include "features/kollar/kollar_screen.h"

#include "data/dare_store.h"
#include "data/parcalar/kollar_islemleri.h"
#include "features/kollar/kol_pencereleri.h"
#include "features/kollar/kollar_screen_ic.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

using kollar_ic::sonra;
using kollar_ic::masaAdi;

namespace {

QToolButton* simgeDugmesi(const QIcon& simge, const QString& ipucu, const QString& ad, std::function<void()> f)
{
    auto* b = new QToolButton;
    b->setObjectName(ad);
    b->setIcon(simge);
    b->setIconSize(QSize(18, 18));
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setFixedSize(32, 32);
    b->setCursor(Qt::PointingHandCursor);
    QObject::connect(b, &QToolButton::clicked, b, std::move(f));
    return b;
}

} // namespace

void KollarScreen::_liste()
{
    const DareRenk& r = renk();
    QList<Kol> kollar;
    for (const Kol& k : _d.kollar)
        if (!_filtre || k.durum == *_filtre)
            kollar << k;
    std::vector<KolSatirlari::Satir> satirlar;
    if (kollar.isEmpty()) {
        satirlar.push_back({u"bos"_s, QString(), [] { return new BosDurum(u"Kol yok."_s); }});
        _listeSatirlari->diz(satirlar);
        return;
    }
    std::stable_sort(kollar.begin(), kollar.end(),
                     [](const Kol& a, const Kol& b) { return QString::compare(a.kod, b.kod) < 0; });
    // The last column holds four 32-pixel buttons side by side.
    static const QList<int> agirlik{2, 3, 2, 3, 2, 3, 3};
    satirlar.push_back({u"baslik"_s, QString(), [] {
                            return new TabloSatiri({TabloSatiri::hucre(u"NO"_s), TabloSatiri::hucre(u"AD / RENK"_s),
                                                    TabloSatiri::hucre(u"CİHAZ"_s), TabloSatiri::hucre(u"YERİ"_s),
                                                    TabloSatiri::hucre(u"DURUM"_s), TabloSatiri::hucre(u"ŞU AN"_s),
                                                    TabloSatiri::hucre(QString())},
                                                   agirlik, true);
                        }});
    for (const Kol& k : std::as_const(kollar)) {
        QStringList adRenk;
        for (const QString& p : {k.ad, k.renk})
            if (!p.isEmpty())
                adRenk << p;
        const Station* masa = k.masaId ? _d.stationById(*k.masaId) : nullptr;
        const QString yeri = masa ? masa->name : u"Depo / yedek"_s;
        const auto kullanan = SalonIslemleri::kolKullanildigiMasa(_d, k.id);
        const QString simdi = kullanan ? masaAdi(_d, kullanan) + u" oyunda"_s : QString();
        const QString adRenkYazi = adRenk.isEmpty() ? u"—"_s : adRenk.join(u" · "_s);
        const QString imza = k.kod + u'\x1f' + adRenkYazi + u'\x1f' + k.platform + u'\x1f' + yeri + u'\x1f'
                             + json::enumAdi(k.durum) + u'\x1f' + (kullanan ? simdi : u"-"_s);
        satirlar.push_back({k.id, imza, [this, &r, k, yeri, simdi, adRenkYazi, kullanan = kullanan.has_value()] {
                                const QString id = k.id;
                                // Each action works on the controller as the store holds it then.
                                auto ile = [id](auto f) {
                                    return [id, f](KollarScreen* s) {
                                        if (const auto k = SalonIslemleri::kol(s->_d, id))
                                            f(s, *k);
                                    };
                                };
                                QLabel* no = duzYazi(k.kod.isEmpty() ? u"—"_s : k.kod, 14, 700, r.yazi);
                                QLabel* durum = duzYazi(etiket(k.durum), 14, 700, _renk(k.durum));
                                QLabel* su = kullanan ? duzYazi(simdi, 12, 600, r.ana) : duzYazi(u"—"_s, 12, 500, r.yaziSoluk);
                                auto* eylemler = new QWidget;
                                auto* el = new QHBoxLayout(eylemler);
                                el->setContentsMargins(0, 0, 0, 0);
                                el->setSpacing(0);
                                el->addStretch(1);
                                el->addWidget(simgeDugmesi(_simgeler.test, u"Kol testi"_s, u"test"_s,
                                                           sonra(this, ile([](KollarScreen* s, const Kol& k) { s->_test(k); }))));
                                el->addWidget(simgeDugmesi(_simgeler.ata, u"Masaya ata / depoya al"_s, u"ata"_s,
                                                           sonra(this, ile([](KollarScreen* s, const Kol& k) { s->_ata(k); }))));
                                el->addWidget(simgeDugmesi(_simgeler.kalem, u"Düzenle"_s, u"duzenle"_s,
                                                           sonra(this, ile([](KollarScreen* s, const Kol& k) { s->_duzenle(k); }))));
                                el->addWidget(simgeDugmesi(_simgeler.cop, u"Sil"_s, u"sil"_s,
                                                           sonra(this, ile([](KollarScreen* s, const Kol& k) { s->_sil(k); }))));
                                auto* satir = new TabloSatiri(
                                    {no, TabloSatiri::hucre(adRenkYazi), TabloSatiri::hucre(k.platform),
                                     TabloSatiri::hucre(yeri), durum, su, eylemler},
                                    agirlik, false, sonra(this, ile([](KollarScreen* s, const Kol& k) { s->_duzenle(k); })));
                                satir->setObjectName(u"kol-"_s + k.id);
                                return satir;
                            }});
    }
    _listeSatirlari->diz(satirlar);
}

QWidget* KollarScreen::_masaSatiri(const QString& baslik, const QList<Kol>& kollar)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    w->setObjectName(u"masaSatiri"_s);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 6, 0, 6);
    l->setSpacing(8);
    QLabel* ad = duzYazi(baslik, 14, 700, r.yazi);
    ad->setObjectName(u"masaAdi"_s);
    ad->setFixedWidth(120);
    ad->setWordWrap(true);
    l->addWidget(ad, 0, Qt::AlignTop);
    auto* cipler = new QWidget;
    auto* akis = new AkisDuzeni(cipler, 6, 6);
    if (kollar.isEmpty()) {
        QLabel* yok = duzYazi(u"—"_s, 14, 500, r.yaziSoluk);
        // The panel carries the chips' sheet: the colour goes by a sheet too.
        yaziRengiAyarla(yok, r.yaziSoluk);
        akis->addWidget(yok);
    }
    for (const Kol& k : kollar) {
        auto* c = new QToolButton;
        c->setObjectName(u"kolCipi"_s);
        c->setProperty("kolId", k.id);
        c->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // One drawing of the icon per colour, whatever the number of chips.
        static QHash<QRgb, QIcon> simgeler;
        const QRgb renk = _renk(k.durum);
        auto simge = simgeler.constFind(renk);
        if (simge == simgeler.cend())
            simge = simgeler.insert(renk, cerceveSimgesi(CerceveSimgesi::oyunKolu, DareRenk::c(renk), 16));
        c->setIcon(*simge);
        c->setIconSize(QSize(16, 16));
        QString metin = k.etiket() + u" · "_s + k.platform;
        if (k.durum != KolDurumu::saglam)
            metin += u" · "_s + etiket(k.durum);
        c->setText(metin);
        c->setCursor(Qt::PointingHandCursor);
        c->setFont(Tema::yazi(13, 600));
        connect(c, &QToolButton::clicked, this, sonra(this, [id = k.id](KollarScreen* s) {
                    if (const auto k = SalonIslemleri::kol(s->_d, id))
                        s->_kolMenu(*k);
                }));
        akis->addWidget(c);
    }
    l->addWidget(cipler, 1);
    return w;
}

void KollarScreen::_masalar()
{
    const DareRenk& r = renk();
    QHash<QString, QList<Kol>> masada;
    QList<Kol> depoda;
    for (const Kol& k : _d.kollar) {
        if (_filtre && k.durum != *_filtre)
            continue;
        if (k.masaId && _d.stationById(*k.masaId))
            masada[*k.masaId] << k;
        else
            depoda << k;
    }
    auto imzasi = [](const QString& baslik, const QList<Kol>& kollar) {
        QString i = baslik;
        for (const Kol& k : kollar)
            i += u'\x1e' + k.id + u'\x1f' + k.etiket() + u'\x1f' + k.platform + u'\x1f' + json::enumAdi(k.durum);
        return i;
    };
    std::vector<KolSatirlari::Satir> satirlar;
    for (const Station& s : _d.masalar) {
        const QList<Kol> kollar = masada.value(s.id);
        satirlar.push_back({u"m:"_s + s.id, imzasi(s.name, kollar), [this, &r, ad = s.name, kollar] {
                                // A divider under every station's row.
                                auto* w = new QWidget;
                                auto* l = new QVBoxLayout(w);
                                l->setContentsMargins(0, 0, 0, 0);
                                l->setSpacing(0);
                                l->addWidget(_masaSatiri(ad, kollar));
                                l->addWidget(ayrac(r.kenar));
                                return w;
                            }});
    }
    satirlar.push_back({u"depo"_s, imzasi(QString(), depoda),
                        [this, depoda] { return _masaSatiri(u"Depo / yedek"_s, depoda); }});
    _masaSatirlari->diz(satirlar);
}

QWidget* KollarScreen::_acikArizalar()
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    QList<Ariza> acik;
    for (const Ariza& a : _d.arizalar)
        if (!a.cozuldu)
            acik << a;
    std::stable_sort(acik.begin(), acik.end(), [](const Ariza& a, const Ariza& b) { return a.tarih > b.tarih; });
    if (acik.isEmpty())
        l->addWidget(new BosDurum(u"Açık arıza yok."_s));
    for (const Ariza& a : std::as_const(acik)) {
        auto* satir = new QWidget;
        satir->setObjectName(u"ariza-"_s + a.id);
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 8, 0, 8);
        sl->setSpacing(8);
        auto* yazilar = new QVBoxLayout;
        yazilar->setSpacing(2);
        const auto kol = SalonIslemleri::kol(_d, a.kolId);
        yazilar->addWidget(duzYazi(kol ? kol->etiket() : u"Kol"_s, 14, 700, r.yazi));
        QString alt = ortak::tarihSaat(a.tarih) + u" · "_s + a.aciklama;
        if (a.masaId)
            alt += u" · "_s + masaAdi(_d, a.masaId);
        QLabel* altYazi = duzYazi(alt, 12, 500, r.yaziSoluk);
        altYazi->setWordWrap(true);
        yazilar->addWidget(altYazi);
        sl->addLayout(yazilar, 1);
        auto* coz = new QPushButton(u"Çözüldü"_s);
        coz->setObjectName(u"cozuldu"_s);
        coz->setProperty("duz", true);
        connect(coz, &QPushButton::clicked, this, sonra(this, [id = a.id](KollarScreen* s) {
                    for (const Ariza& x : s->_d.arizalar)
                        if (x.id == id && !x.cozuldu) {
                            s->_coz(x);
                            return;
                        }
                }));
        sl->addWidget(coz, 0, Qt::AlignVCenter);
        l->addWidget(satir);
    }
    auto* panel = new Panel(u"Açık arızalar"_s, QString(), nullptr, ic);
    panel->setObjectName(u"acikArizalar"_s);
    return panel;
}
