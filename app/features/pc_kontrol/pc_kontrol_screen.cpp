#include "features/pc_kontrol/pc_kontrol_screen.h"

#include "core/es_girdisi.h"
#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ajan_sunucusu.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/pc_kontrol_islemleri.h"
#include "features/ayarlar/ayar_bolumu.h"
#include "features/pc_kontrol/hiz_paneli.h"
#include "features/pc_kontrol/liste_alani.h"
#include "features/pc_kontrol/oyun_penceresi.h"
#include "features/pc_kontrol/pc_ekran_penceresi.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/dokunulan_satir.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QWidget* sarmalayiciPc(QLayout* l)
{
    auto* w = new QWidget;
    l->setContentsMargins(0, 0, 0, 0);
    w->setLayout(l);
    return w;
}

QLabel* sariliPc(QLabel* l)
{
    l->setWordWrap(true);
    return l;
}

// A small drawn mark: a window for a program, a game pad for a game, a
// printer for a printer.
QLabel* isaret(const QString& tur)
{
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(DareRenk::c(renk().ana), 3));
    p.setBrush(Qt::NoBrush);
    if (tur == u"Program"_s) {
        p.drawRoundedRect(QRectF(5, 8, 30, 24), 3, 3);
        p.drawLine(QPointF(5, 14), QPointF(35, 14));
    } else if (tur == u"yazici"_s) {
        p.drawRect(QRectF(11, 5, 18, 10));
        p.drawRoundedRect(QRectF(4, 15, 32, 14), 3, 3);
        p.drawRect(QRectF(11, 25, 18, 10));
    } else {
        p.drawRoundedRect(QRectF(4, 11, 32, 19), 9, 9);
        p.drawLine(QPointF(12, 16), QPointF(12, 24));
        p.drawLine(QPointF(8, 20), QPointF(16, 20));
        p.drawEllipse(QPointF(26, 18), 1.5, 1.5);
        p.drawEllipse(QPointF(29, 22), 1.5, 1.5);
    }
    p.end();
    auto* l = new QLabel;
    l->setPixmap(pm.scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return l;
}

// Puts a kept widget back into a layout.
void ekle(QLayout* l, QWidget* w)
{
    l->addWidget(w);
    w->show();
}

qint64 sinirla(std::optional<double> v, qint64 enFazla)
{
    return std::clamp<qint64>(std::llround(v.value_or(0)), 0, enFazla);
}


} // namespace

// --- the screen --------------------------------------------------------------

