#include "features/hesap/hizli_ekle_paneli.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/hesap/hesap_screen.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QAction>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The quantity: when it takes the keyboard, by a click anywhere in it, by Tab
// or by its shortcut, its whole text is selected, so that what the cashier
// types replaces it ("2" over the "1" it holds, never "21" or "12"). Qt
// selects it for Tab and the shortcut; a click places the cursor with its
// press, so the click's release selects. A click while it has the keyboard
// places the cursor as usual.
class AdetKutusu final : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* olay) override
    {
        QLineEdit::focusInEvent(olay);
        _tiklandi = olay->reason() == Qt::MouseFocusReason;
        if (_tiklandi || olay->reason() == Qt::TabFocusReason || olay->reason() == Qt::BacktabFocusReason
            || olay->reason() == Qt::ShortcutFocusReason)
            selectAll();
    }
    void focusOutEvent(QFocusEvent* olay) override
    {
        _tiklandi = false;
        QLineEdit::focusOutEvent(olay);
    }
    void mouseReleaseEvent(QMouseEvent* olay) override
    {
        QLineEdit::mouseReleaseEvent(olay);
        if (_tiklandi) {
            _tiklandi = false;
            selectAll();
        }
    }

private:
    // The press that gave the keyboard is still down.
    bool _tiklandi = false;
};

} // namespace

HizliEklePaneli::HizliEklePaneli(HesapScreen& ekran, QWidget* parent) : QWidget(parent), _ekran(ekran)
{
    const DareRenk& r = renk();
    setObjectName(u"hizliEkle"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(8);
    _arama = new QLineEdit;
    _arama->setObjectName(u"aramaKutusu"_s);
    _arama->setClearButtonEnabled(true);
    ust->addWidget(_arama, 1);
    connect(_arama, &QLineEdit::textEdited, this, [this](const QString& t) {
        _ekran.durum().aramaMetni = t;
        suz();
    });
    connect(_arama, &QLineEdit::returnPressed, this, [this] { araGonder(_arama->text()); });
    auto* adetEtiketi = duzYazi(u"Adet"_s, 13, 600, r.yaziSoluk);
    ust->addWidget(adetEtiketi);
    _adet = new AdetKutusu(u"1"_s);
    _adet->setObjectName(u"adetKutusu"_s);
    _adet->setAlignment(Qt::AlignCenter);
    _adet->setFixedWidth(64);
    _adet->setMaxLength(adetHane);
    _adet->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,%1}"_s.arg(adetHane)), _adet));
    _adet->setInputMethodHints(Qt::ImhDigitsOnly);
    adetEtiketi->setBuddy(_adet);
    ust->addWidget(_adet);
    l->addLayout(ust);
    _adetUyari = duzYazi(QString(), 13, 700, r.uyari);
    _adetUyari->setObjectName(u"adetUyarisi"_s);
    _adetUyari->setWordWrap(true);
    _adetUyari->hide();
    l->addWidget(_adetUyari);

    _cipler = new QWidget;
    _ciplerDuzeni = new AkisDuzeni(_cipler, 6, 6);
    l->addWidget(_cipler);

    _karoAlani = new QWidget;
    _karoAlani->setObjectName(u"karolar"_s);
    _karoDuzeni = new AkisDuzeni(_karoAlani, 6, 6);
    _karoKaydirma = new QScrollArea;
    _karoKaydirma->setWidgetResizable(true);
    _karoKaydirma->setFrameShape(QFrame::NoFrame);
    // A click between the tiles leaves the keyboard in the search field.
    _karoKaydirma->setFocusPolicy(Qt::NoFocus);
    _karoKaydirma->setWidget(_karoAlani);
    _karoKaydirma->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    l->addWidget(_karoKaydirma);

    _bos = duzYazi(u"Ürün yok. Stok ekranından ekleyebilirsin."_s, 13, 400, r.yaziSoluk);
    l->addWidget(_bos);

    _ekHizmet = new QPushButton(u"Ek hizmet"_s);
    _ekHizmet->setObjectName(u"ekHizmet"_s);
    temaDegisti();
    connect(_ekHizmet, &QPushButton::clicked, this, [this] { _ekran.ekHizmetAc(); });
    auto* alt = new QHBoxLayout;
    alt->addWidget(_ekHizmet);
    alt->addStretch(1);
    l->addLayout(alt);
}

void HizliEklePaneli::temaDegisti()
{
    _ekHizmet->setIcon(cerceveSimgesi(CerceveSimgesi::hizmet, DareRenk::c(renk().yazi), 18));
}

qint64 HizliEklePaneli::adet() const
{
    bool tamam = false;
    const qint64 n = _onayliAdet.value_or(_adet->text()).toLongLong(&tamam);
    return tamam && n >= 1 ? n : 1;
}

