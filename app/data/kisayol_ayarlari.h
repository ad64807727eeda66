#pragma once
// Per-user function-key tables of the register jobs, kept inside the
// settings under "kisayollar"; a change notifier of their own so that a
// shortcut change is saved too.

#include "core/json.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <optional>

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

    // The table of a user who never changed his: F1 shortcut settings, F2
    // open time, F3 quick sale, F4 appointments, F5 move, F6 waiting room,
    // F12 end of day.
    static const Tablo& varsayilan();

    // The user's table (by name, not id), or the default one when he has
    // no entry; an empty entry means no shortcuts at all.
    Tablo of(const QString& kullanici) const;
    // The first key of the user's table bound to the job.
    std::optional<int> tusOf(const QString& kullanici, const QString& is) const;
    // Binds one key (a job sits on at most one key of a user), or clears it
    // when no job is given; notifies.
    void ata(const QString& kullanici, int tus, const std::optional<QString>& is);
    // Drops the user's entry so that the default table applies again;
    // notifies.
    void varsayilanaDon(const QString& kullanici);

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
