#pragma once
// Where the keyboard stands in a part of a screen that is built anew (on a
// store change, a tick of the clock, a pick). Taken before the part goes and
// given back once the new one stands: the widget of the same name takes the
// focus again, so a cashier's Tab position survives a tablet connecting or a
// guest's request. Cards and rows repeat their buttons' names; the property
// that names the card or row ("kiralamaId", say) is remembered with the name,
// and the focus goes back into the card or row of the same key.
//
//     const OdakYeri odak = OdakYeri::al(_govde, {"masa"});
//     ... the part is built anew ...
//     odak.geriVer(_govde);

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <initializer_list>

class QWidget;

class OdakYeri
{
public:
    // The focus inside kok now, and the nearest of the widget and the parts
    // holding it (up to kok) that carries one of the properties: nothing when
    // the focus is elsewhere or its widget has no name.
    static OdakYeri al(const QWidget* kok, std::initializer_list<const char*> sahipler = {});

    // Focuses the widget of that name under kok, in the card or row of the
    // same key when there was one, if it is there and enabled; a line edit's
    // cursor goes back where it stood. True when it did.
    bool geriVer(QWidget* kok) const;

    const QString& ad() const { return _ad; }

private:
    QString _ad;
    QByteArray _sahip;
    QVariant _deger;
    int _imlec = -1;
};
