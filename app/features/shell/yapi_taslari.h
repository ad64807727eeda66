#pragma once
// The small kit every screen is built from: boxes, headings, tags, badges,
// pages, panels, table rows and summary cards. Each takes its colours from
// the theme in force when it is built and keeps no state of its own.

#include "features/shell/dare_renk.h"

#include <QLabel>
#include <QList>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

// A colour of the theme kept by its role (the theme's text, panel, accent…),
// so that what is painted with it follows a theme switch. A colour that is
// none of the theme's in force when it is made stays as it was given.
class TemaRengi
{
public:
    TemaRengi(QRgb renk); // NOLINT: a theme colour stands wherever a colour does
    // The role's colour in the theme in force.
    QRgb deger() const;
    QColor renk() const { return QColor::fromRgba(deger()); }

private:
    int _rol;
    QRgb _sabit;
};

// The child in a flat rounded box (radius 8) with a 1-pixel border.
class Kutu : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Kutu)

public:
    Kutu(QWidget* cocuk, const QMargins& ic, std::optional<QRgb> arka = {}, std::optional<QRgb> kenar = {},
         QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    TemaRengi _arka;
    TemaRengi _kenar;
};

// The card in the middle of the lock screen and the screens shaped like it:
// the panel colour, radius 16, no border.
class OrtaKart final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* olay) override;
};

// A small section heading in Turkish capitals (i → İ, ı → I); the text it
// is given stays as it is.
class Baslik final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Baslik)

public:
    explicit Baslik(const QString& metin, QWidget* parent = nullptr);
};

// Text on a filled rounded shape; the base of the key cap, badge and tag.
class DolguluYazi : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DolguluYazi)

public:
    struct Gorunum
    {
        QFont yazi;
        QColor yaziRengi, dolgu, kenar; // an invalid kenar draws no border
        qreal yaricap = 4;              // negative: fully rounded
        QMargins ic{6, 2, 6, 2};
        bool ustuCizili = false;
    };
    DolguluYazi(const QString& metin, const Gorunum& g, QWidget* parent = nullptr);
    QString metin() const { return _metin; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QString _metin;
    Gorunum _g;
};

// The name of a shortcut key on a small cap.
class Tus final : public DolguluYazi
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tus)

public:
    explicit Tus(const QString& metin, bool vurguUstunde = false, QWidget* parent = nullptr);
};

// A count on a pill.
class Rozet final : public DolguluYazi
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Rozet)

public:
    explicit Rozet(int sayi, std::optional<QRgb> renk = {}, QWidget* parent = nullptr);
};

// A tag: short text on a fully rounded pill.
class Etiket final : public DolguluYazi
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Etiket)

public:
    Etiket(const QString& metin, QRgb yaziRengi, QRgb dolgu, QWidget* parent = nullptr);
};

// A small round dot in a state's colour (connected, waiting, refused).
class DurumNoktasi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DurumNoktasi)

public:
    explicit DurumNoktasi(QRgb renk, int cap = 8, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TemaRengi _renk;
};

// The line shown where a list has nothing to show.
class BosDurum final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BosDurum)

public:
    explicit BosDurum(const QString& metin, QWidget* parent = nullptr);
};

// A screen page: title, subtitle, actions at the right, then the body.
class Sayfa final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Sayfa)

public:
    Sayfa(const QString& baslik, const QString& altBaslik, const QList<QWidget*>& eylemler, QWidget* govde,
          bool kaydirilir, QWidget* parent = nullptr);
};

// A titled panel inside a box.
class Panel final : public Kutu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Panel)

public:
    Panel(const QString& baslik, const QString& altBaslik, QWidget* sondaki, QWidget* cocuk,
          QWidget* parent = nullptr);
};

// One row of a table; cells share the width by their weights.
class TabloSatiri final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabloSatiri)

public:
    TabloSatiri(const QList<QWidget*>& hucreler, const QList<int>& agirliklar, bool baslikMi = false,
                std::function<void()> dokununca = {}, std::optional<QRgb> arka = {}, QWidget* parent = nullptr);

    // A new background (none: the table's own), a picker's highlight say.
    void arkaAyarla(std::optional<QRgb> arka);

    // A cell of plain text.
    static QLabel* hucre(const QString& metin, Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter);

protected:
    void paintEvent(QPaintEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    bool _baslikMi;
    std::function<void()> _dokununca;
    std::optional<TemaRengi> _arka;
};

// A fixed-width summary card: title, big value, note.
class OzetKart final : public Kutu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OzetKart)

public:
    OzetKart(const QString& baslik, const QString& deger, std::optional<QRgb> degerRengi, const QString& not_,
             int genislik, QWidget* parent = nullptr);
};

// A plain-text label in the program's font; outside text is never read as
// markup. A colour of the theme follows a theme switch.
QLabel* duzYazi(const QString& metin, int piksel, int kalinlik, QRgb renk, QWidget* parent = nullptr,
                qreal harfAraligi = 0);
// A tooltip that shows outside text exactly as written: Qt would read a
// tooltip that looks like markup as rich text.
QString duzIpucu(const QString& metin);
// Recolours a label that is already on screen. A style sheet rather than
// the palette: the application's style sheet would put back the palette the
// label was first polished with.
// A colour of the theme follows a theme switch.
void yaziRengiAyarla(QLabel* etiket, QRgb renk);
// Sets the text colour of a widget's palette; a colour of the theme follows
// a theme switch (the text roles only: a white text on a fill is no panel).
void paletYaziRengi(QWidget* w, QRgb renk);
// A 1-pixel divider line in the given colour.
QWidget* ayrac(QRgb renk, QWidget* parent = nullptr);
// A dialog's scrolling body made as tall as its content at the body's
// minimum width (the dialog's own), up to `tavan`: no blank band above the
// buttons, nothing pushed under them; the body scrolls beyond.
void kaydirmaIcerigeGore(QScrollArea* kaydirma, int tavan);
// The height a dialog's scrolling part may take for the dialog, its title
// and buttons and all, to stand inside the window it opens over (the
// screen's, without one): that window's height less the rest of the dialog.
int kaydirmaTavani(const QWidget* dialog, const QScrollArea* kaydirma);

// A scroll area that never shows a control cut at its top or bottom edge.
// Where the edge would run through a button, a label or a field, the strip
// it would be cut in is left empty (the viewport gives it up, nothing moves
// on screen): what shows stands whole, and the scroll bar still tells that
// there is more. A control taller than half the area is cut as ever.
class KesmeyenKaydirma : public QScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KesmeyenKaydirma)

public:
    explicit KesmeyenKaydirma(QWidget* parent = nullptr);

    // Sets the empty strips now (tests, and after a scroll made in code).
    void kenarlariAyarla();

protected:
    bool event(QEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void planla();

    bool _planli = false;
    bool _ayarlaniyor = false;
    int _ust = 0;
    int _alt = 0;
};
