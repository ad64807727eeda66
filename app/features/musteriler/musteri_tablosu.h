#pragma once
// The table of the customer lists: a header row of the kit and a view that
// paints only the visible rows, so a file of thousands of customers redraws
// as fast as a short one. A tap, or the arrow keys, choose a customer; the
// chosen one's row is lit in the light accent colour.

#include <QAbstractTableModel>
#include <QList>
#include <QMetaType>
#include <QRgb>
#include <QWidget>

#include <functional>
#include <optional>

class QTableView;
class QVBoxLayout;

struct TabloHucresi
{
    QString metin;
    std::optional<QRgb> renk; // none: the text colour
    bool kalin = false;
    bool pasta = false;       // a small cake after the text
};

Q_DECLARE_METATYPE(TabloHucresi)

struct TabloVerisi
{
    QString id;
    QList<TabloHucresi> hucreler;
};

class MusteriTabloModeli final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MusteriTabloModeli)

public:
    static constexpr int HucreRolu = Qt::UserRole + 1;
    static constexpr int IdRolu = Qt::UserRole + 2;

    MusteriTabloModeli(int sutun, QObject* parent = nullptr) : QAbstractTableModel(parent), _sutun(sutun) {}
    void ayarla(QList<TabloVerisi> satirlar);
    const QList<TabloVerisi>& satirlar() const { return _satirlar; }

    int rowCount(const QModelIndex& ust = {}) const override { return ust.isValid() ? 0 : int(_satirlar.size()); }
    int columnCount(const QModelIndex& ust = {}) const override { return ust.isValid() ? 0 : _sutun; }
    QVariant data(const QModelIndex& i, int rol) const override;

private:
    int _sutun;
    QList<TabloVerisi> _satirlar;
};

class MusteriTablosu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MusteriTablosu)

public:
    static constexpr int satirYuksekligi = 40;
    static constexpr int enCokGorunen = 10;

    MusteriTablosu(const QStringList& basliklar, const QList<int>& agirliklar, const QList<bool>& sagaYasli,
                   std::function<void(const QString&)> secince, QWidget* parent = nullptr);

    void ayarla(QList<TabloVerisi> satirlar, const std::optional<QString>& secili);
    void seciliAyarla(const std::optional<QString>& secili);
    const std::optional<QString>& secili() const { return _secili; }
    const QList<TabloVerisi>& satirlar() const { return _model->satirlar(); }
    QStringList idler() const;
    QTableView* gorunum() const { return _gorunum; }
    QWidget* baslikSatiri() const { return _baslik; }
    // What a tap on a row does.
    void satiraDokun(int satir);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void sutunlariDiz();

    QList<int> _agirliklar;
    QList<bool> _sagaYasli;
    std::function<void(const QString&)> _secince;
    std::optional<QString> _secili;
    MusteriTabloModeli* _model;
    QWidget* _baslik;
    QTableView* _gorunum;
};