PcKontrolScreen::PcKontrolScreen(DareStore& d, AppSettings& a, JovaSunucu* jova, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _jova(jova)
{
    setObjectName(u"pcKontrolScreen"_s);
    const PcKurallari& k = a.pcKurallari;
    _yasakli = k.yasakli.join(u'\n');
    _sonlandir = k.sonlandir.join(u'\n');
    _duyuru = k.duyuru;

    auto* govde = new QWidget;
    _govde = new QVBoxLayout(govde);
    _govde->setContentsMargins(0, 0, 0, 0);
    _govde->setSpacing(16);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    _duvar = new QPushButton(u"Bütün ekranları izle"_s);
    _duvar->setObjectName(u"butunEkranlar"_s);
    // Dialogs open from the loop, not inside a click: a redraw while one is
    // open replaces the rows and buttons.
    connect(_duvar, &QPushButton::clicked, this,
            [this] { QTimer::singleShot(0, this, [this] { topluEkranIzle(this, _d, _jova); }); });
    const QList<QWidget*> eylemler{_duvar};
    l->addWidget(new Sayfa(u"PC kontrol"_s,
                           u"PC'lerde zelvanto QOR ile çalışan özellikler. Her biri Ayarlar → Modüller'den ayrı ayrı "
                           u"açılıp kapatılır."_s,
                           eylemler, govde, true));

    connect(&_d, &DareStore::degisti, this, &PcKontrolScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &PcKontrolScreen::planla);
    if (_jova)
        connect(_jova, &JovaSunucu::degisti, this, &PcKontrolScreen::planla);
    yenile();
}

PcKontrolScreen::~PcKontrolScreen() = default;

void PcKontrolScreen::planla()
{
    if (std::exchange(_planli, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (_planli)
            yenile();
    });
}

QStringList PcKontrolScreen::pcler() const
{
    QStringList l;
    for (const Station& s : _d.gorunenMasalar())
        if (s.psType == u"PC"_s)
            l << s.id;
    return l;
}

QStringList PcKontrolScreen::bagliPcler() const
{
    QStringList l;
    if (_jova)
        for (const QString& id : pcler())
            if (_jova->bagli(id))
                l << id;
    return l;
}

QStringList PcKontrolScreen::bosPcler() const
{
    QStringList l;
    for (const QString& id : bagliPcler())
        if (!DareIslemleri::sessionOf(_d, id))
            l << id;
    return l;
}

QStringList PcKontrolScreen::kapaliPcler() const
{
    QStringList l;
    for (const QString& id : pcler())
        if (!_jova || !_jova->bagli(id))
            l << id;
    return l;
}

void PcKontrolScreen::_kaydet(const std::function<void(PcKurallari&)>& degisim)
{
    PcKurallari k = _a.pcKurallari;
    degisim(k);
    _a.pcKurallariKaydet(k);
}

void PcKontrolScreen::yenile()
{
    _planli = false;
    const QList<QWidget*> kalanlar{_hiz, _yasakliAlani, _sonlandirAlani, _duyuruAlani, _isi, _cpu, _ram};
    std::function<void(QLayout*)> temizle = [&](QLayout* l) {
        while (QLayoutItem* o = l->takeAt(0)) {
            if (QWidget* w = o->widget()) {
                for (QWidget* k : kalanlar)
                    if (k && w != k && w->isAncestorOf(k)) {
                        k->hide();
                        k->setParent(this);
                    }
                if (kalanlar.contains(w)) {
                    w->hide();
                } else {
                    w->hide();
                    w->deleteLater();
                }
            } else if (QLayout* alt = o->layout()) {
                temizle(alt);
            }
            delete o;
        }
    };
    temizle(_govde);

    const QStringList tum = pcler();
    // The wall's button: with its module, and while some PC is connected.
    _duvar->setVisible(_d.modul(Modul::ekranIzleme));
    _duvar->setEnabled(!bagliPcler().isEmpty());

    if (_d.modul(Modul::pcKontrol))
        _govde->addWidget(acmaKapatmaPaneli(tum));

    if (_d.modul(Modul::hizSiniri)) {
        if (!_hiz)
            _hiz = new HizPaneli(_d, _a, _jova);
        ekle(_govde, _hiz);
    } else if (_hiz) {
        _hiz->deleteLater();
        _hiz = nullptr;
    }

    if (_d.modul(Modul::performansTakibi))
        _govde->addWidget(performansPaneli(tum));

    if (_d.modul(Modul::acilisDuyurusu))
        _govde->addWidget(duyuruPaneli());

    if (_d.modul(Modul::oturumTemizlik))
        _govde->addWidget(temizlikPaneli());

    if (_d.modul(Modul::oyunMenusu))
        _govde->addWidget(oyunMenusuPaneli());

    if (_d.modul(Modul::masadanCikti))
        _govde->addWidget(ciktiPaneli());

    if (_d.modul(Modul::yasakliProgram))
        _govde->addWidget(yasakliPaneli());
    _govde->addStretch(1);
}

QWidget* PcKontrolScreen::acmaKapatmaPaneli(const QStringList& tum)
{
    const DareRenk& r = renk();
    const QStringList bagli = bagliPcler();
    const QStringList bos = bosPcler();
    const QStringList kapali = kapaliPcler();
    auto* ic = new QWidget;
    auto* il = new QVBoxLayout(ic);
    il->setContentsMargins(0, 0, 0, 0);
    auto* dugmeler = new QHBoxLayout;
    auto* kapat = new QPushButton(u"Boş PC'leri kapat ("_s + QString::number(bos.size()) + u")"_s);
    kapat->setObjectName(u"bosPcleriKapat"_s);
    kapat->setEnabled(!bos.isEmpty());
    connect(kapat, &QPushButton::clicked, this,
            [this, bos] { QTimer::singleShot(0, this, [this, bos] { _bosPcleriKapat(bos); }); });
    auto* ac = new QPushButton(u"Kapalı PC'leri aç ("_s + QString::number(kapali.size()) + u")"_s);
    ac->setObjectName(u"kapalilariAc"_s);
    ac->setEnabled(!kapali.isEmpty());
    connect(ac, &QPushButton::clicked, this, [this, kapali] { _kapalilariAc(kapali); });
    dugmeler->addWidget(kapat);
    dugmeler->addWidget(ac);
    dugmeler->addStretch(1);
    il->addLayout(dugmeler);
    il->addWidget(sariliPc(duzYazi(u"Ağdan açma için bilgisayarın BIOS ayarında \"Wake on LAN\" açık olmalı."_s, 12,
                                 400, r.yaziSoluk)));
    auto* p = new Panel(u"Açma ve kapatma"_s,
                        QString::number(tum.size()) + u" PC · "_s + QString::number(bagli.size())
                            + u" açık ve bağlı · "_s + QString::number(kapali.size())
                            + u" kapalı ya da bağlantısız"_s,
                        nullptr, ic);
    p->setObjectName(u"acmaKapatma"_s);
    return p;
}

QWidget* PcKontrolScreen::performansPaneli(const QStringList& tum)
{
    const DareRenk& r = renk();
    const PcKurallari& k = _a.pcKurallari;
    auto* ic = new QWidget;
    auto* il = new QVBoxLayout(ic);
    il->setContentsMargins(0, 0, 0, 0);
    il->setSpacing(10);
    auto* kutular = new QHBoxLayout;
    kutular->setSpacing(12);
    auto sayiKutusu = [&](QPointer<SayiKutusu>& kutu, const QString& etiket, const QString& birim, qint64 deger,
                          qint64 enFazla, qint64 PcKurallari::*alan, const char* ad) {
        if (!kutu) {
            SayiKutusu::Ayar ay;
            ay.etiket = etiket;
            ay.sonek = birim;
            ay.genislik = 150;
            ay.ondalikOlur = false;
            ay.enFazla = 999;
            kutu = new SayiKutusu(double(deger), [this, enFazla, alan](std::optional<double> v) {
                _kaydet([&](PcKurallari& y) { y.*alan = sinirla(v, enFazla); });
            }, ay);
            kutu->setObjectName(QString::fromLatin1(ad));
        } else if (!kutu->alan()->hasFocus()) {
            kutu->degerAyarla(double(deger));
        }
        kutular->addWidget(kutu);
        kutu->show();
    };
    sayiKutusu(_isi, u"Isı sınırı"_s, u"°C"_s, k.isiSiniri, 120, &PcKurallari::isiSiniri, "isiSiniri");
    sayiKutusu(_cpu, u"İşlemci sınırı"_s, u"%"_s, k.cpuSiniri, 100, &PcKurallari::cpuSiniri, "cpuSiniri");
    sayiKutusu(_ram, u"Bellek sınırı"_s, u"%"_s, k.ramSiniri, 100, &PcKurallari::ramSiniri, "ramSiniri");
    kutular->addStretch(1);
    il->addWidget(sarmalayiciPc(kutular));
    if (_d.performansOlcumleri.isEmpty()) {
        auto* bos = new BosDurum(u"Henüz ölçüm yok. Bağlı PC'lerden ilk ölçüm 30 saniye içinde gelir."_s);
        bos->setObjectName(u"olcumYok"_s);
        il->addWidget(bos);
    } else {
        const Tarih simdi = saat::simdi();
        for (const QString& id : tum) {
            const auto* olcum = _d.performansOlcumleri.find(id);
            if (!olcum)
                continue;
            const SiraliHarita<QString, qint64>& m = olcum->first;
            QStringList degerler;
            const auto ekleDeger = [&](const char* anahtar, const QString& on, const QString& son) {
                if (const qint64* v = m.find(QString::fromLatin1(anahtar)))
                    degerler << on + QString::number(*v) + son;
            };
            ekleDeger("cpu", u"işlemci %"_s, {});
            ekleDeger("ram", u"bellek %"_s, {});
            ekleDeger("gpu", u"ekran kartı %"_s, {});
            ekleDeger("isi", u"işlemci "_s, u"°C"_s);
            ekleDeger("gpuIsi", u"ekran kartı "_s, u"°C"_s);
            ekleDeger("disk", u"disk %"_s, u" dolu"_s);
            auto* satir = new QHBoxLayout;
            satir->setSpacing(12);
            const Station* s = _d.stationById(id);
            satir->addWidget(duzYazi(s ? s->name : QString(), 13, 700, r.yazi));
            auto* dl = duzYazi(degerler.join(u" · "_s), 13, 400,
                               _d.performansUyarilari.contains(id) ? DareRenk::hataKirmizi : r.yazi);
            dl->setObjectName(u"olcumDegerleri"_s);
            dl->setProperty("uyarili", _d.performansUyarilari.contains(id));
            satir->addWidget(dl, 1);
            // Whole minutes since it came.
            if ((simdi.us() - olcum->second.us()) / 60'000'000 >= 3) {
                auto* eski = duzYazi(u"eski ölçüm"_s, 12, 400, r.yaziSoluk);
                eski->setObjectName(u"eskiOlcum"_s);
                satir->addWidget(eski);
            }
            auto* w = sarmalayiciPc(satir);
            w->setObjectName(u"olcumSatiri"_s);
            w->setProperty("masa", id);
            il->addWidget(w);
        }
    }
    auto* p = new Panel(u"Performans"_s,
                        u"Bağlı PC'ler 30 saniyede bir ölçüm gönderir. Bir sınır 1,5 dakika boyunca aşılırsa "
                        u"kasada uyarı çıkar. 0 yazılan uyarı kapalıdır. İşlemci ısısını her bilgisayar "
                        u"vermeyebilir; NVIDIA ekran kartının ısısı okunur."_s,
                        nullptr, ic);
    p->setObjectName(u"performans"_s);
    return p;
}

QWidget* PcKontrolScreen::duyuruPaneli()
{
    const PcKurallari& k = _a.pcKurallari;
    auto* ic = new QWidget;
    auto* il = new QVBoxLayout(ic);
    il->setContentsMargins(0, 0, 0, 0);
    il->setSpacing(8);
    if (!_duyuruAlani) {
        MetinKutusu::Ayar ay;
        ay.etiket = u"Duyuru metni"_s;
        ay.satir = 2;
        _duyuruAlani = new MetinKutusu(_duyuru, [this](const QString& m) { _duyuru = m; }, ay);
        _duyuruAlani->setObjectName(u"duyuruMetni"_s);
        if (QPlainTextEdit* c = _duyuruAlani->cokSatirAlani()) {
            const int satir = c->fontMetrics().lineSpacing();
            c->setMinimumHeight(satir * 2 + 16);
            c->setMaximumHeight(satir * 4 + 16);
            // At most 300 characters: longer pastes are cut.
            connect(c, &QPlainTextEdit::textChanged, c, [c] {
                const QString t = c->toPlainText();
                if (t.size() > 300) {
                    QSignalBlocker b(c);
                    c->setPlainText(es_girdisi::kesBirim(t, 300));
                    c->moveCursor(QTextCursor::End);
                    Q_EMIT c->textChanged();
                }
            });
        }
    }
    ekle(il, _duyuruAlani);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    auto* kaydet = new QPushButton(u"Kaydet"_s);
    kaydet->setObjectName(u"duyuruKaydet"_s);
    connect(kaydet, &QPushButton::clicked, this, [this] {
        const QString metin = _duyuru.trimmed();
        _kaydet([&](PcKurallari& y) { y.duyuru = metin; });
        widgets::bildir(this, _a.pcKurallari.duyuruAcik
                                  ? u"Duyuru kaydedildi, bağlı PC'lerde hemen görünür."_s
                                  : u"Kaydedildi. Göstermek için sağ üstteki anahtarı aç."_s);
    });
    alt->addWidget(kaydet);
    il->addLayout(alt);
    auto* anahtar = new QCheckBox;
    anahtar->setObjectName(u"duyuruAcik"_s);
    anahtar->setChecked(k.duyuruAcik);
    connect(anahtar, &QCheckBox::clicked, this, [this](bool acik) {
        const QString metin = _duyuru.trimmed();
        _kaydet([&](PcKurallari& y) {
            y.duyuruAcik = acik;
            y.duyuru = metin;
        });
    });
    auto* p = new Panel(u"Açılış duyurusu"_s,
                        u"Açıkken PC'lerin kilit ekranında ve süre açılınca müşteri panelinde görünür. Örnek: "
                        u"\"Hafta sonu 3 saat alana 1 saat hediye.\""_s,
                        anahtar, ic);
    p->setObjectName(u"acilisDuyurusu"_s);
    return p;
}

QWidget* PcKontrolScreen::temizlikPaneli()
{
    const DareRenk& r = renk();
    const PcKurallari& k = _a.pcKurallari;
    auto* ic = new QWidget;
    auto* il = new QVBoxLayout(ic);
    il->setContentsMargins(0, 0, 0, 0);
    il->setSpacing(8);
    auto* temizlik = new AyarAnahtari(u"Oturum bitince temizlik yap"_s, QString(), k.temizlik, [this](bool acik) {
        _kaydet([acik](PcKurallari& y) { y.temizlik = acik; });
    });
    temizlik->setObjectName(u"temizlik"_s);
    il->addWidget(temizlik);
    if (k.temizlik) {
        const auto kutu = [&](const QString& metin, const QString& alt, bool acik, bool PcKurallari::*alan,
                              const char* ad) {
            auto* c = new QCheckBox(metin);
            c->setObjectName(QString::fromLatin1(ad));
            c->setChecked(acik);
            connect(c, &QCheckBox::clicked, this,
                    [this, alan](bool v) { _kaydet([&](PcKurallari& y) { y.*alan = v; }); });
            il->addWidget(c);
            if (!alt.isEmpty()) {
                auto* a = duzYazi(alt, 12, 400, r.yaziSoluk);
                a->setContentsMargins(28, 0, 0, 0);
                il->addWidget(a);
            }
        };
        kutu(u"Tarayıcıları kapat, geçmişi ve giriş bilgilerini sil"_s, u"Chrome, Edge, Firefox, Opera, Brave, Yandex"_s,
             k.tarayici, &PcKurallari::tarayici, "tarayici");
        kutu(u"İndirilenler klasörünü boşalt"_s, {}, k.indirilenler, &PcKurallari::indirilenler, "indirilenler");
        kutu(u"Masaüstündeki dosyaları sil (kısayollar kalır)"_s, {}, k.masaustu, &PcKurallari::masaustu,
             "masaustu");
        if (!_sonlandirAlani) {
            _sonlandirAlani = new ListeAlani(u"Oturum bitince kapatılacak programlar"_s,
                                              u"Her satıra bir program. Örnek:\ndiscord\nsteam"_s, &_sonlandir, [this] {
                                                  const QStringList l = PcKurallari::listele(_sonlandir);
                                                  _kaydet([&](PcKurallari& y) { y.sonlandir = l; });
                                              });
            _sonlandirAlani->setObjectName(u"sonlandirAlani"_s);
        }
        ekle(il, _sonlandirAlani);
    }
    auto* p = new Panel(u"Oturum sonu temizlik"_s,
                        u"Süre kapanınca müşteri hesabında yapılır. Windows yönetici hesabında hiçbir şey "
                        u"silinmez."_s,
                        nullptr, ic);
    p->setObjectName(u"oturumTemizlik"_s);
    return p;
}

QWidget* PcKontrolScreen::oyunMenusuPaneli()
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* il = new QVBoxLayout(ic);
    il->setContentsMargins(0, 0, 0, 0);
    il->setSpacing(4);
    if (_a.oyunMenusu.isEmpty()) {
        auto* bos = new BosDurum(u"Henüz oyun yok. \"+ Oyun ekle\" ile ekleyebilirsin."_s);
        bos->setObjectName(u"oyunYok"_s);
        il->addWidget(bos);
    }
    for (const MenuOyunu& o : _a.oyunMenusu) {
        auto* icerik = new QWidget;
        auto* sl = new QHBoxLayout(icerik);
        sl->setContentsMargins(6, 4, 6, 4);
        sl->setSpacing(10);
        sl->addWidget(isaret(o.kategori));
        auto* yazilar = new QVBoxLayout;
        yazilar->setSpacing(1);
        yazilar->addWidget(duzYazi(o.ad, 14, 700, r.yazi));
        auto* alt = duzYazi(QString(), 12, 400, r.yaziSoluk);
        const QString altMetin = etiket(o.kaynak) + u" · "_s + o.hedef;
        alt->setText(alt->fontMetrics().elidedText(altMetin, Qt::ElideRight, 420));
        alt->setToolTip(duzIpucu(altMetin));
        yazilar->addWidget(alt);
        sl->addLayout(yazilar, 1);
        auto* sayi = duzYazi(QString::number(_d.oyunAcilislari.value(o.id, 0)) + u" kez açıldı"_s, 12, 400,
                             r.yaziSoluk);
        sayi->setObjectName(u"acilisSayisi"_s);
        sl->addWidget(sayi);
        auto* satir = new DokunulanSatir(
            icerik, [this, o] { QTimer::singleShot(0, this, [this, o] { _oyunPenceresi(o); }); });
        satir->setObjectName(u"oyunSatiri"_s);
        satir->setProperty("oyun", o.id);
        il->addWidget(satir);
    }
    auto* ekleDugme = new QPushButton(u"+ Oyun ekle"_s);
    ekleDugme->setObjectName(u"oyunEkle"_s);
    ekleDugme->setProperty("duz", true);
    connect(ekleDugme, &QPushButton::clicked, this,
            [this] { QTimer::singleShot(0, this, [this] { _oyunPenceresi(std::nullopt); }); });
    auto* p = new Panel(u"Oyun menüsü ("_s + QString::number(_a.oyunMenusu.size()) + u")"_s,
                        u"Müşteri PC'deki panelden \"Oyunlar\"a basıp tek tıkla açar. Steam, Epic, Riot ve "
                        u"Battle.net oyunları kendi programlarıyla açılır; müşteri o programa kendi hesabıyla "
                        u"girer. PC'de kurulu olmayan oyun gri görünür."_s,
                        ekleDugme, ic);
    p->setObjectName(u"oyunMenusu"_s);
    return p;
}

