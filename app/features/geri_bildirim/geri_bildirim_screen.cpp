#include "features/geri_bildirim/geri_bildirim_screen.h"

#include "data/app_settings.h"
#include "core/saat.h"
#include "data/geri_bildirim.h"
#include "data/parcalar/ayar_alanlari.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString kisaZaman(const Tarih& t)
{
    return t.toLocal().toQDateTime().toString(u"dd.MM HH:mm"_s);
}

// The maker's and the staff's texts are shown as they are, never as markup.
QLabel* duzMetin(const QString& metin, int piksel, int kalinlik, QRgb renk, const QString& ad)
{
    auto* l = duzYazi(metin, piksel, kalinlik, renk);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setObjectName(ad);
    return l;
}

QWidget* kart(const GeriBildirim& g)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    auto* dikey = new QVBoxLayout(w);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(6);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(8);
    auto* tur = new Etiket(g.tur, r.anaKoyu, r.anaAcik);
    tur->setObjectName(u"tur"_s);
    ust->addWidget(tur);
    auto* zaman = duzYazi(kisaZaman(g.zaman), 12, 400, r.yaziSoluk);
    zaman->setObjectName(u"zaman"_s);
    ust->addWidget(zaman);
    ust->addStretch(1);
    QString durum = u"Bekliyor"_s;
    if (g.gonderildi)
        durum = g.durum == u"cozuldu"_s ? u"✓ Çözüldü"_s : g.durum == u"okundu"_s ? u"✓ Okundu"_s : u"✓ Gönderildi"_s;
    auto* durumYazi = duzYazi(durum, 12, 700, g.gonderildi ? r.basari : r.uyari);
    durumYazi->setObjectName(u"durum"_s);
    ust->addWidget(durumYazi);
    dikey->addLayout(ust);
    dikey->addWidget(duzMetin(g.mesaj, 14, 400, r.yazi, u"mesaj"_s));

    if (!g.cevap.isEmpty()) {
        auto* ic = new QWidget;
        auto* cl = new QVBoxLayout(ic);
        cl->setContentsMargins(0, 0, 0, 0);
        cl->setSpacing(4);
        QString baslik = u"Zelvanto cevabı"_s;
        if (g.cevapZamani)
            baslik += u" · "_s + kisaZaman(*g.cevapZamani);
        auto* b = duzYazi(baslik, 12, 700, r.anaKoyu);
        b->setObjectName(u"cevapBasligi"_s);
        cl->addWidget(b);
        cl->addWidget(duzMetin(g.cevap, 14, 400, r.yazi, u"cevap"_s));
        dikey->addWidget(new Kutu(ic, QMargins(12, 8, 12, 8), r.anaAcik, r.anaKenar));
    }
    auto* k = new Kutu(w, QMargins(16, 12, 16, 12));
    k->setObjectName(u"geriBildirimKarti"_s);
    return k;
}

} // namespace

GeriBildirimScreen::GeriBildirimScreen(AppSettings& a, QWidget* parent)
    : QWidget(parent), _a(a), _tur(turler.front()), _mesaj(new QPlainTextEdit), _iletisim(new QLineEdit),
      _gonder(new QPushButton), _liste(new QWidget), _listeDuzeni(new QVBoxLayout(_liste)),
      _planlayici(new QTimer(this))
{
    setObjectName(u"geriBildirimScreen"_s);
    const DareRenk& r = renk();

    // --- a new message
    auto* yeni = new QWidget;
    auto* yl = new QVBoxLayout(yeni);
    yl->setContentsMargins(0, 0, 0, 0);
    yl->setSpacing(10);
    auto* cipler = new QHBoxLayout;
    cipler->setSpacing(8);
    for (const QString& t : turler) {
        auto* s = new Secim(t, t == _tur, [this, t] { turSec(t); });
        _secimler << s;
        cipler->addWidget(s);
    }
    cipler->addStretch(1);
    yl->addLayout(cipler);

    auto* mesajEtiketi = duzYazi(u"Mesajın"_s, 12, 600, r.yaziSoluk);
    mesajEtiketi->setBuddy(_mesaj);
    yl->addWidget(mesajEtiketi);
    _mesaj->setAccessibleName(u"Mesajın"_s);
    _mesaj->setTabChangesFocus(true);
    const int satir = QFontMetrics(_mesaj->font()).lineSpacing();
    _mesaj->setFixedHeight(satir * 6 + 16);
    yl->addWidget(_mesaj);

    const QString iletisimEtiketi = u"Sana nasıl ulaşalım? (telefon ya da e-posta)"_s;
    auto* ie = duzYazi(iletisimEtiketi, 12, 600, r.yaziSoluk);
    ie->setBuddy(_iletisim);
    yl->addWidget(ie);
    _iletisim->setAccessibleName(iletisimEtiketi);
    QString iletisim = _a.telefon;
    if (iletisim.isEmpty() && geri_bildirim::baglanti().hesap)
        iletisim = geri_bildirim::baglanti().hesap().first;
    _iletisim->setText(iletisim);
    yl->addWidget(_iletisim);

    _gonder->setProperty("dolu", true);
    _gonder->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    connect(_gonder, &QPushButton::clicked, this, &GeriBildirimScreen::gonder);
    auto* dl = new QHBoxLayout;
    dl->addStretch(1);
    dl->addWidget(_gonder);
    yl->addLayout(dl);

    // --- what was sent
    _listeDuzeni->setContentsMargins(0, 0, 0, 0);
    _listeDuzeni->setSpacing(10);

    auto* govde = new QWidget;
    auto* gl = new QVBoxLayout(govde);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(16);
    gl->addWidget(new Panel(u"Yeni mesaj"_s, QString(), nullptr, yeni));
    gl->addWidget(new Panel(u"Gönderdiklerin"_s, QString(), nullptr, _liste));
    gl->addStretch(1);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new Sayfa(u"Geri bildirim"_s,
                           u"Öneri, hata ya da sorunu yaz; doğrudan Zelvanto ekibine ulaşır. İnternet yoksa bekler, "
                           u"bağlantı gelince gönderilir."_s,
                           {}, govde, true));

    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &GeriBildirimScreen::yenile);
    connect(&_a, &AppSettings::degisti, _planlayici, qOverload<>(&QTimer::start));

    turSec(_tur);
    dugmeyiYenile();
    yenile();

    // Opening sends what waits and fetches answers; the answers on screen
    // count as read at once, and those that arrive when they arrive.
    bekleyenGeriBildirimleriGonder(_a);
    QPointer<GeriBildirimScreen> gozcu(this);
    geriBildirimCevaplariniAl(_a, [gozcu](int) {
        if (gozcu)
            gozcu->okunduIsaretle();
    });
    okunduIsaretle();
}

