#include "features/stok/stok_giris_penceresi.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

StokGirisPenceresi::StokGirisPenceresi(QWidget* parent, const DareStore& d, const std::optional<Product>& urun)
    : TemelDialog(parent, u"Stok girişi (alış)"_s), _d(d)
{
    setObjectName(u"stokGirisPenceresi"_s);
    const DareRenk& r = renk();
    if (urun) {
        _urunId = urun->id;
        _maliyet = urun->maliyet != 0 ? std::optional<qint64>(urun->maliyet) : std::nullopt;
        auto* ad = duzYazi(urun->name + u" · şu an "_s + QString::number(urun->stok) + u" adet"_s, 15, 700, r.yazi);
        ad->setObjectName(u"urunAdi"_s);
        icerik()->addWidget(ad);
    } else {
        _barkodAlani = new QLineEdit;
        _barkodAlani->setObjectName(u"barkod"_s);
        _barkodAlani->setPlaceholderText(u"Barkod okut"_s);
        _barkodAlani->addAction(simge(Simge::tarayici, DareRenk::c(r.yaziSoluk)), QLineEdit::LeadingPosition);
        _barkodAlani->installEventFilter(this);
        icerik()->addWidget(_barkodAlani);

        QList<const Product*> urunler;
        for (const Product& p : d.urunler)
            if (p.aktif && p.stokTakibi)
                urunler.append(&p);
        std::stable_sort(urunler.begin(), urunler.end(),
                         [](const Product* a, const Product* b) { return a->name < b->name; });
        _liste = new QComboBox;
        _liste->setObjectName(u"urunListesi"_s);
        _liste->setPlaceholderText(u"Ya da listeden seç"_s);
        for (const Product* p : std::as_const(urunler))
            _liste->addItem(p->name + u" · stok "_s + QString::number(p->stok), p->id);
        _liste->setCurrentIndex(-1);
        _liste->setMinimumHeight(40);
        // A box with a border of its own draws its drop-down as a bevelled
        // button unless told otherwise: the drop-down is left bare and its
        // arrow a small triangle in the secondary text colour, drawn as the
        // top border of an empty box whose sides take the box's fill (a side
        // left transparent would not mitre the corners).
        _liste->setStyleSheet(u"QComboBox { background: %1; color: %2; border: 1px solid %3; border-radius: 6px;"
                              u" padding: 6px 8px; font-size: 14px; }"
                              u"QComboBox::drop-down { border: none; width: 28px; }"
                              u"QComboBox::down-arrow { width: 0; height: 0; border-left: 5px solid %1;"
                              u" border-right: 5px solid %1; border-top: 5px solid %4; }"_s
                                  .arg(DareRenk::c(r.panel).name(), DareRenk::c(r.yazi).name(),
                                       DareRenk::c(r.kenar).name(), DareRenk::c(r.yaziSoluk).name()));
        connect(_liste, &QComboBox::activated, this, [this](int i) {
            if (const Product* p = DareIslemleri::urun(_d, _liste->itemData(i).toString()))
                sec(*p);
        });
        icerik()->addWidget(_liste);
        // Focused once the dialog is on screen: a scanner can start at once.
        QTimer::singleShot(0, _barkodAlani, [a = _barkodAlani] { a->setFocus(); });
    }

    auto* sayilar = new QHBoxLayout;
    sayilar->setSpacing(12);
    SayiKutusu::Ayar aa;
    aa.etiket = u"Gelen adet"_s;
    aa.ondalikOlur = false;
    aa.enFazla = SayiKutusu::enFazlaAdet;
    _adetKutusu = new SayiKutusu(std::nullopt, [this](std::optional<double> v) {
        _adet = v ? std::optional<qint64>(qint64(*v)) : std::nullopt;
        guncelle();
    }, aa);
    _adetKutusu->setObjectName(u"adet"_s);
    SayiKutusu::Ayar ma;
    ma.etiket = u"Birim alış"_s;
    ma.sonek = u"TL"_s;
    _maliyetKutusu = SayiKutusu::paraKutusu(_maliyet, [this](std::optional<qint64> k) {
        _maliyet = k;
        guncelle();
    }, ma);
    _maliyetKutusu->setObjectName(u"birimAlis"_s);
    sayilar->addWidget(_adetKutusu, 1, Qt::AlignTop);
    sayilar->addWidget(_maliyetKutusu, 1, Qt::AlignTop);
    icerik()->addLayout(sayilar);

    MetinKutusu::Ayar na;
    na.ipucu = u"Not (tedarikçi, fatura no…)"_s;
    _notKutusu = new MetinKutusu(QString(), [this](const QString& m) { _not = m; }, na);
    _notKutusu->setObjectName(u"not"_s);
    icerik()->addWidget(_notKutusu);

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _ekle = dugmeEkle(u"Stoğa ekle"_s, true);
    _ekle->setObjectName(u"stogaEkle"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ekle, &QPushButton::clicked, this, [this] {
        if (!_ekle->isEnabled())
            return;
        _sonuc = StokGirisi{*_urunId, *_adet, _not.trimmed(), _maliyet};
        accept();
    });
    setMinimumWidth(460);
    guncelle();
}

bool StokGirisPenceresi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == _barkodAlani && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            // A code no active product has changes nothing.
            if (const auto p = DareIslemleri::barkodlaBul(_d, _barkodAlani->text()))
                sec(*p);
            return true;
        }
    }
    return TemelDialog::eventFilter(nesne, olay);
}

void StokGirisPenceresi::sec(const Product& p)
{
    _urunId = p.id;
    if (_liste)
        _liste->setCurrentIndex(_liste->findData(p.id));
    _maliyet = p.maliyet != 0 ? std::optional<qint64>(p.maliyet) : std::nullopt;
    _maliyetKutusu->alan()->setText(_maliyet ? money::alanMetni(*_maliyet) : QString());
    guncelle();
}

void StokGirisPenceresi::guncelle()
{
    // A cost that does not read would otherwise keep the old cost unseen.
    _ekle->setEnabled(_urunId && _adet.value_or(0) > 0 && _maliyetKutusu->okunuyor());
}
