#pragma once
// The bill's lines on the bill screen: sections by kind, like lines as one
// row with their count and paid marks, the quantity buttons while nothing
// is paid, the selection for a payment by lines, and the totals.

#include "core/billing/bill.h"
#include "features/shell/simgeler.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QRgb>
#include <QWidget>

#include <functional>
#include <optional>

class HesapScreen;
class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// One row of like lines.
struct KalemGrubu
{
    QString key;
    int odemeNo = 0;
    LineKind kind = LineKind::diger;
    QList<BillLine> lines;
};

class HesapKalemPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HesapKalemPaneli)

public:
    explicit HesapKalemPaneli(HesapScreen& ekran, QWidget* parent = nullptr);

    static QList<KalemGrubu> grupla(const Bill& b, LineKind kind);
    static QString yontemSozu(PayMethod m);
    static QString bolumBasligi(LineKind kind);

    // Rebuilds the rows from the bill.
    void ciz(const Bill& b);
    // Lets the next drawing build every row, heading and total afresh, in
    // the colours of the theme in force.
    void temaDegisti();
    // Whether the lines scroll in a list of their own (wide layout).
    void kendiKaydirmasi(bool var);
    // When lines were added since the last drawing: scrolls the row of the
    // line just added whole into view (the end of the list when its row is
    // not known).
    void enAltaKaydir(const Bill& b);
    // Selects the group's first k lines.
    void seciliAdetiAyarla(const KalemGrubu& g, int k);

    QScrollArea* kaydirma() const { return _kaydirma; }
    QWidget* satirlar() const { return _satirlar; }
    QPushButton* hepsiniSecDugmesi() const { return _hepsi; }
    QLabel* adetYazisi() const { return _adet; }
    // Row widgets by group key and payment number ("key#no").
    QWidget* satir(const QString& anahtar) const;
    // The divider and the totals rows ("Toplam" the fourth of them).
    QWidget* toplamKutusu() const { return _toplamKutusu; }

private:
    QWidget* grupSatiri(const Bill& b, const KalemGrubu& g);
    // Everything a row shows, so that an unchanged row can be kept.
    QString satirImzasi(const Bill& b, const KalemGrubu& g) const;
    // Brings the row whole into view as the list's range changes after its
    // scroll came to rest (its rows laid out late), a few times, for a second.
    void araligiIzle(QWidget* satir);
    QWidget* sumRow(const QString& etiket, const QString& tutar, bool big, bool bold, std::optional<QRgb> renk,
                     bool muted);

    HesapScreen& _ekran;
    QLabel* _adet;
    QPushButton* _hepsi;
    QScrollArea* _kaydirma;
    QWidget* _satirlar;
    QVBoxLayout* _satirDuzeni;
    QVBoxLayout* _govde;
    bool _kendiKaydirmasi = true;
    // Rows on screen by "key#payment" with the signature they were made for.
    QHash<QString, std::pair<QString, QWidget*>> _onbellek;
    QHash<int, class Baslik*> _basliklar;
    // The divider and the five totals rows, under the list: a long bill
    // scrolls its lines, never its total.
    QWidget* _toplamKutusu;
    QList<QWidget*> _toplamlar;
    // The range change followed for the row last sold, while it lasts.
    QPointer<QObject> _aralikIzi;
};

// The 30 × 30 icon button of the rows.
QAbstractButton* kucukDugme(Simge simge, const QString& ipucu, const std::function<void()>& eylem);