QList<QWidget*> GeriBildirimScreen::kartlar() const
{
    return _liste->findChildren<QWidget*>(u"geriBildirimKarti"_s, Qt::FindDirectChildrenOnly);
}

void GeriBildirimScreen::turSec(const QString& tur)
{
    if (!turler.contains(tur))
        return;
    _tur = tur;
    for (Secim* s : _secimler)
        s->seciliAyarla(s->etiket() == tur);
    _mesaj->setPlaceholderText(tur == u"Hata"_s ? u"Ne yaparken oldu, ekranda ne yazdı?"_s
                                                : u"Ne olmasını isterdin?"_s);
}

void GeriBildirimScreen::dugmeyiYenile()
{
    _gonder->setText(_gonderiliyor ? u"Gönderiliyor…"_s : u"Gönder"_s);
    _gonder->setEnabled(!_gonderiliyor);
}

void GeriBildirimScreen::okunduIsaretle()
{
    AyarAlanlari::cevaplarOkundu(_a);
}

void GeriBildirimScreen::gonder()
{
    if (_gonderiliyor)
        return;
    const QString mesaj = _mesaj->toPlainText().trimmed();
    if (mesaj.size() < 5) {
        widgets::bildir(this, u"Mesajı biraz daha açık yaz."_s);
        return;
    }
    _gonderiliyor = true;
    dugmeyiYenile();
    GeriBildirim g;
    g.id = geri_bildirim::yeniKimlik();
    g.tur = _tur;
    g.mesaj = mesaj;
    g.iletisim = _iletisim->text().trimmed();
    g.zaman = saat::simdi();
    QPointer<GeriBildirimScreen> gozcu(this);
    QPointer<AppSettings> ayarlar(&_a);
    geriBildirimGonder(g, _a, [gozcu, ayarlar, g](const std::optional<QString>& hata) mutable {
        g.gonderildi = !hata;
        // Kept also when the screen was closed meanwhile.
        if (ayarlar)
            AyarAlanlari::geriBildirimEkle(*ayarlar, g);
        if (!gozcu)
            return;
        gozcu->_gonderiliyor = false;
        gozcu->dugmeyiYenile();
        gozcu->_mesaj->clear();
        widgets::bildir(gozcu, hata.value_or(u"Teşekkürler, mesajın Zelvanto ekibine ulaştı."_s));
    });
}

void GeriBildirimScreen::yenile()
{
    _planlayici->stop();
    while (QLayoutItem* o = _listeDuzeni->takeAt(0)) {
        delete o->widget();
        delete o;
    }
    if (_a.geriBildirimler.isEmpty()) {
        _listeDuzeni->addWidget(new BosDurum(u"Henüz geri bildirim göndermedin."_s));
        return;
    }
    for (const GeriBildirim& g : _a.geriBildirimler) {
        QWidget* k = kart(g);
        k->setParent(_liste);
        _listeDuzeni->addWidget(k);
    }
}