void HizliEklePaneli::adetBelirsiz(const QString& onayli)
{
    if (!_onayliAdet)
        _onayliAdet = onayli;
    bool tamam = false;
    const qint64 n = _onayliAdet->toLongLong(&tamam);
    _adetUyari->setText(u"Adet "_s + _adet->text() + u" için Enter'a basın; basılmazsa okutma "_s
                        + QString::number(tamam && n >= 1 ? n : 1) + u" adet satar."_s);
    _adetUyari->show();
}

void HizliEklePaneli::adetOnayla()
{
    _onayliAdet.reset();
    _adetUyari->hide();
}

void HizliEklePaneli::ciz(bool kilitli)
{
    const DareStore& d = _ekran.store();
    const DareRenk& r = renk();
    _kilitli = kilitli;
    const bool barkod = d.modul(Modul::barkod);
    _arama->setPlaceholderText(barkod ? u"Barkod okut ya da ürün ara, Enter"_s : u"Ürün ara, Enter"_s);
    const QIcon ikon = barkod ? simge(Simge::tarayici, DareRenk::c(r.yaziSoluk), 16)
                              : cerceveSimgesi(CerceveSimgesi::ara, DareRenk::c(r.yaziSoluk), 16);
    if (_arama->actions().isEmpty())
        _arama->addAction(ikon, QLineEdit::LeadingPosition);
    else
        _arama->actions().first()->setIcon(ikon);
    _arama->setEnabled(!kilitli);
    _adet->setEnabled(!kilitli);

    // Tiles follow the product list: new ones made, gone ones dropped, the
    // others relabelled.
    QSet<QString> kalan(_sira.cbegin(), _sira.cend());
    QStringList sira;
    for (const Product& u : d.urunler) {
        sira << u.id;
        kalan.remove(u.id);
        QPushButton*& k = _karolar[u.id];
        if (!k) {
            k = new QPushButton;
            k->setObjectName(u"karo:"_s + u.id);
            const QString id = u.id;
            connect(k, &QPushButton::clicked, this, [this, id] {
                const Product* p = DareIslemleri::urun(_ekran.store(), id);
                if (!p)
                    return;
                QPointer<HizliEklePaneli> gozcu(this);
                urunEkle(*p, adet(), u"adisyonda ürün düğmesi"_s);
                // The next scan goes to the search field, and a stray Space
                // does not sell the tile again.
                if (gozcu)
                    _ekran.aramayaOdaklan();
            });
            _karoDuzeni->addWidget(k);
            // Polished now, with the screen, not at the keystroke that
            // first shows it.
            k->ensurePolished();
        }
        const std::optional<qint64> satilabilir = StokIslemleri::satilabilirAdet(d, u);
        QString metin = u.name + u" · "_s + money::formatTl(u.price);
        if (satilabilir && *satilabilir <= 0)
            metin += u" · stok yok"_s;
        if (k->text() != metin)
            k->setText(metin);
        k->setEnabled(!kilitli && !(satilabilir && *satilabilir < 1));
    }
    for (const QString& id : kalan)
        if (QPushButton* k = _karolar.take(id))
            k->deleteLater();
    if (sira != _sira) {
        // The flow keeps the product order.
        for (const QString& id : sira)
            _karoDuzeni->removeWidget(_karolar.value(id));
        for (const QString& id : sira)
            _karoDuzeni->addWidget(_karolar.value(id));
        _sira = sira;
    }
    _kategoriler = StokIslemleri::urunKategorileri(d);
    _ciplerKurulu = false;
    _ekHizmet->setVisible(d.modul(Modul::ekipman) || d.modul(Modul::yaziciTarayici) || d.modul(Modul::wifiSatis)
                          || d.modul(Modul::usbUcret));
    _ekHizmet->setEnabled(!kilitli);
    suz();
}

void HizliEklePaneli::cipleriKur()
{
    const HesapDurumu& du = _ekran.durum();
    if (_ciplerKurulu && _cipKategorisi == du.seciliKategori)
        return;
    _ciplerKurulu = true;
    _cipKategorisi = du.seciliKategori;
    while (QLayoutItem* o = _ciplerDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget())
            w->deleteLater();
        delete o;
    }
    auto ekle = [this](const QString& etiket, bool secili, std::optional<QString> kategori) {
        auto* c = new Secim(etiket, secili, [this, kategori] {
            _ekran.durum().seciliKategori = kategori;
            suz();
        });
        _ciplerDuzeni->addWidget(c);
    };
    ekle(u"Sık kullanılan"_s, !du.seciliKategori, std::nullopt);
    for (const QString& k : _kategoriler)
        ekle(k, du.seciliKategori == k, k);
}

