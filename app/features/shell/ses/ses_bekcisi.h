#pragma once
// The warning sound and the watch that sounds it: of each new set of alert
// keys only the keys that were not there last time make a sound or are spoken.

#include <QFuture>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ses {

// Time between the two warnings of a table whose time is up.
constexpr int ikinciUyariMs = 900;

// Plays the warning clip (the system's exclamation when there is none), once
// or twice; the future finishes when the last one has been started.
QFuture<void> uyariSesi(bool ikiKez = false);

} // namespace ses

class SesBekcisi final
{
public:
    // Gets the new keys, in the order of the current set.
    using Konusucu = std::function<void(const QStringList&)>;

    // Remembers the set and reacts to its new keys: the speaker gets them, or
    // without one the warning sounds (twice for a table whose time is up).
    // The first check and checks with sound off only remember.
    void kontrol(const QStringList& anahtarlar, bool sesAcik, const Konusucu& konus = {});

private:
    std::optional<QSet<QString>> _onceki;
};
