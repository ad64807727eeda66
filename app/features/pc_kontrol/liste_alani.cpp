#include "features/pc_kontrol/liste_alani.h"

#include "features/shell/bildirim_kutusu.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ListeAlani::ListeAlani(const QString& etiket, const QString& ipucu, QString* metin, std::function<void()> kaydet,
                         QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"listeAlani"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    MetinKutusu::Ayar ay;
    ay.etiket = etiket;
    ay.ipucu = ipucu;
    ay.satir = 3;
    _kutu = new MetinKutusu(*metin, [metin](const QString& m) { *metin = m; }, ay);
    if (QPlainTextEdit* c = _kutu->cokSatirAlani()) {
        const int satir = c->fontMetrics().lineSpacing();
        c->setMinimumHeight(satir * 3 + 16);
        c->setMaximumHeight(satir * 8 + 16);
    }
    l->addWidget(_kutu);
    _kaydet = new QPushButton(u"Kaydet"_s);
    _kaydet->setObjectName(u"listeKaydet"_s);
    connect(_kaydet, &QPushButton::clicked, this, [this, kaydet = std::move(kaydet)] {
        QPointer<ListeAlani> bekci(this);
        kaydet();
        if (bekci)
            widgets::bildir(this, u"Kaydedildi. Bağlı bilgisayarlara hemen gönderilir."_s);
    });
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(_kaydet);
    l->addLayout(alt);
}
