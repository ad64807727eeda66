#pragma once
// Per-user function-key tables of the register jobs, kept inside the
// settings under "kisayollar"; a change notifier of their own so that a
// shortcut change is saved too.

#include "core/json.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class KisayolAyarlari final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KisayolAyarlari)

public:
    // One user's table in its own order: key number → job name.
    using Tablo = QList<QPair<int, QString>>;

    explicit KisayolAyarlari(QObject* parent = nullptr) : QObject(parent) {}

    // The names of the 17 register jobs, in their order.
    static const QStringList& isAdlari();

    // The stored tables in their order; a user without an entry uses the
    // shell's default table.
    const QList<QPair<QString, Tablo>>& tablolar() const { return _tablolar; }

    // Replaces every table by those of the object; entries that are not
    // objects, key names that are not whole numbers and values that name no
    // job are dropped. Does not notify.
    void yukle(const json::Object& o);
    json::Object toJson() const;

Q_SIGNALS:
    void degisti();

private:
    QList<QPair<QString, Tablo>> _tablolar;
};
