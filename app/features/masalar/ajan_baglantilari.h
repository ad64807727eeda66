#pragma once
// What the pairing panel reads of the program's agent server: whether it
// could open its port, which stations have an agent connected now, what
// each agent reported, and this PC's addresses. The program gives the
// server's own answers; a test gives its own.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class AjanBaglantilari : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AjanBaglantilari)

public:
    AjanBaglantilari() = default;
    ~AjanBaglantilari() override = default;

    // The text of the last failed start, or none.
    virtual std::optional<QString> hata() const = 0;
    virtual bool bagli(const QString& masaId) const = 0;
    // The device name and agent version the station's agent reported when
    // it paired; empty when it told none.
    virtual QString cihaz(const QString& masaId) const = 0;
    virtual QString surum(const QString& masaId) const = 0;
    // This PC's addresses other than loopback; answers later, on the event
    // loop, with an empty list on error.
    virtual void adresler(std::function<void(QStringList)> bitince) = 0;

    // The program's agent server as the panel reads it, or none when there
    // is no server in this run.
    static std::unique_ptr<AjanBaglantilari> program();

Q_SIGNALS:
    void degisti();
};
