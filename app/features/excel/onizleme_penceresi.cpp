#include "features/excel/onizleme_penceresi.h"

#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace excel_aktarim;

OnizlemePenceresi::OnizlemePenceresi(QWidget* parent, ExcelTuru tur, const ExcelOnizleme& o)
    : TemelDialog(parent, etiket(tur) + u" · önizleme"_s)
{
    setObjectName(u"excelOnizleme"_s);
    const DareRenk& r = renk();
    const auto satir = [&](const QString& metin, int piksel, int kalinlik, QRgb renk_) {
        QLabel* l = duzYazi(metin, piksel, kalinlik, renk_);
        l->setObjectName(u"ozet"_s);
        l->setWordWrap(true);
        icerik()->addWidget(l);
    };
    satir(QString::number(o.yeni) + u" yeni kayıt eklenecek."_s, 14, 700, r.yazi);
    if (o.guncel > 0)
        satir(QString::number(o.guncel) + u" kayıt güncellenecek."_s, 14, 700, r.yazi);
    if (o.atlanan > 0)
        satir(QString::number(o.atlanan) + u" satır zaten kayıtlı ya da tekrar ettiği için atlanacak."_s, 13, 400,
              r.yazi);
    if (tur == ExcelTuru::urun && o.guncel > 0)
        satir(u"Var olan ürünlerin stoğu değişmez; stok için sayım yap."_s, 12, 400, r.yaziSoluk);
    if (!o.hatalar.isEmpty()) {
        satir(QString::number(o.hatalar.size()) + u" satırda hata var, bunlar alınmayacak:"_s, 13, 700, r.uyari);
        auto* liste = new QWidget;
        auto* l = new QVBoxLayout(liste);
        l->setContentsMargins(0, 0, 8, 0);
        l->setSpacing(4);
        // The first errors, then how many more: a sheet of tens of thousands
        // of unreadable rows opens as fast and as small as one of a few.
        const qsizetype gosterilen = std::min<qsizetype>(o.hatalar.size(), enFazlaHataSatiri);
        for (qsizetype i = 0; i < gosterilen; ++i) {
            const auto& [n, mesaj] = o.hatalar[i];
            QLabel* h = duzYazi(u"Satır "_s + QString::number(n) + u": "_s + mesaj, 12, 400, r.yazi);
            h->setObjectName(u"hata"_s);
            h->setWordWrap(true);
            l->addWidget(h);
        }
        if (o.hatalar.size() > gosterilen) {
            QLabel* h = duzYazi(u"ve "_s + QString::number(o.hatalar.size() - gosterilen) + u" hata daha"_s, 12, 700,
                                r.yaziSoluk);
            h->setObjectName(u"hata"_s);
            l->addWidget(h);
        }
        l->addStretch(1);
        _hataListesi = new QScrollArea;
        _hataListesi->setObjectName(u"hataListesi"_s);
        _hataListesi->setWidget(liste);
        _hataListesi->setWidgetResizable(true);
        _hataListesi->setFrameShape(QFrame::NoFrame);
        _hataListesi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _hataListesi->setMaximumHeight(hataListesiBoyu);
        _hataListesi->setMinimumHeight(qMin(hataListesiBoyu, liste->sizeHint().height()));
        icerik()->addWidget(_hataListesi);
    }

    _vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _vazgec->setObjectName(u"vazgec"_s);
    _iceAktar = dugmeEkle(u"İçe aktar"_s, true);
    _iceAktar->setObjectName(u"iceAktar"_s);
    _iceAktar->setEnabled(o.yeni + o.guncel > 0);
    _iceAktar->setDefault(_iceAktar->isEnabled());
    _vazgec->setDefault(!_iceAktar->isEnabled());
    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_iceAktar, &QPushButton::clicked, this, &QDialog::accept);
    setFixedWidth(480);
}

QStringList OnizlemePenceresi::satirlar() const
{
    QStringList l;
    for (const QLabel* e : findChildren<QLabel*>(u"ozet"_s))
        l << e->text();
    return l;
}

QStringList OnizlemePenceresi::hataSatirlari() const
{
    QStringList l;
    for (const QLabel* e : findChildren<QLabel*>(u"hata"_s))
        l << e->text();
    return l;
}
