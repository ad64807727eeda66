#include "features/baslangic/kok_ekranlari.h"

#include "features/ek_dare/ek_dare_ekrani.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KayitHatasiEkrani::KayitHatasiEkrani(const QString& klasor, const QString& destekEposta, QWidget* ust) : QWidget(ust)
{
    setObjectName(QStringLiteral("kayitHatasiEkrani"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0x21, 0x21, 0x21));
    setPalette(p);

    auto* baslik = new QLabel(QStringLiteral("Kayıtlı veriler okunamadı"));
    QFont f = baslik->font();
    f.setPointSizeF(f.pointSizeF() * 2.0);
    f.setBold(true);
    baslik->setFont(f);
    baslik->setAlignment(Qt::AlignCenter);

    auto* metin = new QLabel(QStringLiteral("Verilerin silinmedi. Program, kayıtların üstüne yazmamak için açılmadı. "
                                            "Bu ekranın fotoğrafını ")
                             + destekEposta
                             + QStringLiteral(" adresine gönder; bulut yedeğin varsa oradan da geri yüklenebilir."));
    metin->setTextFormat(Qt::PlainText);
    metin->setWordWrap(true);
    metin->setAlignment(Qt::AlignCenter);
    QFont mf = metin->font();
    mf.setPointSizeF(mf.pointSizeF() * 1.2);
    metin->setFont(mf);
    // A fixed width, narrower than the smallest window, so that the layout
    // gives the wrapped text the height of all its lines.
    metin->setFixedWidth(720);
    metin->setMinimumHeight(metin->heightForWidth(720));

    auto* yer = new QLabel(QStringLiteral("Kayıt klasörü: ") + klasor);
    yer->setTextFormat(Qt::PlainText);
    yer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    yer->setAlignment(Qt::AlignCenter);

    auto* l = new QVBoxLayout(this);
    l->addStretch();
    l->addWidget(baslik);
    l->addSpacing(16);
    l->addWidget(metin, 0, Qt::AlignHCenter);
    l->addSpacing(12);
    l->addWidget(yer);
    l->addStretch();
}

EkKasaKoku::EkKasaKoku(EkDareIstemci& istemci, const QString& veriKlasoru, QWidget* ust) : QWidget(ust)
{
    setObjectName(QStringLiteral("ekKasaKoku"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    ek_dare::KokAyari ayar;
    ayar.veriKlasoru = veriKlasoru;
    l->addWidget(new ek_dare::EkDareKok(istemci, ayar));
}

KayitYokSeridi::KayitYokSeridi(QWidget* ust) : QWidget(ust)
{
    setObjectName(QStringLiteral("kayitYokSeridi"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC6, 0x28, 0x28));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    _mesaj = new QLabel(QStringLiteral("Kayıt klasörü açılamadı: bu oturumdaki değişiklikler KAYDEDİLMİYOR. "
                                       "Örnek verilerle çalışıyorsun."));
    _mesaj->setWordWrap(true);
    QFont f = _mesaj->font();
    f.setBold(true);
    _mesaj->setFont(f);
    auto* dugme = new QPushButton(QStringLiteral("Yeniden dene"));
    connect(dugme, &QPushButton::clicked, this, &KayitYokSeridi::yenidenDene);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(16, 10, 16, 10);
    l->addWidget(_mesaj, 1);
    l->addWidget(dugme);
}

void KayitYokSeridi::mesajAyarla(const QString& mesaj)
{
    _mesaj->setText(mesaj);
}
