#pragma once
// The left menu: the rows the user may see in table order, a heading before
// each group, the selected row marked with the accent bar, count badges.

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>

class AppSettings;
class DareStore;
class QScrollArea;
class QVBoxLayout;
struct MenuSatiri;

class MenuSatirDugmesi final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuSatirDugmesi)

public:
    MenuSatirDugmesi(const MenuSatiri& satir, const QString& yazi, bool secili, int rozet, QWidget* parent = nullptr);
    bool secili() const { return _secili; }
    int rozet() const { return _rozet; }
    QSize sizeHint() const override { return {180, 38}; }
    // The text shows whole in the row as it is laid out, on one line or
    // two (no ellipsis).
    bool yazisiSigar() const;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    // Where the text goes: between the icon and the badge.
    QRect yaziAlani() const;

    QString _yazi;
    bool _secili;
    int _rozet;
    QIcon _ikon;
};

class MenuPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuPaneli)

public:
    explicit MenuPaneli(QWidget* parent = nullptr);

    void guncelle(int secili, const AppSettings& ayarlar, const DareStore& d, qreal olcek);

    // What is drawn, top to bottom: headings in capitals and row texts.
    QStringList ogeler() const { return _ogeler; }
    // The button of a row of the table, nullptr when it is not listed.
    MenuSatirDugmesi* satirDugmesi(int satir) const;

    // The counts beside "Kiralık makineler" and "Geri bildirim".
    static int kiraRozeti(const DareStore& d);
    static int geriBildirimRozeti(const AppSettings& a);

Q_SIGNALS:
    void secildi(int satir);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QScrollArea* _kaydirma;
    QVBoxLayout* _liste;
    QStringList _ogeler;
    QStringList _imza;
    QList<QPair<int, MenuSatirDugmesi*>> _dugmeler;
};
