#pragma once
// The short WebSocket exchange the TV drivers hold with a set: tries its
// addresses in turn, each with a time limit for opening, accepts the
// self-signed certificate a set presents only at that set's own address,
// and hands on every text frame as a JSON object (anything else as an
// empty one).

#include "core/json.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>

class QWebSocket;

class TvSoketi final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TvSoketi)

public:
    explicit TvSoketi(QString ip, QObject* ust = nullptr);
    ~TvSoketi() override;

    // Opens the first address that opens within the limit; false when none.
    void ac(QList<QUrl> adresler, std::chrono::milliseconds sinir, std::function<void(bool)> bitince);
    // False when the frame did not go out.
    bool gonder(const json::Object& o);
    void kapat();

    std::function<void(const json::Object&)> gelince;
    // The set closed the connection after it opened.
    std::function<void()> koptu;

private:
    void dene(std::chrono::milliseconds sinir);

    QString _ip;
    QWebSocket* _ws = nullptr;
    QList<QUrl> _adresler;
    std::function<void(bool)> _acilinca;
    bool _acik = false;
    bool _kapali = false;
};