QWidget* PcKontrolScreen::ciktiPaneli()
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* il = new QVBoxLayout(ic);
    il->setContentsMargins(0, 0, 0, 0);
    il->setSpacing(6);
    if (_d.ciktiYazicilari.isEmpty()) {
        auto* bos = new BosDurum(
            u"Henüz yazıcı görülmedi. Bir PC'den ilk çıktı alınınca yazıcı burada listelenir."_s);
        bos->setObjectName(u"yaziciYok"_s);
        il->addWidget(bos);
    } else {
        if (!_d.modul(Modul::yaziciTarayici)) {
            auto* u = sariliPc(duzYazi(u"\"Yazıcı ve tarayıcı\" modülü kapalı: çıktılar yalnız kayda geçer, ücret "
                                     u"alınmaz."_s,
                                     13, 700, r.uyari));
            u->setObjectName(u"yaziciModuluKapali"_s);
            il->addWidget(u);
        }
        for (const auto& [yazici, hizmetId] : _d.ciktiYazicilari) {
            auto* satir = new QHBoxLayout;
            satir->setSpacing(10);
            satir->addWidget(isaret(u"yazici"_s));
            auto* ad = duzYazi(QString(), 13, 600, r.yazi);
            ad->setText(ad->fontMetrics().elidedText(yazici, Qt::ElideRight, 320));
            ad->setToolTip(duzIpucu(yazici));
            satir->addWidget(ad, 1);
            auto* secim = new QComboBox;
            secim->setObjectName(u"yaziciHizmeti"_s);
            secim->setProperty("yazici", yazici);
            int secili = -1;
            for (const YaziciHizmeti& h : _d.yaziciHizmetleri) {
                secim->addItem(h.fiyat < 1 ? h.ad + u" · fiyat yok"_s : h.ad + u" · "_s + money::formatTl(h.fiyat),
                               h.id);
                if (h.id == hizmetId)
                    secili = secim->count() - 1;
            }
            secim->addItem(u"Ücret alma"_s, QString());
            secim->setCurrentIndex(secili >= 0 ? secili : secim->count() - 1);
            connect(secim, &QComboBox::activated, this, [this, secim, yazici = yazici](int i) {
                PcKontrolIslemleri::ciktiYazicisiAyarla(_d, yazici, secim->itemData(i).toString());
            });
            secim->setMinimumWidth(220);
            satir->addWidget(secim);
            auto* w = sarmalayiciPc(satir);
            w->setObjectName(u"yaziciSatiri"_s);
            il->addWidget(w);
        }
    }
    auto* p = new Panel(u"Masadan çıktı"_s,
                        u"Müşteri PC'den yazıcıya belge gönderince zelvanto QOR basılan sayfaları sayar ve ücreti "
                        u"açık hesaba ekler. Fiyatlar Ek hizmetler > Yazıcı ve tarayıcı'dan gelir. Salonun "
                        u"yazıcısı PC'lere kurulu olmalı."_s,
                        nullptr, ic);
    p->setObjectName(u"masadanCikti"_s);
    return p;
}

