#include "features/baslangic/okuma_uyarisi_seridi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

OkumaUyarisiSeridi::OkumaUyarisiSeridi(const QString& uyari, QWidget* ust) : QWidget(ust)
{
    setObjectName(QStringLiteral("okumaUyarisiSeridi"));
    // Amber with dark text in both brightnesses: a warning to act on, not
    // the red of a run that saves nothing. Set here, so that the theme's
    // light text of the dark brightness does not land on the amber.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#okumaUyarisiSeridi { background: #FFC107; }"
                                 "#okumaUyarisiSeridi QLabel { color: #212121; background: transparent; }"
                                 "#okumaUyarisiSeridi QPushButton { color: #212121; background: #FFFFFF;"
                                 " border: 1px solid #8D6E00; border-radius: 6px; padding: 6px 16px; }"
                                 "#okumaUyarisiSeridi QPushButton:focus { border: 2px solid #212121; }"));
    _mesaj = new QLabel(uyari);
    _mesaj->setTextFormat(Qt::PlainText);
    _mesaj->setWordWrap(true);
    QFont f = _mesaj->font();
    f.setBold(true);
    _mesaj->setFont(f);
    auto* dugme = new QPushButton(QStringLiteral("Tamam"));
    connect(dugme, &QPushButton::clicked, this, &QWidget::hide);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(16, 6, 16, 6);
    l->addWidget(_mesaj, 1);
    l->addWidget(dugme);
}

QString OkumaUyarisiSeridi::metin() const
{
    return _mesaj->text();
}
