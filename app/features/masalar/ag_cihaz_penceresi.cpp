#include "features/masalar/ag_cihaz_penceresi.h"

#include "features/shell/akis_duzeni.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AgCihazPenceresi::AgCihazPenceresi(QWidget* parent, const ag_tarayici::AgCihazi& cihaz, const QString& takmaAd,
                                   const std::optional<QString>& masaId, const QList<Station>& masalar,
                                   const QMap<QString, QString>& dolular, bool kayitli)
    : TemelDialog(parent, (cihaz.ps() ? u"PlayStation · "_s : u"TV · "_s) + cihaz.ip), _masalar(masalar),
      _dolular(dolular), _takmaAd(takmaAd), _masaId(masaId)
{
    setObjectName(u"agCihazPenceresi"_s);
    setFixedWidth(520);
    const DareRenk& r = renk();

    QStringList adlar;
    for (const QString& s : {cihaz.cihazAdi, cihaz.uretici, cihaz.model})
        if (!s.isEmpty())
            adlar << s;
    auto* bilgi = duzYazi(adlar.isEmpty() ? u"Cihaz adını söylemiyor"_s : adlar.join(u" · "_s), 13, 400, r.yaziSoluk);
    bilgi->setWordWrap(true);

    MetinKutusu::Ayar a;
    a.etiket = u"İsim (örn. Salon TV 2, VIP PS5)"_s;
    a.odakla = true;
    _adAlani = new MetinKutusu(_takmaAd, [this](const QString& t) { _takmaAd = t; }, a);
    _adAlani->setObjectName(u"takmaAd"_s);

    _cipler = new QWidget;
    new AkisDuzeni(_cipler, 8, 8);
    _uyari = duzYazi(QString(), 13, 600, r.uyari);
    _uyari->setObjectName(u"doluUyarisi"_s);
    _uyari->setWordWrap(true);

    auto* govde = new QWidget;
    auto* gl = new QVBoxLayout(govde);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(10);
    gl->addWidget(bilgi);
    gl->addWidget(_adAlani);
    gl->addSpacing(4);
    gl->addWidget(new Baslik(u"Hangi masada?"_s));
    gl->addWidget(_cipler);
    gl->addWidget(_uyari);
    gl->addStretch(1);
    // Many stations make a long list of chips: the dialog scrolls.
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidget(govde);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setMaximumHeight(520);
    icerik()->addWidget(kaydirma, 1);

    if (kayitli) {
        _sil = dugmeEkle(u"Kaydı sil"_s, false, true);
        _sil->setObjectName(u"kaydiSil"_s);
        _sil->setStyleSheet(u"QPushButton { color: %1; }"_s.arg(QColor(r.uyari).name()));
        connect(_sil, &QPushButton::clicked, this, [this] {
            _karar = Karar::sil;
            accept();
        });
        dugmeler()->addStretch(1);
    }
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kaydet, &QPushButton::clicked, this, [this] {
        _karar = Karar::kaydet;
        accept();
    });
    ciz();
}

Secim* AgCihazPenceresi::cip(const QString& etiket) const
{
    for (Secim* s : _cipler->findChildren<Secim*>())
        if (s->etiket() == etiket && !s->property("eski").toBool())
            return s;
    return nullptr;
}

void AgCihazPenceresi::ciz()
{
    QLayout* l = _cipler->layout();
    while (QLayoutItem* o = l->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            // A chip may be the one being tapped: it goes once the tap is over.
            w->hide();
            w->setProperty("eski", true);
            w->deleteLater();
        }
        delete o;
    }
    auto* bos = new Secim(u"Masaya bağlı değil"_s, !_masaId, [this] {
        _masaId.reset();
        ciz();
    });
    l->addWidget(bos);
    for (const Station& s : _masalar) {
        const QString alt = _dolular.contains(s.id) ? u"şu an: "_s + _dolular.value(s.id) : s.psType;
        auto* c = new Secim(s.name, _masaId == s.id, [this, id = s.id] {
            _masaId = id;
            ciz();
        }, true, alt);
        c->setProperty("masa", s.id);
        l->addWidget(c);
    }
    const bool dolu = _masaId && _dolular.contains(*_masaId);
    _uyari->setVisible(dolu);
    _uyari->setText(dolu ? _dolular.value(*_masaId) + u" bu masadan çıkarılıp bu cihaz bağlanacak."_s : QString());
}