QWidget* PcKontrolScreen::yasakliPaneli()
{
    if (!_yasakliAlani) {
        _yasakliAlani = new ListeAlani(u"Program adları"_s, u"Her satıra bir program. Örnek:\ncmd\nregedit\ntorrent"_s,
                                        &_yasakli, [this] {
                                            const QStringList l = PcKurallari::listele(_yasakli);
                                            _kaydet([&](PcKurallari& y) { y.yasakli = l; });
                                        });
        _yasakliAlani->setObjectName(u"yasakliAlani"_s);
    }
    auto* ic = new QWidget;
    auto* il = new QVBoxLayout(ic);
    il->setContentsMargins(0, 0, 0, 0);
    ekle(il, _yasakliAlani);
    auto* p = new Panel(u"Yasaklı programlar"_s, u"Açılırsa hemen kapatılır ve kasaya bildirilir."_s, nullptr, ic);
    p->setObjectName(u"yasakliProgram"_s);
    return p;
}

void PcKontrolScreen::_kapalilariAc(const QStringList& idler)
{
    if (idler.isEmpty() || !_jova)
        return;
    struct Durum
    {
        QStringList kalan;
        int sayi = 0;
        int hata = 0;
        QPointer<PcKontrolScreen> ekran;
        QPointer<JovaSunucu> jova;
    };
    auto d = std::make_shared<Durum>();
    d->kalan = idler;
    d->sayi = int(idler.size());
    d->ekran = this;
    d->jova = _jova;
    // Each PC's wake-up is awaited before the next.
    auto adim = std::make_shared<std::function<void()>>();
    *adim = [d, zayif = std::weak_ptr<std::function<void()>>(adim)] {
        if (d->kalan.isEmpty() || !d->jova) {
            d->hata += int(d->kalan.size());
            if (PcKontrolScreen* e = d->ekran)
                widgets::bildir(e, d->hata == 0
                                       ? QString::number(d->sayi) + u" bilgisayara açma komutu gönderildi."_s
                                       : QString::number(d->sayi - d->hata)
                                             + u" bilgisayara açma komutu gönderildi. "_s + QString::number(d->hata)
                                             + u" bilgisayarın ağ adresi bilinmiyor (QOR bir kez bağlanınca "
                                               u"öğrenilir)."_s);
            return;
        }
        const QString id = d->kalan.takeFirst();
        const std::shared_ptr<std::function<void()>> sonraki = zayif.lock();
        d->jova->uyandir(id, [d, sonraki](std::optional<QString> hata) {
            if (hata)
                ++d->hata;
            if (sonraki)
                (*sonraki)();
        });
    };
    // The chain keeps itself alive through the callback of the wake-up in
    // flight; this copy starts it.
    auto baslat = adim;
    (*baslat)();
}

