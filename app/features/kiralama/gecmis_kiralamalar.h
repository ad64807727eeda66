#pragma once
// Rentals that came back, newest return first, as a model for a table view:
// a venue keeps every rental it ever made, so the rows are read from the
// store only when the view paints them.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <vector>

class DareStore;
struct Kiralama;

class GecmisKiralamaModeli final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GecmisKiralamaModeli)

public:
    explicit GecmisKiralamaModeli(const DareStore& d, QObject* parent = nullptr);

    // Reads the list of rentals again.
    void yenile();

    int rowCount(const QModelIndex& ust = {}) const override;
    int columnCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

    // "MÜŞTERİ" of a past rental, and its "DURUM" with whether it needs
    // attention.
    static QString musteriYazisi(const DareStore& d, const Kiralama& k);
    static std::pair<QString, bool> durumYazisi(const Kiralama& k);

private:
    const DareStore& _d;
    std::vector<qsizetype> _sira; // store positions, newest return first
};

class GecmisKiralamaTablosu final : public QTableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GecmisKiralamaTablosu)

public:
    explicit GecmisKiralamaTablosu(GecmisKiralamaModeli* model, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* olay) override;
};
