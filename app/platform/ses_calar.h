#pragma once
// Playing WAV files: the Windows multimedia call where there is one, Qt
// Multimedia elsewhere, and a recording player for tests, all behind one face.

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <memory>

class SesCalar
{
public:
    virtual ~SesCalar() = default;

    // Plays the file to its end before returning; false when it could not be
    // played. Speech calls this on its own worker, never on the event loop.
    virtual bool calBekle(const QString& yol) = 0;
    // Starts the file and returns at once; false when it could not be started.
    virtual bool calBaslat(const QString& yol) = 0;
    // Starts the system's exclamation sound; false where there is none.
    virtual bool sistemUyarisi() = 0;

    // The player everybody uses; the system one unless a test set another.
    static std::shared_ptr<SesCalar> etkin();
    // A null pointer brings back the system player.
    static void etkinAyarla(std::shared_ptr<SesCalar> calar);
};

// The machine's own sound: PlaySoundW of winmm.dll on Windows (bound at run
// time), Qt Multimedia on the other systems.
class SistemSesCalar final : public SesCalar
{
public:
    bool calBekle(const QString& yol) override;
    bool calBaslat(const QString& yol) override;
    bool sistemUyarisi() override;

    // Whether the machine has anywhere to send sound at all.
    static bool cihazVar();
};

// Plays nothing and remembers what it was asked to play, in order. Safe to
// call from the speech worker. It can hold a clip "playing" until released,
// so a test can pile up announcements behind it.
class SahteSesCalar final : public SesCalar
{
public:
    enum class Tur { bekle, baslat, sistem };
    struct Cagri
    {
        Tur tur;
        QString yol;
    };

    bool calBekle(const QString& yol) override;
    bool calBaslat(const QString& yol) override;
    bool sistemUyarisi() override;

    QList<Cagri> cagrilar() const;
    // Just the files played to their end, in order.
    QStringList calinanlar() const;
    void temizle();

    // Calls fail for files whose path ends in this text.
    void basarisizOlsun(const QString& son);
    // Every call of calBaslat / sistemUyarisi gives this result.
    void baslatmaSonucu(bool sonuc);
    // While held, calBekle waits inside until the clip is released.
    void tut(bool tutulsun);
    // Lets one held clip finish.
    void birak();
    // Number of clips now waiting inside calBekle.
    int bekleyenSayisi() const;

private:
    mutable QMutex _kilit;
    QWaitCondition _kosul;
    QList<Cagri> _cagrilar;
    QStringList _basarisizlar;
    bool _baslatmaSonucu = true;
    bool _tut = false;
    int _izin = 0;
    int _bekleyen = 0;
};