void PcKontrolScreen::_bosPcleriKapat(const QStringList& idler)
{
    if (idler.isEmpty())
        return;
    QPointer<PcKontrolScreen> bekci(this);
    if (!widgets::onayIste(window(), QString::number(idler.size()) + u" boş bilgisayar kapatılsın mı?"_s,
                           u"Kapat"_s))
        return;
    if (!bekci)
        return;
    int hata = 0;
    for (const QString& id : idler)
        if (!_jova || _jova->guc(id, false))
            ++hata;
    const int n = int(idler.size());
    widgets::bildir(this, hata == 0 ? QString::number(n) + u" bilgisayar 10 saniye içinde kapanacak."_s
                                    : QString::number(n - hata) + u" bilgisayar kapanıyor, "_s
                                          + QString::number(hata) + u" bilgisayara ulaşılamadı."_s);
}

void PcKontrolScreen::_oyunPenceresi(const std::optional<MenuOyunu>& oyun)
{
    QPointer<PcKontrolScreen> bekci(this);
    AppSettings& a = _a;
    std::optional<QString> cevap;
    MenuOyunu kopya;
    {
        Modal<OyunSecimPenceresi> p(this, oyun);
        p.exec();
        if (p) {
            cevap = p->cevap;
            kopya = p->oyun;
        }
    }
    if (!bekci || !cevap)
        return;
    if (*cevap == u"sil"_s && oyun) {
        if (widgets::onayIste(window(), oyun->ad + u" menüden kaldırılsın mı?"_s, u"Kaldır"_s))
            a.oyunSil(oyun->id);
        return;
    }
    if (*cevap != u"kaydet"_s)
        return;
    MenuOyunu yeni;
    yeni.id = oyun ? oyun->id : u"oy"_s + QString::number(saat::simdi().us());
    yeni.ad = kopya.ad.trimmed();
    yeni.kaynak = kopya.kaynak;
    yeni.hedef = kopya.hedef.trimmed();
    yeni.kategori = kopya.kategori;
    a.oyunKaydet(yeni);
}
