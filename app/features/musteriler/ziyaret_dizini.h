#pragma once
// Where each customer's closed bills stand in the store, so that a detail
// opens without reading three years of bills. It is built in slices on the
// event loop once the customers screen opens, and catches up with the
// bills closed since whenever it is read.

#include "core/json.h"

#include <QHash>
#include <QList>
#include <QObject>

class DareStore;
class QTimer;

class ZiyaretDizini final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZiyaretDizini)

public:
    // Bills read in one turn of the event loop: about ten milliseconds.
    static constexpr qsizetype dilim = 20000;

    explicit ZiyaretDizini(const DareStore& d, QObject* parent = nullptr);

    // Whether every bill of the store is in it.
    bool hazir() const;
    // The customer's closed bills, newest first, exactly as
    // MusteriIslemleri::musteriHesaplari gives them.
    QList<json::Object> hesaplar(const QString& musteriId);

private:
    void ilerle(qsizetype enCok);

    const DareStore& _d;
    QHash<QString, QList<qsizetype>> _konumlar;
    qsizetype _islenen = 0;
    QTimer* _zamanlayici;
};