void HizliEklePaneli::suz()
{
    const DareStore& d = _ekran.store();
    const HesapDurumu& du = _ekran.durum();
    const QString arama = du.aramaMetni.trimmed().toLower();
    _cipler->setVisible(arama.isEmpty());
    if (arama.isEmpty())
        cipleriKur();
    int gorunen = 0;
    QList<std::pair<QPushButton*, bool>> degisen;
    for (const Product& u : d.urunler) {
        QPushButton* k = _karolar.value(u.id);
        if (!k)
            continue;
        bool goster = u.aktif;
        if (goster) {
            if (!arama.isEmpty()) {
                goster = u.name.toLower().contains(arama);
                if (!goster)
                    for (const QString& b : u.barkodlar())
                        if (b.toLower().contains(arama)) {
                            goster = true;
                            break;
                        }
            } else if (!du.seciliKategori) {
                goster = u.hizli;
            } else {
                goster = u.kategori == *du.seciliKategori;
            }
        }
        if (k->isVisibleTo(_karoAlani) != goster)
            degisen.append({k, goster});
        gorunen += goster;
    }
    // Many tiles at once change behind a hidden area: one show, one layout.
    const bool toplu = degisen.size() > 20 && _karoAlani->isVisible();
    _karoAlani->setUpdatesEnabled(false);
    if (toplu)
        _karoAlani->hide();
    for (const auto& [k, goster] : std::as_const(degisen))
        k->setVisible(goster);
    if (toplu)
        _karoAlani->show();
    _karoAlani->setUpdatesEnabled(true);
    _bos->setVisible(gorunen == 0);
    karoYuksekligi();
}

void HizliEklePaneli::karoYuksekligi()
{
    // As tall as the tiles need, up to 132; beyond that the area scrolls.
    const int genislik = std::max(1, _karoKaydirma->viewport()->width());
    const int h = std::min(enFazlaKaroYuksekligi, _karoDuzeni->heightForWidth(genislik));
    if (_karoKaydirma->height() != h)
        _karoKaydirma->setFixedHeight(std::max(0, h));
}

void HizliEklePaneli::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    karoYuksekligi();
}

QStringList HizliEklePaneli::gorunenKarolar() const
{
    QStringList s;
    for (const QString& id : _sira)
        if (QPushButton* k = _karolar.value(id); k && k->isVisibleTo(_karoAlani))
            s << id;
    return s;
}

QList<Secim*> HizliEklePaneli::cipler() const
{
    return _cipler->findChildren<Secim*>(Qt::FindDirectChildrenOnly);
}

void HizliEklePaneli::araGonder(const QString& girilen)
{
    const QString metin = girilen.trimmed();
    // Enter on an empty field: nothing more to add, on to the payment.
    if (metin.isEmpty()) {
        _ekran.odemeyeOdaklan();
        return;
    }
    const std::optional<Product> bulunan = urunBul(metin);
    if (!bulunan) {
        widgets::bildir(this, u"\""_s + metin + u"\" bulunamadı. Barkodu Stok ekranından ürüne ekleyebilirsin."_s);
        // The code stays to be read, all of it selected: the next scan or
        // key replaces it instead of running on after it.
        _arama->setFocus();
        _arama->selectAll();
        return;
    } else {
        QPointer<HizliEklePaneli> gozcu(this);
        urunEkle(*bulunan, adet(), u"adisyonda barkod / arama (\""_s + metin + u"\")"_s);
        if (!gozcu)
            return;
        _arama->clear();
        _adet->setText(u"1"_s);
        adetOnayla();
        _ekran.durum().aramaMetni.clear();
        suz();
    }
    _arama->setFocus();
}

std::optional<Product> HizliEklePaneli::urunBul(const QString& girilen) const
{
    const QString metin = girilen.trimmed();
    if (metin.isEmpty())
        return std::nullopt;
    const DareStore& d = _ekran.store();
    std::optional<Product> bulunan;
    if (d.modul(Modul::barkod))
        bulunan = DareIslemleri::barkodlaBul(d, metin);
    if (!bulunan) {
        const QString kucuk = metin.toLower();
        int say = 0;
        for (const Product& u : d.urunler)
            if (u.aktif && u.name.toLower().contains(kucuk)) {
                ++say;
                bulunan = u;
            }
        if (say != 1)
            bulunan.reset();
    }
    return bulunan;
}

void HizliEklePaneli::okut(const QString& kod)
{
    // A locked panel (the bill paid) holds no text; the code is still
    // looked up, and a product found opens the bill again.
    if (_arama->isEnabled()) {
        _arama->setText(kod);
        _ekran.durum().aramaMetni = kod;
        suz();
    }
    araGonder(kod);
}

void HizliEklePaneli::urunEkle(const Product& urun, qint64 adet, const QString& kaynak)
{
    HesapScreen& e = _ekran;
    std::optional<QString> ret;
    e.run([&] { ret = DareIslemleri::urunEkle(e.store(), e.stationId(), urun, kaynak, adet); });
    if (ret)
        widgets::bildir(this, *ret);
}
